#include <fmt/core.h>

#include "engine/base/log.h"
#include "engine/services/store.h"
#include "engine/services/wall_clock.h"
#include "state/keys.h"
#include "wallet/main_shop.h"

// The store's watch-ad cool-down: three minutes after a payment, saved as the local time of day at which it began.

namespace parvola {
namespace {

constexpr auto kTicks = "Timer";
constexpr int kCoolDownSeconds = 180;
constexpr int kEnded = -1;
constexpr Color kResting{150, 150, 150};

/// Whole seconds from the saved start to now. The year is not saved: the start is taken in this year, and daylight
/// saving is worked out for its own date. A start that this puts after now is in the past all the same.
long secondsSinceStart() {
    std::tm start = localTime();
    start.tm_mon = store().getInt(keys::kStoreCoolDownMonth);
    start.tm_mday = store().getInt(keys::kStoreCoolDownDay);
    start.tm_hour = store().getInt(keys::kStoreCoolDownHour);
    start.tm_min = store().getInt(keys::kStoreCoolDownMinute);
    start.tm_sec = store().getInt(keys::kStoreCoolDownSecond);
    const auto elapsed = std::chrono::floor<std::chrono::seconds>(now()) -
                         std::chrono::floor<std::chrono::seconds>(fromLocalTime(start));
    return static_cast<long>(elapsed.count());
}

}  // namespace

void MainShop::SaveTimer() {
    const std::tm time = localTime();
    store().setInt(keys::kStoreCoolDownMonth, time.tm_mon);
    store().setInt(keys::kStoreCoolDownDay, time.tm_mday);
    store().setInt(keys::kStoreCoolDownHour, time.tm_hour);
    store().setInt(keys::kStoreCoolDownMinute, time.tm_min);
    store().setInt(keys::kStoreCoolDownSecond, time.tm_sec);
}

void MainShop::TimerStart() {
    if (!store().getBool(keys::kStoreCoolDownRunning)) {
        store().setBool(keys::kStoreCoolDownRunning, true);
        minutes_ = 3;
        seconds_ = 0;
        showCounters();
        SaveTimer();
        clock_->show();
    } else {
        const long elapsed = secondsSinceStart();
        logDebug("{} seconds since old time in the current timezone.\n", elapsed);
        logDebug("{} TotalSecRemainng",
                 store().getInt(keys::kStoreMinutesShown) * 60LL + store().getInt(keys::kStoreSecondsShown));
        // A start after now means that the clock was set back, or that the year has turned.
        if (elapsed > kCoolDownSeconds || elapsed < 0) {
            endCoolDown();
            return;
        }
        const long remaining = kCoolDownSeconds - elapsed;
        minutes_ = static_cast<int>(remaining / 60);
        seconds_ = static_cast<int>(remaining % 60);
        clock_->show();
        Timer();
    }
    every(kTicks, 1s, [this] { Timer(); });
}

void MainShop::Timer() {
    if (minutes_ == kEnded) {
        minutes_ = 3;
        seconds_ = 0;
        showCounters();
        endCoolDown();
        return;
    }
    if (seconds_ != 0) {
        --seconds_;
        showCounters();
        return;
    }
    --minutes_;
    seconds_ = 59;
    if (minutes_ == kEnded) {
        // 03:00 again for a second, before the cards come back.
        minuteLabel_->setText("03");
        secondLabel_->setText("00");
    } else {
        showCounters();
    }
}

void MainShop::endCoolDown() {
    unschedule(kTicks);
    store().setBool(keys::kStoreCoolDownRunning, false);
    clock_->hide();
    setAllCards(false);
}

void MainShop::showCounters() {
    minuteLabel_->setText(fmt::format("{:02d}", minutes_));
    secondLabel_->setText(fmt::format("{:02d}", seconds_));
}

void MainShop::DisableVideoBtn(int card) {
    if (card < 1 || card > static_cast<int>(sections_.size())) return;
    Sprite& resting = sections_.at(card - 1).card;
    resting.setColor(kResting);
    for (const auto& child : resting.children()) child->setColor(kResting);
}

void MainShop::EnableVideoBtn(int card) {
    if (card < 1 || card > static_cast<int>(sections_.size())) return;
    Sprite& ready = sections_.at(card - 1).card;
    ready.setColor(kWhite);
    for (const auto& child : ready.children()) child->setColor(kWhite);
}

}  // namespace parvola
