/*
 * Plays shop 4 by simulated touches, from its walkthroughs through a win on each level to the
 * screens that follow the result. Other tests call TimerOverCallback and levelDone directly or tap
 * single stations, to check the judging of a level, pausing, throwing away and the sounds. The
 * tests share no Game, but they do go through globals and Parvola_4_Config, so purchases are
 * written after a Game is built and before the shop is entered again.
 */
#include "engine/services/store.h"
#include "kit/routes.h"
#include "levelflow/fail_popup.h"
#include "levelflow/level_screen.h"
#include "levelflow/pause_screen.h"
#include "levelflow/success_popup.h"
#include "state/balances.h"
#include "state/globals.h"
#include "state/keys.h"
#include "state/level_result.h"
#include "state/shop_tables.h"
#include "support/shop4_player.h"
#include "upgrades/power_up.h"

namespace parvola {
namespace {

// Tag of the result popup on the shop, whether the level was won or lost, so the kind has to be
// told by its class.
constexpr int kResultTag = 2525;

/// Every item that is sold comes to the player on the level where it is offered.
void ownEachItemFromItsLevel() {
    for (const ItemRow& row : shopTable(4).items) {
        // Written with the level on which the row offers the item, so a run of an earlier level
        // doesn't get it too soon.
        if (row.unlockLevel > kLevelCount) Parvola_4_Config.SetUnlockedItemLevel(row.item, row.level);
    }
}

TEST(Shop4, TheFirstLevelOpensWithWhatAFirstRunOwnsAndTeachesTheCone) {
    Game game{{.shop = 4, .level = 1}};
    Parvola_4& shop = shop4Of(game);
    EXPECT_FALSE(game.shows("StartBtn.png")) << "level 1 has no upgrade overlay";
    EXPECT_TRUE(shop.coneSource().isVisible());
    EXPECT_TRUE(shop.tub(0).tub->isVisible());
    EXPECT_TRUE(shop.bowl(7).topping->isVisible());
    EXPECT_FALSE(shop.cupSource().isVisible());
    EXPECT_FALSE(shop.tub(1).tub->isVisible());
    EXPECT_EQ(globals.UnlockItems.size(), 11u);
    EXPECT_TRUE(globals.isWalkThrough);

    openTheShop(game);
    EXPECT_EQ(shop.hintedNode(), &shop.coneSource());
    game.advance(1.2s);
    EXPECT_TRUE(game.showsText("Tap On The Cone"));
    game.tap(*shop.tub(0).tub);
    // The tub was tapped while the cone was hinted. A spoon appearing here would mean that the
    // walkthrough let the tap through.
    EXPECT_FALSE(shop.tub(0).spoon->isVisible()) << "only the hinted station takes a tap";

    Shop4Player player{game, shop};
    // The player takes over in the middle of the walkthrough, in a shop that is already open,
    // whereas the suite over all levels hands it one that isn't opened yet.
    EXPECT_TRUE(player.playLevel());
    EXPECT_FALSE(globals.isWalkThrough);
    EXPECT_TRUE(Parvola_4_Config.IsWalkThroughCompletedAtLevel(1));
}

TEST(Shop4, TheThirdLevelTeachesTheSlushCup) {
    Game game{{.shop = 4, .level = 3}};
    Parvola_4& shop = shop4Of(game);
    openTheShop(game);
    ASSERT_TRUE(globals.isWalkThrough);
    EXPECT_EQ(shop.hintedNode(), &shop.cupSource());
    game.advance(1.2s);
    EXPECT_TRUE(game.showsText("Tap On The Cup"));
    Shop4Player player{game, shop};
    // Gives up after 400 steps of 150 ms, which is 60 s of game time, so a stuck walkthrough shows
    // as a failed check.
    for (int step = 0; step < 400 && globals.isWalkThrough; ++step) {
        player.act();
        game.advance(150ms);
    }
    EXPECT_FALSE(globals.isWalkThrough);
    game.advance(2s);
    EXPECT_GE(shop.topPanel().coins(), 4) << "the slush cup was paid";
}

class EveryLevel : public testing::TestWithParam<int> {};

TEST_P(EveryLevel, IsWonByTouchesWithEachItemOwnedFromItsLevel) {
    const int level = GetParam();
    std::string tries;
    // Customers come in another order with another seed; a player may take a level more than once.
    for (std::uint32_t attempt = 0; attempt < 3; ++attempt) {
        Game game{{.seed = static_cast<std::uint32_t>(level) + 100 * attempt, .shop = 4, .level = level}};
        // Has to come before the shop is entered again below, because the shop put up with the
        // Game was built without these items.
        ownEachItemFromItsLevel();
        // Once more, with the sold items counted in.
        globals.whichLevel = level;
        goTo(Route::Shop);
        game.advance(kFrame);
        Parvola_4& shop = shop4Of(game);
        Shop4Player player{game, shop};
        // A single win passes the level. The failure below is reached only after three losses,
        // with the figures of all of them.
        if (player.playLevel()) return;
        tries += fmt::format(" [coins {} of {}, stars {}, served {} of {}, lost {}]", getCurLevel_GetCoin(),
                             globals.LevelCoinTarget, getCurLevel_GetStar(), shop.topPanel().servedCount(),
                             shop.topPanel().customerTarget(), globals.IsCustomerLost);
    }
    ADD_FAILURE() << "level " << level << " was lost three times:" << tries;
}

INSTANTIATE_TEST_SUITE_P(Shop4, EveryLevel, testing::Range(1, kLevelCount + 1));

TEST(Shop4, JudgesALevelByItsGoal) {
    // One way for a level to end: the coins earned, whether a customer was lost, and whether that
    // should count as a win.
    struct Case {
        int level;
        int coins;
        bool lost;
        bool won;
    };
    // Level 8 wants half of its 68 coins, level 3 no lost customer, level 10 two of a product. Level 9 is judged by
    // its coins alone, even when its time is up: 35 of 76 coins earn a star but fail.
    for (const Case& end : {Case{8, 34, false, true},
                            {8, 33, false, false},
                            {3, 30, false, true},
                            {3, 30, true, false},
                            {10, 0, false, true},
                            {9, 35, false, false}}) {
        Game game{{.shop = 4, .level = end.level}};
        Parvola_4& shop = shop4Of(game);
        openTheShop(game);
        // Level 3 teaches the slush cup, so its walkthrough would otherwise still be running when
        // the level is ended by hand.
        globals.isWalkThrough = false;
        shop.topPanel().IncreaseCoinProgress(static_cast<float>(end.coins));
        game.advance(1s);
        globals.IsCustomerLost = end.lost;
        // The level is ended twice in a row, by the clock and by levelDone, to check that the
        // second end doesn't add another popup.
        shop.TimerOverCallback();
        shop.levelDone();
        game.advance(kFrame);
        Node* result = shop.childWithTag(kResultTag);
        ASSERT_NE(result, nullptr);
        // The cast gives null for a popup of another class, so this one comparison covers both
        // wins and losses.
        EXPECT_EQ(dynamic_cast<SuccessPopup*>(result) != nullptr, end.won)
            << "level " << end.level << ", " << end.coins << " coins";
        EXPECT_EQ(std::ranges::count_if(shop.children(), [](const auto& child) { return child->tag() == kResultTag; }),
                  1)
            << "only the first end counts";
    }
}

TEST(Shop4, PausesEverythingAndResumesWhereItStopped) {
    Game game{{.shop = 4, .level = 2}};
    Parvola_4& shop = shop4Of(game);
    openTheShop(game);
    const int seconds = shop.topPanel().seconds();
    game.tap("FS_Pause.png");
    ASSERT_NE(shop.childWithTag(2626), nullptr);
    // Five seconds would show on a countdown in whole seconds if it kept running behind the pause
    // screen.
    game.advance(5s);
    EXPECT_EQ(shop.topPanel().seconds(), seconds);
    game.tap("PauseBtn_4.png");
    // The pause screen takes about a second to leave, and the clock is checked only after that.
    game.advance(1.1s);
    EXPECT_EQ(shop.childWithTag(2626), nullptr);
    game.advance(2s);
    EXPECT_LT(shop.topPanel().seconds(), seconds);
}

TEST(Shop4, TwoQuickTapsThrowAConeAwayForFiveCoinsButNeverBelowNothing) {
    Game game{{.shop = 4, .level = 2}};
    Parvola_4& shop = shop4Of(game);
    openTheShop(game);
    shop.topPanel().IncreaseCoinProgress(3);
    game.tap(shop.coneSource());
    // The cone must have arrived before it can be thrown away, so the double tap waits for it.
    game.advance(1s);
    ASSERT_TRUE(shop.cone().cone->isVisible());
    game.tap(*shop.cone().cone);
    game.tap(*shop.cone().cone);
    game.advance(1s);
    EXPECT_FALSE(shop.cone().cone->isVisible());
    // 3 coins less the 5 for the cone would be -2, but the total stops at 0.
    EXPECT_EQ(shop.topPanel().coins(), 0);
    EXPECT_THAT(game.speaker.effects, testing::Contains("dustbin throw 4.mp3"));
}

TEST(Shop4, AScoopGoesBackToItsSpoonWhereItWasMadeAndTheJugPoursOnce) {
    Game game{{.shop = 4, .level = 12}};
    Parvola_4& shop = shop4Of(game);
    openTheShop(game);
    game.tap(shop.coneSource());
    game.tap(*shop.tub(0).tub);
    // The first tap on the tub starts the scoop and the second, once it is ready, sends it to the
    // cone.
    game.advance(9.1s);
    game.tap(*shop.tub(0).tub);
    game.advance(1s);
    EXPECT_EQ(shop.cone().scoops[0]->tag(), 3);
    // The tub's own scoop sprite is back at its starting place, ready to be used for the next one.
    EXPECT_EQ(shop.tub(0).scoop->position(), (Vec2{23, 9}));

    game.tap(shop.glassSource());
    game.advance(1s);
    game.tap(shop.jug());
    // 150 ms is short enough that the jug is still moving, so the second tap has to be ignored and
    // the milk sound heard once.
    game.advance(150ms);
    game.tap(shop.jug());
    game.advance(2s);
    EXPECT_EQ(std::ranges::count(game.speaker.effects, "milk pour 4.mp3"), 1) << "a moving jug takes no tap";
    EXPECT_EQ(shop.milkLevel().percentage(), 100);
    EXPECT_EQ(shop.jug().position(), (Vec2{53, 403})) << "one pour, back to the place where it rests";
}

TEST(Shop4, TheBlenderFallsSilentWhenTheLevelEnds) {
    Game game{{.shop = 4, .level = 6}};
    Parvola_4& shop = shop4Of(game);
    openTheShop(game);
    game.tap(shop.cupSource());
    // The cup has to be in place before the ice is added, which is what sets the blender and its
    // looping sound going.
    game.advance(1s);
    game.tap(shop.iceInBucket());
    game.advance(1s);
    auto loops = [&game] {
        return std::ranges::count_if(game.speaker.unstopped, [](const auto& effect) { return effect.second.loops; });
    };
    EXPECT_EQ(loops(), 1);
    shop.TimerOverCallback();
    // One frame is all the loop gets to stop, so the sound can't simply run out by itself.
    game.advance(kFrame);
    EXPECT_EQ(loops(), 0);
}

}  // namespace
}  // namespace parvola

namespace parvola {
namespace {

/// The screen of that class somewhere in the running scene, if it is there.
template <class Screen>
Screen* screenIn(Game& game) {
    Screen* found = nullptr;
    // The walk goes on after a match, and the check on found keeps the first one. The result is
    // null when the scene has no such screen.
    game.scene().walk([&found](Node& node) {
        if (!found) found = dynamic_cast<Screen*>(&node);
    });
    return found;
}

TEST(Shop4, AWonLevelLeadsBackToTheGridWithItsCoinsAndAnotherTryToThePicker) {
    // Each way out needs a Game and a win of its own, since tapping either button leaves the
    // result popup.
    for (const bool next : {true, false}) {
        Game game{{.shop = 4, .level = 1}};
        openTheShop(game);
        Shop4Player player{game, shop4Of(game)};
        ASSERT_TRUE(player.playLevel());
        // Read before the level's coins reach the balance, so that the later check can see them
        // added.
        const int coins = getCoin();
        const int earned = getCurLevel_GetCoin();
        // Leaves the result popup time to play out before its button is tapped.
        game.advance(7s);
        game.tap(next ? "SP_NextBtn.png" : "SP_RetryBtn.png");
        game.advance(4s);
        if (next) {
            EXPECT_NE(screenIn<LevelScreen>(game), nullptr) << "the hub shows its level grid";
            EXPECT_GE(getCoin(), coins + earned) << "the level's coins, and its stars' coins";
            EXPECT_EQ(Parvola_4_Config.GetCurrentLevel(), 2) << "the next level is open";
        } else {
            EXPECT_NE(screenIn<PowerUp>(game), nullptr) << "another try starts at the power-ups";
        }
    }
}

}  // namespace
}  // namespace parvola
