/*
 * Plays the hub as a player would: from the grid of levels through the power-up picker and the
 * intro to the shop, back again, and out through the wallet panels and the leave button. The hub
 * shows one of these steps at a time as a child, which the tests find with childOf, while choices
 * and balances pass through the globals, the store and the wallet. After a change of step the
 * tests let time pass before they tap. Some of that state lies outside the game, so several tests
 * put it back at their end.
 */
#include "hub/reward_coin_diamond.h"

#include "engine/services/store.h"
#include "engine/widgets/label.h"
#include "kit/routes.h"
#include "kit/texts.h"
#include "levelflow/level_screen.h"
#include "levelflow/wellcome.h"
#include "meta/language_selection.h"
#include "shops/shop_scene.h"
#include "state/balances.h"
#include "state/globals.h"
#include "state/keys.h"
#include "state/progress.h"
#include "support/drawn_box.h"
#include "support/hub_road.h"
#include "upgrades/power_up.h"

namespace parvola {
namespace {

using Hub = RewardCoinDiamond;

// Takes away whatever is held and then adds, so the result does not depend on the balance a game
// starts with.
void holdTools(int tools) {
    DECTools(getTools());
    INCTools(tools);
}

// Looks only at the scene's direct children; true means that the level itself has begun.
bool playsAShop(Game& game) {
    return std::ranges::any_of(game.scene().children(),
                               [](const auto& child) { return dynamic_cast<ShopScene*>(child.get()) != nullptr; });
}

/// From the grid to the intro of a level, as a player taps through them.
void pickLevel(Game& game, int level) {
    // The grid's button brings the picker within 600 ms, and the further 1.5 s pass before it is
    // tapped. The same pair of waits follows for the intro. No power-up is chosen on the way.
    game.tap(childOf<LevelScreen>(game)->levelButton(level));
    game.advance(600ms);
    game.advance(1.5s);
    game.tap("PU_USEBIG.png");
    game.advance(1.3s);
    game.advance(1.5s);
}

// Follows one level to its start and checks when each cost falls. Choosing the extra tips only
// notes the choice and counts a use; the tap on Play takes ten tools, 25 to 15, and one of the two
// extra tips.
TEST(Hub, ARoadFromTheGridThroughThePickerAndTheIntroStartsTheLevelForTenTools) {
    Game game;
    holdTools(25);
    SetManagePowerUPInView(kExtraTips, 2);
    // Read beforehand, so that only the increase is checked and not the total.
    const int uses = store().getInt(keys::achievementCount(4, 0));
    enterHub(game, 4);
    ASSERT_NE(childOf<LevelScreen>(game), nullptr);
    EXPECT_TRUE(hubOf(game).leaveButton().isVisible());

    game.tap(childOf<LevelScreen>(game)->levelButton(4));
    game.advance(600ms);
    ASSERT_NE(childOf<PowerUp>(game), nullptr) << "level 4 offers extra tips in slot 1";
    EXPECT_EQ(globals.whichLevel, 4);
    EXPECT_TRUE(hubOf(game).childBackButton().isVisible());
    EXPECT_FALSE(hubOf(game).leaveButton().isVisible());
    game.advance(1.5s);
    game.tap(*childOf<PowerUp>(game)->slot(0).use);
    game.advance(1s);
    game.tap("PU_USEBIG.png");
    EXPECT_EQ(globals.WhichPowerupUseInPlayarea, kExtraTips);
    EXPECT_EQ(store().getInt(keys::achievementCount(4, 0)), uses + 1) << "a use counts towards the achievements";
    game.advance(1.3s);
    ASSERT_NE(childOf<WellCome>(game), nullptr);
    EXPECT_FALSE(getPowerUP(kExtraTips)) << "nothing is spent before Play";

    game.advance(1.5s);
    game.tap("PU_PlayButton.png");
    EXPECT_EQ(getTools(), 15);
    EXPECT_TRUE(getPowerUP(kExtraTips));
    EXPECT_EQ(getManagePowerUPInView(kExtraTips), 1);
    game.advance(1.9s);
    EXPECT_FALSE(playsAShop(game));
    // Set by hand to show that starting the level clears it. The shop is not there 1.9 s after
    // Play and is there 1.2 s later.
    globals.IsCustomerLost = true;
    game.advance(1.2s);
    EXPECT_TRUE(playsAShop(game));
    EXPECT_FALSE(globals.IsCustomerLost);
    EXPECT_EQ(getTools(), 15) << "the flight of the tools charges nothing more";
    SetManagePowerUPInView(kExtraTips, 0);
}

TEST(Hub, PlayWithTooFewToolsOpensOnlyTheNotEnoughPopup) {
    Game game;
    const RecordedPopups popups;
    // One tool short of the ten that a level costs.
    holdTools(9);
    enterHub(game, 2);
    pickLevel(game, 1);
    game.tap("PU_PlayButton.png");
    game.advance(3s);
    // Comparing the whole list proves that exactly one popup opened, for tools and on the intro,
    // which stays in place beneath it.
    EXPECT_EQ(popups.notEnough, (std::vector<OpenedPopup>{{1000, Wallet::Tools, childOf<WellCome>(game)}}));
    EXPECT_EQ(getTools(), 9);
    EXPECT_FALSE(playsAShop(game));
    EXPECT_NE(childOf<WellCome>(game), nullptr);
}

TEST(Hub, StepsBackFromThePickerAndFromTheIntroToTheGrid) {
    Game game;
    holdTools(50);
    enterHub(game, 2);
    game.tap(childOf<LevelScreen>(game)->levelButton(2));
    game.advance(2s);
    game.tap(hubOf(game).childBackButton());
    EXPECT_NE(childOf<LevelScreen>(game), nullptr);
    EXPECT_FALSE(hubOf(game).leaveButton().isVisible());
    // The grid is back at once, but the leave button returns only during this second.
    game.advance(1s);
    EXPECT_TRUE(hubOf(game).leaveButton().isVisible());

    game.advance(2s);
    pickLevel(game, 2);
    game.tap(childOf<WellCome>(game)->closeButton());
    game.advance(500ms);
    // Tapped while the closed intro is still leaving. Had the tap counted, 40 tools would be left.
    game.tap("PU_PlayButton.png");
    game.advance(600ms);
    ASSERT_NE(childOf<LevelScreen>(game), nullptr);
    EXPECT_EQ(getTools(), 50) << "a closed intro takes no touch on its way out";
    EXPECT_TRUE(hubOf(game).leaveButton().isVisible());
    EXPECT_FALSE(hubOf(game).childBackButton().isVisible());
}

TEST(Hub, ARetryOpensOnThePickerOnce) {
    Game game;
    // The flag is spent by the entry that reads it: this one opens on the picker, and the second
    // entry below finds the flag cleared and opens on the grid.
    store().setBool(keys::kFromRetry, true);
    enterHub(game, 5);
    EXPECT_NE(childOf<PowerUp>(game), nullptr);
    EXPECT_TRUE(hubOf(game).childBackButton().isVisible());
    EXPECT_FALSE(store().getBool(keys::kFromRetry));
    goTo(Route::Hub);
    game.advance(kFrame);
    EXPECT_NE(childOf<LevelScreen>(game), nullptr);
}

TEST(Hub, AWalletPanelOpensItsSectionOfTheStoreAndTheBalancesFollowTheWallet) {
    Game game;
    const RecordedPopups popups;
    Hub& hub = enterHub(game, 1);
    game.speaker.effects.clear();
    game.tap(hub.walletPanel(2));
    EXPECT_THAT(game.speaker.effects, testing::ElementsAre("Other button.mp3")) << "the hub's own tap";
    // Comes right after the tap on panel 2 and is dropped, so the list holds the diamonds' section
    // alone. After another second panel 1 is taken as usual.
    game.tap(hub.walletPanel(3));
    game.advance(200ms);
    EXPECT_EQ(popups.stores, (std::vector<OpenedPopup>{{0, Wallet::Diamonds, &hub}})) << "the first tap holds input";
    game.advance(1s);
    game.tap(hub.walletPanel(1));
    game.advance(200ms);
    EXPECT_EQ(popups.stores.back(), (OpenedPopup{0, Wallet::Coins, &hub}));

    // The hub is not told of the change; its label must pick up the new balance by the next frame.
    INCDiamond(7);
    game.advance(kFrame);
    EXPECT_EQ(hub.amountLabel(2).text(), std::to_string(getDiamond()));
}

TEST(Hub, TheFirstTwoSecondsIgnoreTouchesAndLeavingSavesTheClock) {
    Game game;
    const RecordedPopups popups;
    setRoute(Route::ShopSelection, [] { return sceneOf<Sprite>("Splash.png"); });
    globals.WHICHPARVOLA = 4;
    goTo(Route::Hub);
    game.advance(1.5s);
    game.tap(hubOf(game).walletPanel(1));
    // Runs past the two seconds, so a tap that was merely put off would have opened the store by
    // now.
    game.advance(1s);
    EXPECT_TRUE(popups.stores.empty());

    // A value that leaving must write to the store, where it is read back below.
    globals.MinuteCoin = 2;
    game.tap(hubOf(game).leaveButton());
    game.advance(1.4s);
    EXPECT_TRUE(game.shows("Splash.png"));
    EXPECT_EQ(store().getInt(keys::kToolsMinutesLeft), 2);
    // The route and the minutes outlive this game, so both are put back.
    setRoute(Route::ShopSelection, nullptr);
    globals.MinuteCoin = 3;
}

TEST(Hub, TheDailyChallengeButtonAndItsTitleStayInsideTheWindowInEveryLanguage) {
    for (const int column : kLanguageColumns) {
        Game game;
        globals.LanguageID = column;
        enterHub(game, 4);
        const Sprite& button = hubOf(game).dailyChallengeButton();
        // The drawn box is carried from the button to its parent and from there to the window, so
        // that it can be compared with the window's width and with the title's box.
        const Rect drawn = button.parent()->toWindow()(button.toParent()(drawnBox(button)));
        EXPECT_LE(drawn.right(), kWindowSize.width) << "the button's plate is cut at the edge";
        const Label* title = labelOn(button);
        ASSERT_NE(title, nullptr);
        const Rect box = button.toWindow()(title->boundingBox());
        EXPECT_GE(box.origin.x, drawn.origin.x) << column;
        // The title may start flush with the plate on the left but must end at least 8 short of it
        // on the right.
        EXPECT_LE(box.right(), drawn.right() - 8) << column << ": " << title->text() << " reaches the plate's rim";
    }
}

}  // namespace
}  // namespace parvola
