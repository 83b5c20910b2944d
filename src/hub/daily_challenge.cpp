/*
 * Shows three challenge cards and a running countdown, and pays each completed card. The
 * constructor builds a card in two passes, addRow making the nodes that DailyChallengeSetInPopup
 * then fills from the saved state, and leaves it at scale 0 until Start_Vocal grows it in. Node
 * tags carry the state from building to tapping: a completed card's coin plate is marked claimable
 * and its reward label holds the coins, which onTap and claim read back. Progress is read just
 * once, as the popup is built.
 */
#include "hub/daily_challenge.h"

#include <fmt/core.h>

#include "engine/services/store.h"
#include "engine/services/wall_clock.h"
#include "hub/prize_flight.h"
#include "kit/effects.h"
#include "kit/factories.h"
#include "kit/sounds.h"
#include "kit/texts.h"
#include "state/balances.h"
#include "state/challenges.h"
#include "state/keys.h"

namespace parvola {
namespace {

// The counts within the words are plain text: a card is judged by kChallengeTargets, so a changed
// target needs its wording changed here too. The table's order must follow the challenge type,
// which indexes it.
struct Definition {
    const char* text;
    int coins;
    const char* picture;
};

/// By challenge type; the targets are the saved state's.
constexpr std::array<Definition, kChallengeTypes> kDefinitions{{
    {"Earn 12 stars in the first 5 levels", 100, "1Earn20stars.png"},
    {"Serve 15 Customers Without Waiting Them", 150, "2Serve10Custmer.png"},
    {"Serve Particular Customer For 12 Times", 170, "3ServeCustomer.png"},
    {"Perform 2 Combos In One Level", 80, "5combo.png"},
    {"Get 50 Tips In A Day", 100, "6Tips.png"},
    {"Play 7 Levels Without Failure", 200, "7losingandcustomer.png"},
}};

constexpr std::array<Vec2, kDailySlots> kRowPlaces{Vec2{253, 465}, Vec2{510, 465}, Vec2{769, 465}};
constexpr int kClaimable = 10;
constexpr int kClaimed = 11;
constexpr Color kMaroon{112, 0, 17};

TextStyle comic(float size, Color color, Size box) {
    return {.font = "comicbd_0.ttf", .size = size, .color = color, .box = box};
}

}  // namespace

// Counts whole seconds from the floored moment to the next midnight. At 22:58:30 on an ordinary
// day 3690 seconds are left, which split into 1 hour, 61 % 60 = 1 minute and 30 seconds, shown as
// 01:01:30.
std::string timeToMidnight(Moment moment) {
    const auto second = std::chrono::floor<std::chrono::seconds>(moment);
    const std::time_t seconds = std::chrono::system_clock::to_time_t(second);
    std::tm midnight{};
    localtime_r(&seconds, &midnight);
    long long left = 0;
    if (midnight.tm_hour != 0 || midnight.tm_min != 0 || midnight.tm_sec != 0) {
        // On the last day of a month this goes past the month's end, and fromLocalTime has to
        // carry it into the next month.
        ++midnight.tm_mday;
        midnight.tm_hour = midnight.tm_min = midnight.tm_sec = 0;
        left = std::chrono::duration_cast<std::chrono::seconds>(fromLocalTime(midnight) - second).count();
    }
    return fmt::format("{:02}:{:02}:{:02}", left / 3600, left / 60 % 60, left % 60);
}

DailyChallenge::DailyChallenge(std::function<void()> onClosed)
    : Popup("Quorrin  : DailyChallenge", Opening{.dimmerFade = 300ms,
                                                 .contentDelay = 0s,
                                                 .contentGrowth = 0s,
                                                 .contentAnchor = {0.5f, 0},
                                                 .withSound = true}),
      onClosed_(std::move(onClosed)) {
    content().setPosition({0, -50});
    addCloseButton({927, 645});
    content().add<Sprite>({.at = {514, 438}}, "DC_Popup.png");
    auto& panel = content().add<Sprite>({.at = {506, 195}}, "DC_TImePanel.png");
    addTranslatedLabel(panel, {.at = {124, 105}}, "New Challenges in", comic(55, kMaroon, {316, 39}));
    countdown_ = &panel.add<Label>(
        {.at = {70, 39}, .anchor = {0, 0.5f}}, "",
        TextStyle{
            .font = "comicbd_0.ttf", .size = 35, .shadow = {.offset = {2, -2}}, .box = {168, 54}, .align = kAlignLeft});
    TimerStart();
    everyFrame("countdown", [this](Seconds) { TimerStart(); });
    for (int j = 0; j < kDailySlots; ++j) addRow(j);
    title_ = &createLabel(content(), MultiLanguage("Daily challenges"), "comicbd_0.ttf", {517, 688}, 60, kNoTag);
    // It keeps its own font and size in every language, shrinking into its box.
    title_->restyle({.shadow = {.offset = {2, -2}}, .box = {244, 40}, .align = kAlignCenter});
    title_->setScale(0);
    for (int j = 0; j < kDailySlots; ++j) DailyChallengeSetInPopup(j);
}

void DailyChallenge::addRow(int j) {
    Row& row = rows_.at(j);
    row.panel = &content().add<Sprite>({.at = kRowPlaces.at(j), .tag = 0, .scale = 0}, "DC_Popup2.png");
    const Size size = row.panel->size();
    row.coinPanel = &row.panel->add<Sprite>({.at = {size.width / 2, 5}, .scale = 1.5f}, "DC_CoinPanel.png");
    const Size coin = row.coinPanel->size();
    const int coins = kDefinitions.at(dailyChallengeIn(j)).coins;
    row.reward = &row.coinPanel->add<Label>({.at = {coin.width / 2 + 20, coin.height / 2}}, std::to_string(coins),
                                            comic(55, kWhite, {77, 28}));
}

// Run it once per row, after addRow: it adds nodes rather than updating them, so a second call
// would lay another picture and other words over the first.
void DailyChallenge::DailyChallengeSetInPopup(int j) {
    Row& row = rows_.at(j);
    const ChallengeType type = dailyChallengeIn(j);
    const Definition& definition = kDefinitions.at(type);
    const int target = kChallengeTargets.at(type);
    const int progress = getIsAchievmentCompleted(type);
    const Size size = row.panel->size();
    row.panel->add<Sprite>({.at = {size.width / 2 + 10, size.height - 70}}, definition.picture);
    // The card's words keep inside its cream, clear of the pink edge, of the picture's plate above and of the line.
    addTranslatedLabel(*row.panel, {.at = size.center()}, definition.text, comic(55, kMaroon, {196, 54}));
    row.progress = &row.panel->add<Label>({.at = size.center() - Vec2{0, 70}}, fmt::format("{}/{}", progress, target),
                                          comic(55, kMaroon, {190, 47}));
    // An unfinished card ends here with its coin plate unmarked, so onTap passes it over. Progress
    // equal to the target already counts as complete.
    if (progress < target) return;

    TextStyle completed = comic(65, {120, 15, 16}, {196, 40});
    completed.outline = {.color = {255, 230, 0}, .width = 1};
    addTranslatedLabel(*row.panel, {.at = size.center() - Vec2{0, 75}}, "Completed", completed);
    row.reward->setText(fmt::format("{} {}", MultiLanguage("Claim"), definition.coins));
    // Below the gloss, and too low for two lines: "Claim" and its coins keep to one.
    row.reward->restyle(inPlayersLanguage(comic(55, kWhite, {77, 24})));
    row.coinPanel->setTag(kClaimable);
    // claim pays the amount in this tag, since the label's text now holds a translated word as
    // well: a reward of 150 has the tag 150 and reads "Claim 150" in English.
    row.reward->setTag(definition.coins);
    row.progress->setText("");
    // The claim is kept by slot, not by challenge type. A reward taken earlier hides its plate,
    // while the card goes on showing as completed.
    if (store().getBool(keys::challengeClaimed(j))) row.coinPanel->setScale(0);
}

void DailyChallenge::TimerStart() { countdown_->setText(timeToMidnight(now())); }

void DailyChallenge::Start_Vocal() {
    Popup::Start_Vocal();
    title_->run(wait(200ms), scaleTo(0s, 1, elasticInOut));
    for (int j = 0; j < kDailySlots; ++j) {
        // The cards start after the same 200 ms, but the duration rises with the slot, 0, 400 and
        // 800 ms, so they reach full size at 200, 600 and 1000 ms.
        rows_.at(j).panel->run(wait(200ms), scaleTo(400ms * j, 1, backOut));
    }
}

void DailyChallenge::onTap(Vec2 at) {
    for (int j = 0; j < kDailySlots; ++j) {
        Sprite& panel = *rows_.at(j).coinPanel;
        if (panel.tag() == kClaimable && panel.contains(at)) {
            claim(j);
            return;
        }
    }
}

void DailyChallenge::claim(int j) {
    Row& row = rows_.at(j);
    // Marked before anything is paid, so that a second tap on the plate no longer matches in
    // onTap.
    row.coinPanel->setTag(kClaimed);
    ButtonSound();
    const Vec2 from = row.coinPanel->positionIn(*this);
    row.coinPanel->setScale(0);
    // The claim and its coins are kept together; the flight only shows them going.
    store().setBool(keys::challengeClaimed(j), true);
    INCCoin(row.reward->tag());
    Sound_CoinAdd();
    flyParticle(*this, "CoinMoveParticle.plist", from, kCoinCounter);
}

void DailyChallenge::close() {
    dimmer().stopActions();
    dimmer().run(wait(10s));
    dimmer().run(fadeOut(450ms));
    disableInput();
    // Runs before the 400 ms wait, while the popup still exists; an empty callback is skipped.
    if (onClosed_) onClosed_();
    content().run(wait(400ms), PopupCloseSFX, [this] { removeFromParent(); });
}

}  // namespace parvola
