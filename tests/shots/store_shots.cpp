/*
 * Photographs the store and the not-enough popup for the three wallets, and the store opened from
 * the fail popup. The tests build a StoreShot, open something on its shop's layer, let game time
 * pass and take the picture.
 */
#include "bridge/natives.h"
#include "kit/popups.h"
#include "levelflow/fail_popup.h"
#include "state/globals.h"
#include "state/level_result.h"
#include "support/game.h"
#include "support/stand_in_shop.h"

namespace parvola {
namespace {

struct StoreShot {
    Game game{{.draws = true}};
    // Built from the game's scene, so it has to be declared after the game.
    StandInShop shop{game.scene(), 1, true};
};

TEST(Shots, store) {
    for (const Wallet section : {Wallet::Coins, Wallet::Diamonds, Wallet::Tools}) {
        StoreShot shot;
        openStore(shot.shop.layer(), 100, section);
        shot.game.advance(1.5s);
        // The name is picked by the enum's number, so the three must stand in Wallet's order.
        shot.game.screenshot(std::array{"store_coins", "store_diamonds", "store_tools"}.at(static_cast<int>(section)));
    }
}

TEST(Shots, store_cool_down) {
    StoreShot shot;
    openStore(shot.shop.layer(), 100, Wallet::Coins);
    shot.game.advance(1.5s);
    shot.game.tap("MS_PopUp2.png");
    shot.game.advance(1.1s);
    natives::getReward();
    shot.game.advance(250ms);
    shot.game.screenshot("store_reward_flight");
    shot.game.advance(12s);
    shot.game.screenshot("store_cool_down");
}

TEST(Shots, not_enough) {
    for (const Wallet lack : {Wallet::Coins, Wallet::Diamonds, Wallet::Tools}) {
        StoreShot shot;
        openNotEnough(shot.shop.layer(), 300, lack);
        shot.game.advance(1.5s);
        shot.game.screenshot(
            std::array{"not_enough_coins", "not_enough_gems", "not_enough_tools"}.at(static_cast<int>(lack)));
    }
}

TEST(Shots, store_over_the_fail_popup) {
    StoreShot shot;
    globals.whichLevel = 7;
    // Six of ten customers served leaves the level four short of its target.
    setCurLevel_TargetCustomer(10);
    setCurLevel_ServedCustomer(6);
    shot.shop.add<FailPopup>(kResultPopupTag);
    shot.game.advance(2s);
    shot.game.tap("RewardCoinDiamond_PlusBtn.png");
    shot.game.advance(1.5s);
    shot.game.screenshot("store_over_fail");
}

}  // namespace
}  // namespace parvola
