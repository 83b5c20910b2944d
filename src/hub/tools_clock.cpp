#include "hub/tools_clock.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>

#include "engine/services/store.h"
#include "engine/services/wall_clock.h"
#include "hub/prize_flight.h"
#include "kit/sounds.h"
#include "state/balances.h"
#include "state/globals.h"
#include "state/keys.h"
#include "state/tools_clock.h"

namespace parvola {
namespace {

constexpr auto kTick = "toolsClock";

std::string twoDigits(int value) { return fmt::format("{:02}", value); }

long long secondsSince1970() {
    return std::chrono::duration_cast<std::chrono::seconds>(now().time_since_epoch()).count();
}

/// Keeps the moment and the ticks to go up to date, so that the hub may go by any way without a save.
void noteTicksToGo() {
    store().setString(keys::kToolsClockSavedAt, std::to_string(secondsSince1970()));
    store().setInt(keys::kToolsClockSecondsToGo, toolsTicksToGo());
}

}  // namespace

ToolsCatchUp catchUpTools(int ticksToGo, long long elapsedSeconds) {
    const long long elapsed = std::max(0LL, elapsedSeconds);
    if (elapsed < ticksToGo) return {.tools = 0, .ticksToGo = static_cast<int>(ticksToGo - elapsed)};
    const long long after = elapsed - ticksToGo;
    // Far more than the cap, however long the player was away.
    const long long periods = std::min(1 + after / kToolsPeriod, static_cast<long long>(kToolsCap) * 2);
    return {.tools = static_cast<int>(periods), .ticksToGo = static_cast<int>(kToolsPeriod - after % kToolsPeriod)};
}

ToolsClock::ToolsClock(Node& hub, Node& topPanel)
    : hub_(hub),
      panel_(topPanel.add<Sprite>({.at = {446, -12}}, "RewardCoinPanelForTime.png")),
      face_(topPanel.add<Sprite>({.at = {448, -14}}, "DailyCoinTimer.png")),
      digits_(addClockDigits(face_, twoDigits(globals.MinuteCoin), twoDigits(globals.SecondCoin))) {}

void ToolsClock::TimerStart() {
    if (getTools() >= kToolsCap) {
        stop();
        return;
    }
    if (store().getBool(keys::kToolsClockRunning)) {
        catchUp();
        if (getTools() >= kToolsCap) {
            stop();
            return;
        }
    } else {
        store().setBool(keys::kToolsClockRunning, true);
        setToolsTicksToGo(kToolsPeriod);
        saveToolsClock();
    }
    panel_.show();
    face_.show();
    showCountdown();
    hub_.every(kTick, 1s, [this] { Timer(); });
}

void ToolsClock::catchUp() {
    const auto saved = savedToolsClock();
    if (!saved) {
        // A save from before the moment was kept: go on from the countdown that it holds.
        globals.MinuteCoin = store().getInt(keys::kToolsMinutesLeft);
        globals.SecondCoin = store().getInt(keys::kToolsSecondsLeft);
    }
    const int ticksToGo = saved ? saved->ticksToGo : toolsTicksToGo();
    // A moment before 1970 is not one the game saved: no time counts as passed since it.
    const long long elapsed = saved && saved->savedAt >= 0 ? secondsSince1970() - saved->savedAt : 0;
    const ToolsCatchUp paid = catchUpTools(ticksToGo, elapsed);
    INCTools(paid.tools);
    if (getTools() > kToolsCap) store().setInt(keys::kTools, kToolsCap);
    setToolsTicksToGo(paid.ticksToGo);
    saveToolsClock();
}

void ToolsClock::Timer() {
    if (globals.MinuteCoin == -1) {
        globals.MinuteCoin = kToolsCountdownMinutes;
        globals.SecondCoin = 0;
        showCountdown();
        pay();
    } else if (globals.SecondCoin > 0) {
        --globals.SecondCoin;
        showCountdown();
    } else {
        --globals.MinuteCoin;
        globals.SecondCoin = 59;
        if (globals.MinuteCoin == -1) {
            digits_.minutes.setText(twoDigits(kToolsCountdownMinutes));
            digits_.seconds.setText(twoDigits(0));
        } else {
            showCountdown();
        }
    }
    if (face_.isVisible()) noteTicksToGo();
}

void ToolsClock::pay() {
    // The tools are paid before they fly, so that leaving the hub in mid-flight loses nothing.
    INCTools(kToolsPerPeriod);
    Sound_CoinAdd();
    flyParticle(hub_, "StoreMoveParticle.plist", digits_.minutes.positionIn(hub_) + Vec2{20, 0}, kToolsCounter);
    if (getTools() >= kToolsCap) stop();
}

void ToolsClock::stop() {
    hub_.unschedule(kTick);
    store().setBool(keys::kToolsClockRunning, false);
    panel_.hide();
    face_.hide();
}

void ToolsClock::showCountdown() {
    digits_.minutes.setText(twoDigits(globals.MinuteCoin));
    digits_.seconds.setText(twoDigits(globals.SecondCoin));
}

}  // namespace parvola
