/*
 * Judges achievements from the player's counters and reports them in two ways: as a yes or no for
 * the hub's badge, and as a banner that drops in from the top. Both go through the texts in order
 * with the same tests, but they rely on separate stored flags, one for collecting and one for
 * having been shown. Showing a banner therefore does not clear the badge.
 */
#include "meta/achievement_badge.h"

#include <algorithm>
#include <optional>

#include "engine/services/audio.h"
#include "engine/services/store.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "kit/texts.h"
#include "state/globals.h"
#include "state/keys.h"
#include "state/progress.h"

namespace parvola {
namespace {

// A text's position is its identity: the cases in testOf(), the stored banner flags and the
// collect flags all follow from it. Inserting or reordering texts would tie saved flags to other
// achievements.
constexpr std::array<std::string_view, AchievementNotification::kTextCount> kTexts{
    "You Reached To Level 3",
    "You Served 20 Customers",
    "You Used power up for 20 times",
    "You Completed 15 Levels Without Losing Any Customer",
    "You Used power up for 50 times",
    "You Reached To Level 25",
    "You Served 100 Customers",
    "You Drank Coffee For 50 Times",
    "You Performed Cash out Combos For 50 Times",
    "You Used Steam Massage Tool For 50 Times",
    "You Used Manicure Tool For 100 Times",
    "You Used Hair Cut Tool For 50 Times",
    "You Used Face Spa Tool For 100 Times",
    "You Used Hair Dye Tool For 100 Times",
    "You Used Tattoo Maker Tool For 100 Times",
    "You Unlocked All The Chairs",
    "You Reached To Level 50",
    "You Performed 2 Activity Combos For 150 Times",
    "You Performed 3 Activity Combos For 150 Times",
    "You Fully Upgraded All The Tools",
    "You Fully Upgraded All The Chairs",
    "You Served 250 Customers",
    "You Unlocked All The Levels",
};

/// Whether the text of an index has been earned; none for the texts that have no test.
std::optional<bool> testOf(std::size_t index) {
    const int reached = AchievementNotification::HowManyLevelCompleted();
    const int powerUps = AchievementNotification::HowManyTimePowerupUsed();
    switch (index) {
        case 0: return reached >= 3;
        case 2: return powerUps >= 20;
        case 4: return powerUps >= 50;
        case 5: return reached >= 25;
        case 16: return reached >= 50;
        case 18: return AchievementNotification::HowManyTime3ActivityComboUsed() >= 150;
        case 22: return reached >= 60;
        default: return std::nullopt;
    }
}

// A text without a test counts as not earned, so it raises neither the badge nor a banner.
bool holds(std::size_t index) { return testOf(index).value_or(false); }

// Collect flags run in reverse: of 23 texts, index 0 has flag 22 and index 22 has flag 0.
int collectFlagOf(std::size_t index) { return static_cast<int>(kTexts.size() - 1 - index); }

TextStyle bannerStyle(Size box) {
    return inPlayersLanguage({.font = "comicbd_0.ttf",
                              .size = 70,
                              .color = {205, 37, 23},
                              .outline = {.color = kWhite, .width = 1},
                              .box = box});
}

}  // namespace

AchievementNotification::AchievementNotification() : centre_(add<Sprite>({.at = kWindowCenter})) {
    announceScreen("pellumar : AchievementNotification");
}

bool AchievementNotification::isAchievementExclamationMarkShow() {
    for (std::size_t index = 0; index < kTexts.size(); ++index) {
        // With level 30 reached, index 0 already answers through collect flag 22, and index 5 is
        // not asked.
        if (holds(index)) return !store().getBool(keys::achievementsCollected(collectFlagOf(index)));
    }
    return false;
}

// Shops count from 1 and the array from 0, so a shop has to be chosen before this is called.
int AchievementNotification::HowManyLevelCompleted() { return globals.LevelReach.at(globals.WHICHPARVOLA - 1); }

int AchievementNotification::HowManyTimePowerupUsed() {
    int most = 0;
    // Takes the highest single kind, not the sum: counts of 12, 19, 3, 0 and 7 give 19, one short
    // of the 20 that index 2 asks for.
    for (int kind = 0; kind < 5; ++kind) most = std::max(most, getPowerUPGlobalDoneCount(kind));
    return most;
}

int AchievementNotification::HowManyTime3ActivityComboUsed() { return getGlobal3ActivityComboCount(); }

void AchievementNotification::CheckAchievementDone() {
    // Queued first, so that the early return below does not end the repetition. Each call from
    // outside starts a chain of its own.
    centre_.run(wait(4s), [this] { CheckAchievementDone(); });
    for (std::size_t index = 0; index < kTexts.size(); ++index) {
        if (store().getBool(keys::achievementBannerShown(static_cast<int>(index)))) continue;
        if (holds(index)) {
            CreateUperNotificationPopup(static_cast<int>(index));
            return;
        }
    }
}

void AchievementNotification::CreateUperNotificationPopup(int index) {
    // Stored before the banner moves, so that the next check passes on to another text.
    store().setBool(keys::achievementBannerShown(index), true);
    auto& banner =
        add<Sprite>({.at = {kWindowSize.width / 2, kWindowSize.height + 300}, .anchor = {0.5f, 1}, .scale = 0.7f},
                    "ACV_Holder.png");
    banner.setGlobalZ(3);
    // The banner hangs by its top edge from 300 above the window, so the drop brings that edge
    // level with the window's top. It is gone after 0.5 + 0.4 + 4 + 0.3 = 5.2 s.
    banner.run(wait(500ms), moveBy(400ms, {0, -300}), wait(4s), moveBy(300ms, {0, 300}), removeSelf());
    banner.run(wait(750ms), [] { audio().playEffect("shop open close popup.mp3"); });

    auto& trophy = banner.add<Sprite>({.at = {90, 59}}, "AC_Trophy.png");
    auto& rays = trophy.add<Sprite>({.at = trophy.center(), .z = -1, .scale = 0.8f}, "RecomRaysPlayArea.png");
    rays.run(forever(rotateBy(5s, 360)));
    addTranslatedLabel(banner, {.at = {458, 98}}, "Achievement Unlock", bannerStyle({450, 50}));
    addTranslatedLabel(banner, {.at = {458, 37}}, std::string(kTexts.at(static_cast<std::size_t>(index))),
                       bannerStyle({550, 35}));
}

}  // namespace parvola
