#include "wallet/wallet_bar.h"

#include "engine/scene/input.h"
#include "kit/popups.h"
#include "levelflow/fail_popup.h"
#include "levelflow/success_popup.h"
#include "support/game.h"
#include "support/stand_in_shop.h"
#include "wallet/main_shop.h"

namespace parvola {
namespace {

// Indexed by the cell of a case, so cell 1 expects MS_Diamond_5.png on the opened store.
constexpr std::array kCardPictures{"MS_Coin5.png", "MS_Diamond_5.png", "MS_StoreObject_5.png"};

struct WalletBars : testing::Test {
    Game game;
    StandInShop shop{game.scene()};

    // Counts direct children only, and also asserts the z and tag of each store it finds.
    static int storesOn(const Node& popup) {
        int stores = 0;
        for (const auto& child : popup.children()) {
            if (dynamic_cast<const MainShop*>(child.get())) {
                ++stores;
                EXPECT_EQ(std::pair(child->z(), child->tag()), std::pair(100, kStoreTag));
            }
        }
        return stores;
    }
};

TEST_F(WalletBars, OpenTheStoreOnTheSectionOfTheCellOrItsPlus) {
    struct Case {
        int cell;
        bool onPlus;
    };
    for (const auto& [cell, onPlus] : {Case{0, false}, Case{1, true}, Case{2, false}, Case{2, true}}) {
        // The popup and store of the previous case must go first, or a picture they still show
        // could satisfy game.shows below.
        shop.layer().removeChildren();
        auto& popup = shop.add<FailPopup>(kResultPopupTag);
        game.advance(1s);
        std::vector<Sprite*> panels;
        popup.walk([&panels](Node& node) {
            auto* sprite = dynamic_cast<Sprite*>(&node);
            if (sprite && sprite->picture().name == "RewardCoinPanel.png") panels.push_back(sprite);
        });
        ASSERT_EQ(panels.size(), 3U);
        Sprite& panel = *panels.at(cell);
        game.speaker.effects.clear();
        game.tap(onPlus ? static_cast<const Node&>(*panel.children().at(1)) : panel);
        EXPECT_THAT(game.speaker.effects, testing::ElementsAre("Other button.mp3")) << "the result popups' own tap";
        EXPECT_FALSE(input().isEnabled());

        game.advance(150ms);
        EXPECT_EQ(storesOn(popup), 1);
        // A tap while input is off must change nothing: the count of stores below stays at one.
        game.tap(Vec2{100, 100});
        game.advance(700ms);
        EXPECT_FALSE(input().isEnabled());
        game.advance(100ms);
        EXPECT_TRUE(input().isEnabled());
        EXPECT_EQ(storesOn(popup), 1);
        EXPECT_TRUE(game.shows(kCardPictures.at(cell))) << cell;
    }
}

TEST_F(WalletBars, OpenTheStoreOnTheSuccessPopupToo) {
    auto& popup = shop.add<SuccessPopup>(kResultPopupTag);
    popup.Create_PlayArea();
    popup.DisplayStar(100);
    game.advance(1s);
    game.speaker.effects.clear();
    game.tap("RewardCoinDiamond_PlusBtn.png");
    EXPECT_THAT(game.speaker.effects, testing::ElementsAre("Other button.mp3"));
    game.advance(1s);
    EXPECT_EQ(storesOn(popup), 1);
    EXPECT_TRUE(input().isEnabled());
}

}  // namespace
}  // namespace parvola
