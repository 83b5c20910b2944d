/*
 * Takes pictures of the shop selection screen: locked, scrolled, with the store open, during an
 * early unlock, fully open and in other languages. The tests write saved values and the language
 * first and then travel to the route, so that the screen is built from them.
 */
#include "engine/services/store.h"
#include "engine/widgets/button.h"
#include "hub/shop_unlock.h"
#include "kit/routes.h"
#include "state/globals.h"
#include "state/keys.h"
#include "support/game.h"

namespace parvola {
namespace {

// GoogleTest constructs a new fixture for each TEST_F, so every test starts with its own Game.
// Going to the route is left to visit() and not done in a constructor, because tests must be able
// to change the store or LanguageID in between.
struct SelectionShots : testing::Test {
    Game game{{.draws = true}};

    void visit() {
        globals.WHICHPARVOLA = 1;
        goTo(Route::ShopSelection);
        game.advance(2.5s);
    }
};

TEST_F(SelectionShots, selection) {
    visit();
    game.screenshot("selection");
    // Button tags are a base plus a shop index counted from 0, so + 1 is the second shop.
    game.tapButton(kShopActionTag + 1);
    game.advance(1s);
    game.screenshot("selection_locked_message");
    game.drag({900, 400}, {300, 400}, 300ms);
    game.advance(2s);
    game.screenshot("selection_scrolled");
}

TEST_F(SelectionShots, selection_store) {
    visit();
    game.tap("RewardCoinDiamond_1.png");
    game.advance(1.5s);
    game.screenshot("selection_store");
}

TEST_F(SelectionShots, selection_early_unlock) {
    store().setInt(keys::kDiamonds, 120);
    visit();
    game.tapButton(kEarlyUnlockActionTag + 1);
    game.advance(1s);
    game.screenshot("selection_early_unlock");
    game.tap("LS_DaimondPanel.png");
    // Catches the unlock part-way, 1.25s after the tap; the next shot comes 3.25s after it.
    game.advance(1.25s);
    game.screenshot("selection_unlocking");
    game.advance(2s);
    game.screenshot("selection_unlocked");
}

TEST_F(SelectionShots, selection_in_russian) {
    globals.LanguageID = 29;
    visit();
    game.screenshot("selection_in_russian");
    game.tapButton(kEarlyUnlockActionTag);
    game.advance(1s);
    game.screenshot("selection_early_unlock_in_russian");
    globals.LanguageID = kDefaultLanguage;
}

TEST_F(SelectionShots, selection_in_german) {
    globals.LanguageID = 19;
    visit();
    game.screenshot("selection_in_german");
    game.drag({900, 400}, {300, 400}, 300ms);
    game.advance(2s);
    game.screenshot("selection_scrolled_in_german");
    globals.LanguageID = kDefaultLanguage;
}

// Uses TEST and not the fixture because each shop needs a Game of its own, and the fixture holds
// one for the whole test. Indexes 0 and 2 give files ending in _1 and _3.
TEST(Shots, selection_early_unlock_in_german) {
    for (const int shop : {0, 2}) {
        Game game{{.draws = true}};
        globals.LanguageID = 19;
        globals.WHICHPARVOLA = 1;
        goTo(Route::ShopSelection);
        game.advance(2.5s);
        game.tapButton(kEarlyUnlockActionTag + shop);
        game.advance(1s);
        game.screenshot("selection_early_unlock_in_german_" + std::to_string(shop + 1));
    }
    globals.LanguageID = kDefaultLanguage;
}

TEST_F(SelectionShots, selection_all_open) {
    for (const int shop : {0, 1, 2}) store().setBool(keys::shopOpened(shop), true);
    visit();
    // Enters the route a second time with another WHICHPARVOLA, after visit() has shown it with 1.
    globals.WHICHPARVOLA = 3;
    goTo(Route::ShopSelection);
    game.advance(2.5s);
    game.screenshot("selection_all_open");
}

}  // namespace
}  // namespace parvola
