/*
 * Opens the popup that names the currency a player lacks and follows its ways out, through the
 * store button or the close button. The fixture's `isOpen` and `popup` speak of the store, so this
 * popup is looked up with `popupOf` or by its pictures.
 */
#include "wallet/insufficient_gems.h"

#include "wallet/store_fixture.h"

namespace parvola {
namespace {

using NotEnough = StoreOnALevel;

constexpr int kPopupZ = 300;

struct Lack {
    Wallet which;
    const char* popup;
    const char* storeButton;
    const char* title;
};

constexpr std::array kLacks{
    Lack{Wallet::Coins, "IG_popup_Coin.png", "IG_StoreBtn_Coin.png", "Insufficient Coins"},
    Lack{Wallet::Diamonds, "IG_popup_Diamond.png", "IG_StoreBtn_Diamond.png", "Insufficient Gems"},
    Lack{Wallet::Tools, "IG_popup_Tool.png", "IG_StoreBtn_Tool.png", "Insufficient Tools"},
};

TEST_F(NotEnough, SaysWhatIsMissingAndOpensTheStoreOnItsSection) {
    for (const auto& [which, popup, storeButton, title] : kLacks) {
        // Removes the store left by the pass before, so the lookups find only this pass's nodes.
        shop.layer().removeChildren();
        openNotEnough(shop.layer(), kPopupZ, which);
        game.advance(1.2s);
        EXPECT_TRUE(game.shows(popup) && game.showsText(title)) << title;

        game.tap(storeButton);
        game.advance(600ms);
        EXPECT_FALSE(game.shows(popup)) << title;
        EXPECT_EQ(popupOf<InsufficientGems>(), nullptr) << title;
        ASSERT_TRUE(isOpen()) << title;
        // The loop's binding `popup` hides the fixture's method of that name, hence `this->`. The
        // store must lie one above the popup, at 301.
        EXPECT_EQ(this->popup().z(), kPopupZ + 1);
        game.advance(1s);
        EXPECT_TRUE(game.shows(kCardPictures.at(static_cast<int>(which)))) << title;
    }
}

TEST_F(NotEnough, NamingNoLackSaysTheCoinsAreLacking) {
    // `openNotEnough` takes a wallet, so the case with no lack named has to build the popup
    // directly.
    shop.layer().add<InsufficientGems>({.z = kPopupZ}).Create_PlayArea_With(false, false, false);
    game.advance(1.2s);
    EXPECT_TRUE(game.shows("IG_popup_Coin.png") && game.showsText("Insufficient Coins"));
}

TEST_F(NotEnough, IgnoresTheStoreButtonWhileItComesAndTheBackKeyAlways) {
    openNotEnough(shop.layer(), kPopupZ, Wallet::Tools);
    game.advance(600ms);
    // At 600 ms the popup is still coming in. The tap must be dropped, not kept for later: the
    // store is still closed at the end.
    game.tap("IG_StoreBtn_Tool.png");
    game.advance(1s);
    game.key(kBackKey);
    game.advance(1s);
    EXPECT_FALSE(isOpen());
    EXPECT_TRUE(game.shows("IG_popup_Tool.png"));
}

TEST_F(NotEnough, ClosesWithoutTheStore) {
    openNotEnough(shop.layer(), kPopupZ, Wallet::Diamonds);
    game.advance(1.2s);
    game.tap("CWF_close-button.png");
    game.advance(1s);
    EXPECT_FALSE(game.shows("IG_popup_Diamond.png"));
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(shop.touches(), 0);
}

}  // namespace
}  // namespace parvola
