/*
 * Plays shop 4 before its level opens and checks the popup that sells music and time boosts for
 * diamonds. A test opens the popup through a button of the overlay, taps in it and then reads the
 * balance, the stored stock and the stock shown on the button. Time moves only through
 * `game.advance`, so a tap made without it lands while the popup is still in the tree, even if it
 * is already leaving.
 */
#include "upgrades/music_and_timer.h"

#include "engine/services/store.h"
#include "kit/popups.h"
#include "state/balances.h"
#include "state/keys.h"
#include "support/hub_road.h"
#include "upgrades/overlay_access.h"

namespace parvola {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Boost {
    const char* button;
    const char* key;
    const char* title;
};
constexpr Boost kMusic{"shop_1_music_powerup_btn.png", keys::kMusicBoosts, "JUKEBOX"};
constexpr Boost kTime{"shop_1_time_powerup_btn.png", keys::kTimeBoosts, "EXTRA HOUR"};

/// Shop 4 on level 5, before the level opens.
struct BoostStock : testing::Test {
    Game game{{.shop = 4, .level = 5}};
    Parvola_4& shop = shopOf(game);

    const RecordedPopups popups;

    // A missing popup throws, which ends the test before anything uses the reference. A wrong
    // title only records a failure and the test goes on.
    MusicAndTimer& open(const Boost& boost) {
        game.tap(boost.button);
        game.advance(1.1s);
        auto* popup = popupOf<MusicAndTimer>(shop);
        if (!popup) throw std::logic_error("the boost button opened no popup");
        EXPECT_TRUE(labelWith(*popup, boost.title));
        return *popup;
    }
    /// The stock that the overlay shows on a boost button, if it shows one.
    std::string shownStock(const Boost& boost) {
        // Only direct children of the button are searched and the first visible label wins, so a
        // hidden label and a missing one both read as "hidden".
        const Sprite* button = spriteWith(overlayOf(shop), boost.button);
        for (const auto& child : button->children()) {
            if (auto* label = dynamic_cast<Label*>(child.get()); label && label->isVisible()) return label->text();
        }
        return "hidden";
    }
};

TEST_F(BoostStock, FiftyDiamondsBuyFiveOfTheBoostThatWasTapped) {
    for (const auto& [boost, other] : {std::pair{kMusic, kTime}, std::pair{kTime, kMusic}}) {
        // Adding the difference gives exactly 50 whatever was held: 20 gets 30 more, 80 gets -30.
        INCDiamond(50 - getDiamond());
        MusicAndTimer& popup = open(boost);
        // The handle is taken while the popup lives. Once it has gone, `popup` dangles and only
        // the handle may be asked.
        const Handle<MusicAndTimer> handle = handleOf(popup);
        game.tap(*labelWith(popup, "BUY"));
        EXPECT_EQ(getDiamond(), 0);
        EXPECT_EQ(store().getInt(boost.key), 5);
        EXPECT_EQ(shownStock(boost), "5");
        // The second pass buys time after music was bought in the first, so the other stock is 0
        // and then 5.
        EXPECT_EQ(store().getInt(other.key), boost.key == kMusic.key ? 0 : 5) << "the other is untouched";
        game.advance(1.6s);
        EXPECT_TRUE(handle.expired());
    }
    EXPECT_THAT(popups.notEnough, IsEmpty());

    for (const char* panelButton : {"PA_TopPanel_MusicBG.png", "PA_TopPanel_ClockBG.png"}) {
        EXPECT_FALSE(labelWith(*spriteWith(shop.topPanel(), panelButton), "5")) << "until the level starts";
    }
    game.tap("StartBtn.png");
    for (const char* panelButton : {"PA_TopPanel_MusicBG.png", "PA_TopPanel_ClockBG.png"}) {
        EXPECT_TRUE(labelWith(*spriteWith(shop.topPanel(), panelButton), "5")) << panelButton;
    }
}

TEST_F(BoostStock, FortyNineDiamondsOpenTheNotEnoughPopupAndBuyNothing) {
    INCDiamond(49 - getDiamond());
    MusicAndTimer& popup = open(kMusic);
    game.tap(*labelWith(popup, "BUY"));
    EXPECT_THAT(popups.notEnough, ElementsAre(OpenedPopup{51, Wallet::Diamonds, &popup}));
    EXPECT_EQ(getDiamond(), 49);
    EXPECT_EQ(store().getInt(kMusic.key), 0);
    EXPECT_EQ(shownStock(kMusic), "hidden");
    game.advance(3s);
    EXPECT_EQ(popupOf<MusicAndTimer>(shop), &popup) << "it stays open";
}

TEST_F(BoostStock, SwallowsTouchesAndKeepsItsBoostUntilItIsGone) {
    // 100 diamonds would pay for two purchases, so a lack of diamonds cannot be what stops a
    // second one.
    INCDiamond(100 - getDiamond());
    MusicAndTimer& popup = open(kMusic);
    const Handle<MusicAndTimer> handle = handleOf(popup);
    game.tap(*labelWith(popup, "BUY"));
    // While it ignores its own touches, the time button beneath must not open a second popup or change the boost.
    game.tap(*spriteWith(overlayOf(shop), kTime.button));
    game.tap("StartBtn.png");
    // No time has passed since BUY, so the popup still exists and may be read directly.
    EXPECT_TRUE(popup.sellsMusic());
    EXPECT_TRUE(game.shows("StartBtn.png")) << "the overlay got no touch";
    game.advance(1.6s);
    EXPECT_TRUE(handle.expired());
    EXPECT_EQ(popupOf<MusicAndTimer>(shop), nullptr);
    EXPECT_EQ(store().getInt(kMusic.key), 5);
    EXPECT_EQ(store().getInt(kTime.key), 0);
}

TEST_F(BoostStock, CloseSpendsNothing) {
    const int diamonds = getDiamond();
    MusicAndTimer& popup = open(kTime);
    const Handle<MusicAndTimer> handle = handleOf(popup);
    game.tap("Upgrade_popup_close.png");
    game.tap(*labelWith(popup, "BUY"));
    game.advance(1.1s);
    EXPECT_TRUE(handle.expired());
    EXPECT_EQ(getDiamond(), diamonds);
    EXPECT_EQ(store().getInt(kTime.key), 0);
}

}  // namespace
}  // namespace parvola
