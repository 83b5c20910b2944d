/*
 * Exercises the popup that an overlay icon opens for a shop item, mostly with a second ice cream
 * flavour in shop 4. The tests tap the icon, wait for the popup and then pay with coins, watch a
 * video or close it. An unlock has to show in several places at once: the stored marks, the shop's
 * config, the tub and its lock, the icon and the achievement count. Counts are compared with
 * values read beforehand, so earlier progress does not matter.
 */
#include "upgrades/upgrade_popup.h"

#include <algorithm>

#include "bridge/host_state.h"
#include "bridge/natives.h"
#include "engine/scene/input.h"
#include "engine/services/store.h"
#include "kit/popups.h"
#include "state/balances.h"
#include "state/globals.h"
#include "state/keys.h"
#include "support/hub_road.h"
#include "support/shop_player.h"
#include "upgrades/overlay_access.h"

namespace parvola {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kSecondFlavour = 4;  // for sale on level 5, in the second tub
constexpr int kFlavourRow = 5;     // "Unlock all the ice cream flavours"

/// Shop 4 on level 5, with the icon of the flavours tapped and its popup in.
struct FlavourForSale : testing::Test {
    Game game{{.shop = 4, .level = 5}};
    Parvola_4& shop = shopOf(game);
    // Members are built in the order written: the game first, then the shop found in it, then this
    // count, which is thus read before any test buys.
    const int rowBefore = store().getInt(keys::achievementCount(4, kFlavourRow));

    const RecordedPopups popups;

    // The opacity is checked before the tap, because the icon has to be for sale for the tests
    // that follow. A missing popup throws, so callers can use the reference unchecked.
    UpgradePopup& open() {
        Sprite& icon = iconOf(shop, kSecondFlavour);
        EXPECT_EQ(icon.opacity(), 253) << "for sale";
        game.tap(icon);
        game.advance(1.1s);
        auto* popup = popupOf<UpgradePopup>(shop);
        if (!popup) throw std::logic_error("the icon opened no popup");
        return *popup;
    }
    void tapLabel(UpgradePopup& popup, const std::string& text) { game.tap(*labelWith(popup, text)); }

    // Holds for both ways of unlocking, by coins and by video. It reads the shop without advancing
    // time, so every effect must be in place when it is called.
    void expectUnlockedOnce() {
        EXPECT_EQ(store().getInt(keys::Upgrade{4, kSecondFlavour}.owned()), 1);
        EXPECT_EQ(store().getInt(keys::Upgrade{4, kSecondFlavour}.bought()), 1);
        EXPECT_EQ(Parvola_4_Config.GetUnlockedItemLevel(kSecondFlavour), 0);
        // Tubs count from 0, so index 1 is the second tub.
        EXPECT_TRUE(shop.tub(1).tub->isVisible()) << "usable in the shop at once";
        EXPECT_FALSE(shop.tub(1).lock->isVisible());
        // An icon with nothing more to sell is parked far outside the screen, so its position
        // tells that it is done.
        EXPECT_EQ(iconOf(shop, kSecondFlavour).position(), (Vec2{100000, 100000}));
        // Runs the shop's unlock check once more. If that counted the item again, the row would
        // read `rowBefore + 2`.
        shop.CheckItemUnlocked();
        EXPECT_EQ(store().getInt(keys::achievementCount(4, kFlavourRow)), rowBefore + 1) << "counted once";
    }
};

TEST_F(FlavourForSale, BuyingWithEnoughCoinsUnlocksTheItemAtOnce) {
    UpgradePopup& popup = open();
    ASSERT_TRUE(popup.isForSale());
    EXPECT_EQ(popup.price(), store().getInt(keys::Upgrade{4, kSecondFlavour}.price()));
    EXPECT_TRUE(labelWith(popup, std::to_string(popup.price())));
    EXPECT_TRUE(labelWith(popup, "Upgrade To Another Ice Cream Flavour For More Coins."));
    EXPECT_TRUE(spriteWith(popup, "us4_cream_1.png")) << "the item's own picture";

    // Brings the balance to exactly the price: at a price of 500 with 120 held, it adds 380.
    INCCoin(popup.price() - getCoin());
    const Handle<UpgradePopup> handle = handleOf(popup);
    tapLabel(popup, "BUY");
    EXPECT_EQ(getCoin(), 0) << "a price equal to the balance buys";
    expectUnlockedOnce();
    EXPECT_THAT(popups.notEnough, IsEmpty());

    game.advance(2.1s);
    EXPECT_TRUE(handle.expired());
    EXPECT_TRUE(input().isEnabled()) << "input comes back as the popup goes";
}

TEST_F(FlavourForSale, TooFewCoinsOpenTheNotEnoughPopupAndSellNothing) {
    UpgradePopup& popup = open();
    // Leaves the balance one coin short, the closest case that must be refused.
    INCCoin(popup.price() - 1 - getCoin());
    tapLabel(popup, "BUY");
    // The layer of the popup's content, which holds BUY.
    const Node* content = labelWith(popup, "BUY");
    while (content->parent() != &popup) content = content->parent();
    // The loop stopped at the popup's direct child, so the recorded parent must be that whole
    // layer and not the popup itself.
    EXPECT_THAT(popups.notEnough, ElementsAre(OpenedPopup{100, Wallet::Coins, content})) << "on top of the content";
    EXPECT_EQ(getCoin(), popup.price() - 1);
    EXPECT_EQ(store().getInt(keys::Upgrade{4, kSecondFlavour}.owned()), 0);
    EXPECT_TRUE(shop.tub(1).lock->isVisible());
}

TEST_F(FlavourForSale, BuySellsNothingThatTheShopHoldsNoLockFor) {
    UpgradePopup& popup = open();
    // With the full price in hand, the missing lock is the only reason left for BUY to refuse.
    INCCoin(popup.price() - getCoin());
    // Drops the whole group that contains the flavour's lock. The handles do not keep their
    // sprites alive, so each is locked and tested before its tag is read.
    std::erase_if(globals.UnlockItems, [](const auto& group) {
        return std::ranges::any_of(group, [](const Handle<Sprite>& handle) {
            const auto lock = handle.lock();
            return lock && lock->tag() == kSecondFlavour;
        });
    });
    tapLabel(popup, "BUY");
    EXPECT_EQ(getCoin(), popup.price());
    EXPECT_EQ(store().getInt(keys::Upgrade{4, kSecondFlavour}.owned()), 0);
    EXPECT_THAT(popups.notEnough, IsEmpty());
    // No time has passed since the tap, so a refused purchase must not leave input switched off
    // even briefly.
    EXPECT_TRUE(input().isEnabled());
}

TEST_F(FlavourForSale, AWatchedVideoUnlocksForFreeAndOnlyOnce) {
    UpgradePopup& popup = open();
    const Handle<UpgradePopup> handle = handleOf(popup);
    const int coins = getCoin();
    tapLabel(popup, "Watch Ad to unlock for free");
    EXPECT_EQ(game.host.requests.back(), HostRequest::ShowVideoAd);
    EXPECT_EQ(store().getString(keys::kPendingReward), keys::kItemVideo);
    game.advance(1s);
    EXPECT_EQ(store().getInt(keys::Upgrade{4, kSecondFlavour}.owned()), 0) << "no video, no item";

    // Raises `kItemVideo`, the key stored as pending above. The popup finds it on the next frame,
    // unlocks the item and clears it.
    natives::getReward();
    game.advance(kFrame);
    expectUnlockedOnce();
    EXPECT_FALSE(store().getBool(keys::kItemVideo)) << "the reward is taken";

    // Neither BUY nor a second reward while it leaves takes anything more.
    tapLabel(popup, "BUY");
    // The leaving popup no longer polls, so this second flag stays up while the coins stay as they
    // were.
    natives::getReward();
    game.advance(kFrame);
    EXPECT_EQ(getCoin(), coins);
    EXPECT_TRUE(store().getBool(keys::kItemVideo)) << "left for the next screen that polls it";
    game.advance(2.1s);
    EXPECT_TRUE(handle.expired());
}

TEST_F(FlavourForSale, AfterCloseItTakesNoTouchAndLeavesInputOn) {
    UpgradePopup& popup = open();
    const Handle<UpgradePopup> handle = handleOf(popup);
    const int coins = getCoin();
    game.tap("Upgrade_popup_close.png");
    // Follows the close tap with no time between, so BUY is still in the tree but must not answer.
    tapLabel(popup, "BUY");
    EXPECT_EQ(getCoin(), coins);
    EXPECT_EQ(store().getInt(keys::Upgrade{4, kSecondFlavour}.owned()), 0);
    game.advance(1.6s);
    EXPECT_TRUE(handle.expired());
    EXPECT_TRUE(input().isEnabled());
    EXPECT_TRUE(game.shows("StartBtn.png"));
}

TEST(UpgradePopupOfALockedItem, ShowsOnlyItsTextAndPicture) {
    // Level 11 is the boundary for the jug: on level 5 the text still promises it, on level 11 it
    // says the jug is unlocked. Neither case offers BUY.
    for (const auto& [level, item, text] : {
             std::tuple{5, 0, "Milk jug will be unlocked at level 11."},
             std::tuple{11, 0, "The Milk Jug Is Unlocked."},
         }) {
        Game game{{.shop = 4, .level = level}};
        Parvola_4& shop = shopOf(game);
        game.tap(iconOf(shop, item));
        game.advance(1.1s);
        auto* popup = popupOf<UpgradePopup>(shop);
        ASSERT_NE(popup, nullptr);
        EXPECT_FALSE(popup->isForSale());
        EXPECT_FALSE(game.shows("upgrade_btn_buy.png"));
        EXPECT_TRUE(labelWith(*popup, text)) << "on level " << level;
        EXPECT_TRUE(spriteWith(*popup, "prv4_milkJug.png"));
    }
}

TEST(UpgradePopupOfAnItemWithTwoRows, CountsBothWhenItIsBought) {
    constexpr int kOrange = 17;  // for sale on shop 2's level 19; it counts the fruits' row and the toppings' row
    Game game{{.shop = 2, .level = 19}};
    auto& shop = shopOf<ShopScene>(game);
    const auto countOf = [](int row) { return store().getInt(keys::achievementCount(2, row)); };
    const int fruits = countOf(5);
    const int toppings = countOf(6);
    game.tap(iconOf(shop, kOrange));
    game.advance(1.1s);
    auto* popup = popupOf<UpgradePopup>(shop);
    ASSERT_NE(popup, nullptr);
    // Adds the full price to whatever is held. That is enough here, since this test does not check
    // the balance.
    INCCoin(popup->price());
    game.tap(*labelWith(*popup, "BUY"));
    EXPECT_EQ(Parvola_2_Config.GetUnlockedItemLevel(kOrange), 0);
    EXPECT_EQ(countOf(5), fruits + 1);
    EXPECT_EQ(countOf(6), toppings + 1);
}

}  // namespace
}  // namespace parvola
