/*
 * Checks what a launch leaves on the screen, in the store and in the globals, and how the game
 * goes quiet in the background and comes back. Each test builds its own Game or Stage, with
 * options for the clock, the seed or the save folder. Two Games given the same folder in turn
 * share one save, which is how a second run is played.
 */
#include "app/application.h"
#include "state/balances.h"
#include "state/globals.h"
#include "state/shop_config.h"
#include "state/tools_clock.h"
#include "support/game.h"

namespace parvola {
namespace {

using testing::ElementsAre;

// The order matters to the ElementsAre checks: hour, minute and second of the saved time first,
// then the minutes and seconds left.
std::vector<int> savedClock() {
    std::vector<int> values;
    for (const char* key :
         {"GlobalTimerSavedHour", "GlobalTimerSavedMin", "GlobalTimerSavedSec", "GlobalSavedMin", "GlobalSavedSec"}) {
        values.push_back(store().getInt(key));
    }
    return values;
}

TEST(Start, TheSplashLoadsAfterASecondAndGivesWayToTheTitle) {
    Game game{{.staysOnSplash = true}};
    // Stops one frame short of the second, where the store must still be empty; the single frame
    // after it brings the title.
    game.advance(1s - kFrame);
    EXPECT_TRUE(game.shows("Splash.png"));
    EXPECT_TRUE(store().values().empty());
    EXPECT_THAT(game.host.requests, ElementsAre(HostRequest::HideMoreButton));

    game.advance(kFrame);
    EXPECT_TRUE(game.shows("MS_title.png"));
    EXPECT_THAT(game.speaker.tracks, ElementsAre("level screen music.mp3"));
}

TEST(Start, AFirstRunSeedsTheWalletAndTheFourShops) {
    const Game game;
    EXPECT_EQ(std::tuple(getCoin(), getDiamond(), getTools()), std::tuple(1000, 50, 100));
    EXPECT_THAT(savedClock(), ElementsAre(0, 0, 0, 3, 0));
    EXPECT_EQ(globals.WHICHPARVOLA, 3);
    EXPECT_THAT(globals.LevelReach, ElementsAre(1, 1, 1, 1));

    const SavedValues samples{{"FirstInstall", 1},
                              {"INIT_SHOP_2", 1},
                              {"SHOP_4_CURRENTLEVEL", 1},
                              {"AchivementValues218", 1},
                              {"SHOP_1_MINUTES_AT_LEVEL_1", 1},
                              {"SHOP_2_SECONDS_AT_LEVEL_1", 45},
                              {"SHOP_4_SECONDS_AT_LEVEL_1", 60},
                              {"SHOP_3_NUMBEROFCUSTOMER_AT_LEVEL_39", 36},
                              {"SHOP_2_WALKTHROUGH_COMPLETED_AT_LEVEL_36", 1},
                              {"SHOP_3_ITEM_25_UNLOCKED_AT_LEVEL", 311},
                              {"SHOP_1_ITEM_26_UNLOCKED_AT_LEVEL", 21},
                              {"UpgradeStatus115", 1},
                              {"UpgradeStatus13", 0},
                              {"UpgradeUnlockText13", "This syrup will be unlocked at level 6."},
                              {"UpgradeInfo13", "One syrup flavour is unlocked."},
                              {"IsUpgradeProfitOrSpeed13", 0},
                              {"UpgradeLevel13", 6},
                              {"UpgradeCoin13", 40},
                              {"UpgradeItemImageName13", "shop_1_cream_bowl1.png"},
                              {"UpgradeProfitOrSpeed13", 1},
                              {"Upgrdenewitem13", 1},
                              {"UpgradeProfitOrSpeedPercantage13", 20.0f}};
    // A key that was not seeded makes at throw and ends the test, while a wrong value is reported
    // with its key and the loop goes on.
    for (const auto& [key, value] : samples) EXPECT_EQ(store().values().at(key), value) << key;

    // 128 items of 11 keys, 160 levels of 3, 55 walkthrough marks, 10 achievements, and 28 keys besides.
    EXPECT_EQ(store().values().size(), 128 * 11 + 160 * 3 + 55 + 10 + 28);
}

TEST(Start, ASecondRunRewritesOnlyTheClockAndAnAbandonedRetry) {
    const TempFolder data;
    SavedValues expected;
    {
        // This Game ends with the block, before the second opens the same folder. The changes
        // below are ones that a new seeding would undo: 1000 coins become 960, for instance.
        const Game game{{.dataFolder = data.path()}};
        INCCoin(-40);
        Parvola_1_Config.SetUnlockedItemLevel(16, 0);
        Parvola_1_Config.SetWalkThroughStatusAtLevel(2, false);
        store().setBool("isFromRetry", true);
        expected = store().values();
    }
    const Game game{{.seed = 2, .time = localMoment(2026, 3, 14, 22, 15, 6), .dataFolder = data.path()}};
    expected["GlobalTimerSavedHour"] = 22;
    expected["GlobalTimerSavedMin"] = 15;
    // The clock starts at second 6 and the launch is saved at 7, as the splash takes a second
    // first.
    expected["GlobalTimerSavedSec"] = 7;
    const auto launch = localMoment(2026, 3, 14, 22, 15, 7).time_since_epoch();
    expected["GlobalTimerSavedMoment"] =
        std::to_string(std::chrono::duration_cast<std::chrono::seconds>(launch).count());
    expected["isFromRetry"] = 0;
    EXPECT_TRUE(store().values() == expected);
    EXPECT_EQ(globals.WHICHPARVOLA, 1);
}

TEST(Start, TheToolsClockBorrowsAMinuteForItsSecondsLeft) {
    const Stage stage{{.time = localMoment(2026, 3, 14, 10, 15, 0)}};
    globals.SecondCoin = 20;
    saveToolsClock();
    // With 20 seconds left, 40 of the minute are gone: 10:15:00 less 40 seconds is 10:14:20, so
    // the minute drops from 15 to 14.
    EXPECT_THAT(savedClock(), ElementsAre(10, 14, 20, 3, 20));
}

TEST(Background, FreezesAndSilencesTheGameAndOnlyWhatIsSwitchedOnComesBack) {
    Game game;
    const auto volumes = [] { return std::pair{audio().musicVolume(), audio().effectsVolume()}; };
    // Silent effects are at 0.0001 and not at 0, unlike silent music, so the two cases expect
    // different floors.
    for (const auto& [music, effects, expected] : {std::tuple{0, 1, std::pair{0.0f, 1.0f}}, {1, 0, {1.0f, 0.0001f}}}) {
        globals.music = music;
        globals.effects = effects;
        application().enterBackground();
        game.tap("MS_Play.png");
        game.advance(1s);
        EXPECT_TRUE(game.speaker.effectsPaused);
        EXPECT_EQ(volumes(), std::pair(0.0f, 0.0001f));

        application().enterForeground();
        game.advance(1s);
        EXPECT_FALSE(game.speaker.effectsPaused);
        EXPECT_EQ(volumes(), expected);
        // The play button still being there shows that the tap made in the background was dropped
        // and not kept for later.
        EXPECT_TRUE(game.shows("MS_Play.png"));
    }
}

}  // namespace
}  // namespace parvola
