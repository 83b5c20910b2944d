#include "levelflow/result_popup.h"
#include "play/top_panel.h"
#include "state/globals.h"
#include "support/drawn_box.h"
#include "support/shop_player.h"

namespace parvola {
namespace {

const Sprite* findSprite(Node& root, const std::string& picture) {
    const Sprite* found = nullptr;
    root.walk([&](Node& node) {
        const auto* sprite = dynamic_cast<const Sprite*>(&node);
        if (!found && sprite && sprite->isShown() && sprite->picture().name == picture) found = sprite;
    });
    return found;
}

TEST(ResultPopups, HideTheLevelsTopPanelUnderTheWalletShelfInEveryShop) {
    for (const int shopNumber : {1, 2, 3, 4}) {
        for (const bool won : {true, false}) {
            Game game{{.shop = shopNumber, .level = 2}};
            auto& shop = shopOf<ShopScene>(game);
            playOutTheLevel(game, shop, won ? 100.0f : 0.0f);
            ASSERT_NE(shop.childWithTag(kResultPopupTag), nullptr) << shopNumber;

            const Sprite* panel = findSprite(shop.topPanel(), "PA_TopPanel_BG.png");
            const Sprite* shelf = findSprite(*shop.childWithTag(kResultPopupTag), "Result_WalletShelf.png");
            ASSERT_NE(panel, nullptr);
            ASSERT_NE(shelf, nullptr) << "shop " << shopNumber << (won ? ", won" : ", lost");
            const Rect hidden = drawnInWindow(*panel);
            const Rect cover = drawnInWindow(*shelf);
            EXPECT_LE(cover.origin.x, hidden.origin.x) << shopNumber;
            EXPECT_GE(cover.right(), hidden.right()) << shopNumber;
            EXPECT_LE(cover.origin.y, hidden.origin.y) << "shop " << shopNumber << ": the panel shows below the shelf";
        }
    }
}

}  // namespace
}  // namespace parvola
