/*
 * Checks how achievement counts become list entries, stars, payments and the badge on the hub.
 * Counts are kept in the store by shop and row, while the list and the claims work with positions
 * that run the other way, from row 15 at position 0 to row 0 at position 15. The table tests call
 * the functions directly; the hub tests write counts first, enter the hub and then tap through the
 * popup. The popup is also reachable through the weak handle AchivementPop, which tells whether it
 * is still alive and which node it hangs on.
 */
#include <map>

#include "engine/services/store.h"
#include "kit/popups.h"
#include "meta/achievement_badge.h"
#include "meta/achievement_popup.h"
#include "meta/settings_popup.h"
#include "state/balances.h"
#include "state/globals.h"
#include "state/keys.h"
#include "state/progress.h"
#include "support/hub_road.h"

namespace parvola {
namespace {

void setCount(int shop, int row, int count) { store().setInt(keys::achievementCount(shop, row), count); }
int count(int shop, int row) { return store().getInt(keys::achievementCount(shop, row)); }

/// The items whose first unlock counts each unlock row, shop by shop.
const std::map<int, std::map<int, std::vector<int>>> kUnlockRows{
    {1,
     {{4, {25, 26}},
      {5, {6, 7, 8, 9, 10, 11, 12, 13}},
      {6, {12, 13}},
      {7, {0, 1, 2}},
      {8, {15, 16, 17, 18}},
      {9, {3, 4, 5}}}},
    {2,
     {{4, {31, 32, 33}},
      {5, {16, 17, 18, 19, 20, 21}},
      {6, {16, 17, 18, 19}},
      {7, {12, 13, 14, 15}},
      {8, {22, 23}},
      {9, {35}},
      {10, {36, 37}},
      {11, {7, 8, 9}},
      {12, {4, 5, 6}},
      {13, {10, 11}},
      {14, {21}},
      {15, {3}}}},
    {3,
     {{4, {39, 40, 41}},
      {5, {30}},
      {6, {2}},
      {7, {31, 32, 33, 34}},
      {8, {18, 19, 20}},
      {9, {4, 5}},
      {10, {35, 36, 37, 38}},
      {11, {24, 25, 26, 27, 28, 29}},
      {12, {14, 15, 16, 17}},
      {13, {10, 11, 12, 13}},
      {14, {6}},
      {15, {7}}}},
    {4,
     {{4, {9}},
      {5, {3, 4, 5, 6, 7, 8}},
      {6, {27, 28}},
      {7, {24, 25, 26}},
      {8, {15, 16, 17, 18, 19, 20, 21, 22}},
      {9, {11}}}},
};

// A target above the number of items that count for its row could never be met. Row 5 of shop 1,
// for example, has 8 items and a target of 6.
TEST(AchievementTable, EveryRowCanBeCompleted) {
    for (const auto& [shop, unlockRows] : kUnlockRows) {
        for (const auto& [row, items] : unlockRows) {
            EXPECT_LE(achievementRows(shop)[static_cast<std::size_t>(row)].target, static_cast<int>(items.size()))
                << "shop " << shop << " row " << row;
        }
    }

    // Both power-up rows of shops 1 and 4 count the uses.
    Game game;
    for (const int shop : {1, 2, 3, 4}) {
        // countPowerUpUse takes no shop, so the current one has to be set before the call.
        globals.WHICHPARVOLA = shop;
        countPowerUpUse();
        const bool secondRow = shop == 1 || shop == 4;
        EXPECT_EQ(std::pair(count(shop, 0), count(shop, 10)), std::pair(1, secondRow ? 1 : 0)) << "shop " << shop;
    }
}

TEST(AchievementTable, ListRunsFromTheLastRowAndShowsAtMostTheTarget) {
    Game game;
    const auto fresh = prepareAchievementList(4);
    ASSERT_EQ(fresh.size(), 16U);
    // Seeded: the level rows are at level 1, and nothing else has counted.
    EXPECT_EQ(fresh[0].text, "Unlock all the levels");
    // The row shows 1 of 40 although the test has set no count, because the level rows start at
    // level 1 and not at 0.
    EXPECT_EQ(std::pair(fresh[0].shown, fresh[0].target), std::pair(1, 40));
    EXPECT_EQ(fresh[15].text, "Use any power up for 20 times");
    EXPECT_EQ(fresh[15].shown, 0);

    // Eight counted against a target of six: the entry must cap the shown figure at 6 and still be
    // complete.
    setCount(1, 5, 8);
    const auto shop1 = prepareAchievementList(1);
    // Row 5 lies at position 16 - 1 - 5 = 10.
    const AchievementEntry& toppings = shop1[16 - 1 - 5];
    EXPECT_EQ(std::tuple(toppings.shown, toppings.target, toppings.complete), std::tuple(6, 6, true));
}

TEST(AchievementTable, AClaimPaysOnceAndAtOnce) {
    Game game;
    const int coins = getCoin();
    const int diamonds = getDiamond();
    // Row 15 is position 0, so this count completes the entry that claimAchievement(1, 0) pays.
    setCount(1, 15, 40);
    EXPECT_FALSE(claimAchievement(1, 1)) << "row 14 is not complete";
    EXPECT_TRUE(claimAchievement(1, 0));
    EXPECT_FALSE(claimAchievement(1, 0));
    // The second claim returned false, and the balances confirm that the reward of 650 coins and 5
    // diamonds came a single time.
    EXPECT_EQ(std::pair(getCoin(), getDiamond()), std::pair(coins + 650, diamonds + 5));
    // The flag of row 15 lies under position 0, that of row 0 under position 15.
    EXPECT_TRUE(store().getBool("IsAchivementCompleted10"));
    // The key ends in the shop followed by the position: 1 and 0 above, 1 and 15 here.
    EXPECT_FALSE(store().getBool("IsAchivementCompleted115"));
}

// Sets its counts in the constructor, before a test enters the hub, so that the popup and the
// badge find them there. The three rows cover a partly filled, a complete and an almost complete
// achievement.
struct AchievementsOnTheHub : testing::Test {
    Game game;

    AchievementsOnTheHub() {
        // The first rows, which the list shows at the top.
        setCount(4, 0, 7);   // 7 of 20 power-ups
        setCount(4, 1, 50);  // 50 of 50 serves
        setCount(4, 2, 99);  // 99 of 100 serves
    }

    // Turns a row into its place in the list: row 1 is at position 14.
    static int position(int row) { return 15 - row; }

    // Null when nothing on the hub has the tag or when another kind of popup has it, since the
    // settings and the language picker use kStoreTag too.
    AchievementPopup* popup() { return dynamic_cast<AchievementPopup*>(hubOf(game).childWithTag(kStoreTag)); }

    // The hub must have been entered before. The result of popup() is dereferenced unchecked, so a
    // list that fails to open ends the test run instead of failing one expectation.
    AchievementPopup& open() {
        game.tap("AchivementBtn.png");
        game.advance(2.5s);
        return *popup();
    }

    bool badgeShows() { return game.shows("EscalationMark.png") && hubOf(game).isShown(); }
};

TEST_F(AchievementsOnTheHub, ShowsProgressInStars) {
    enterHub(game, 5);
    AchievementPopup& list = open();
    EXPECT_EQ(list.litStars(position(0)), 1);
    // 99 of 100 still gives two stars; the third needs the full target, as row 1 with 50 of 50
    // shows.
    EXPECT_EQ(list.litStars(position(2)), 2);
    EXPECT_EQ(list.litStars(position(1)), 3);
    EXPECT_EQ(list.litStars(position(3)), 0);
    // 7 of 20 is 35 percent.
    EXPECT_EQ(list.bar(position(0)).percentage(), 35);
    EXPECT_EQ(list.claimLabel(position(1)).text(), "Claim");
    EXPECT_EQ(list.claimLabel(position(0)).text(), "Reward");
}

TEST_F(AchievementsOnTheHub, AClaimIsPaidEvenWhenThePopupClosesAtOnce) {
    enterHub(game, 5);
    AchievementPopup& list = open();
    const int coins = getCoin();
    const int diamonds = getDiamond();

    game.tap(list.claimButton(position(0)));  // incomplete: nothing
    game.tap(list.claimButton(position(1)));
    // The second tap falls on a row already claimed, and the totals below must hold one reward
    // only.
    game.tap(list.claimButton(position(1)));
    EXPECT_EQ(list.claimLabel(position(1)).text(), "Achieved");
    game.tap("CWF_close-button.png");
    game.advance(1.5s);
    EXPECT_EQ(popup(), nullptr);
    // Expiry means that nothing owns the closed popup any more.
    EXPECT_TRUE(AchivementPop.expired());
    // The extra seconds give any late payment time to arrive, so the totals checked next are
    // final.
    game.advance(3s);
    EXPECT_EQ(std::pair(getCoin(), getDiamond()), std::pair(coins + 270, diamonds + 4));

    // Reopened, the row stays claimed.
    AchievementPopup& again = open();
    // A claimed row is dimmed to 150, while its bar stays full.
    EXPECT_EQ(again.holder(position(1)).opacity(), 150);
    EXPECT_EQ(again.claimLabel(position(1)).text(), "Achieved");
    EXPECT_EQ(again.bar(position(1)).percentage(), 100);
    game.tap(again.claimButton(position(1)));
    EXPECT_EQ(getCoin(), coins + 270);
}

TEST_F(AchievementsOnTheHub, TheBadgeShowsFromLevelThreeWhileThereIsSomethingToClaim) {
    enterHub(game, 2);
    EXPECT_FALSE(badgeShows()) << "before level 3 no test of the badge holds, though a row can be claimed";
    enterHub(game, 3);
    EXPECT_TRUE(badgeShows());

    open();
    // Row 1 is the one complete row among those set up, so claiming it leaves nothing for the
    // badge to announce.
    game.tap(popup()->claimButton(position(1)));
    game.tap("CWF_close-button.png");
    game.advance(1.5s);
    EXPECT_FALSE(badgeShows());
}

TEST_F(AchievementsOnTheHub, FromTheSettingsItLiesOverThemAndKeepsTheirButtons) {
    enterHub(game, 5);
    game.tap("MS_SettingButton.png");
    game.advance(1.5s);
    game.tap("Settings_achive.png");
    game.advance(400ms);
    // The popup already exists at 400 ms but has no parent yet; it is attached to the settings
    // only later.
    EXPECT_EQ(AchivementPop.lock()->parent(), nullptr) << "it comes half a second after the press";
    game.advance(2.5s);
    ASSERT_FALSE(AchivementPop.expired());
    EXPECT_NE(dynamic_cast<SettingsPopup*>(AchivementPop.lock()->parent()), nullptr);

    // A tap that reached the switch would turn globals.music to 0.
    game.tap("Settings_PanelOn.png");  // the music switch, beneath
    EXPECT_EQ(globals.music, 1);
    game.tap("CWF_close-button.png");
    game.advance(1.5s);
    EXPECT_TRUE(AchivementPop.expired());
    EXPECT_TRUE(game.shows("Settings_Popup.png"));
}

TEST(AchievementBadge, TheFirstTestThatHoldsDecides) {
    Game game;
    globals.WHICHPARVOLA = 4;
    // LevelReach is indexed from 0, so index 3 belongs to shop 4.
    globals.LevelReach.at(3) = 30;
    EXPECT_TRUE(AchievementNotification::isAchievementExclamationMarkShow());
    // With its flag set, the first matching test answers false and the later ones are not
    // consulted.
    store().setBool(keys::achievementsCollected(22), true);
    EXPECT_FALSE(AchievementNotification::isAchievementExclamationMarkShow()) << "index 0 decides before index 5";
    globals.LevelReach.at(3) = 2;
    // The flag is cleared again so that the low level alone accounts for the false result.
    store().setBool(keys::achievementsCollected(22), false);
    EXPECT_FALSE(AchievementNotification::isAchievementExclamationMarkShow());
}

TEST(AchievementBadge, TheStartKeepsAPopupThatNoSceneShows) {
    Game game;
    ASSERT_FALSE(AchivementPop.expired());
    EXPECT_EQ(AchivementPop.lock()->parent(), nullptr);
    EXPECT_FALSE(game.shows("AC_PopUp.png"));
}

}  // namespace
}  // namespace parvola
