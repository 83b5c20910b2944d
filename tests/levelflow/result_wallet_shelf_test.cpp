#include <fmt/core.h>

#include <algorithm>
#include <vector>

#include "levelflow/fail_popup.h"
#include "levelflow/result_popup.h"
#include "levelflow/success_popup.h"
#include "play/top_panel.h"
#include "state/globals.h"
#include "support/drawn_box.h"
#include "support/shop_player.h"
#include "support/stand_in_shop.h"

namespace parvola {
namespace {

// Gives the first visible match in walking order, or null. The walk goes on after a match, so
// `found` is tested to keep later ones from replacing it. The sprite still belongs to the tree and
// must not outlive it in use.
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
            // The last argument decides the outcome: 100 wins the level, 0 loses it.
            playOutTheLevel(game, shop, won ? 100.0f : 0.0f);
            // An ASSERT, because the popup is dereferenced a few lines down.
            ASSERT_NE(shop.childWithTag(kResultPopupTag), nullptr) << shopNumber;

            const Sprite* panel = findSprite(shop.topPanel(), "PA_TopPanel_BG.png");
            const Sprite* shelf = findSprite(*shop.childWithTag(kResultPopupTag), "Result_WalletShelf.png");
            ASSERT_NE(panel, nullptr);
            ASSERT_NE(shelf, nullptr) << "shop " << shopNumber << (won ? ", won" : ", lost");
            const Rect hidden = drawnInWindow(*panel);
            const Rect cover = drawnInWindow(*shelf);
            EXPECT_LE(cover.origin.x, hidden.origin.x) << shopNumber;
            EXPECT_GE(cover.right(), hidden.right()) << shopNumber;
            // origin.y is the lower edge, as y grows upwards. Left, right and lower edge are
            // compared; how far the shelf reaches up does not matter here.
            EXPECT_LE(cover.origin.y, hidden.origin.y) << "shop " << shopNumber << ": the panel shows below the shelf";
        }
    }
}

// The shelf is drawn in pieces: a gap between two lengths of stitches, or one laid over another, would show.
TEST(ResultPopups, LayTheWalletShelfsStitchesEndToEndAlongTheWholeShelf) {
    for (const int shopNumber : {1, 4}) {
        for (const bool won : {true, false}) {
            Game game;
            const StandInShop shop{game.scene(), shopNumber};
            // The casts give both branches the common type Node&, which the conditional needs.
            Node& popup = won ? static_cast<Node&>(shop.add<SuccessPopup>(kResultPopupTag))
                              : static_cast<Node&>(shop.add<FailPopup>(kResultPopupTag));
            game.advance(1s);

            const Sprite* wafer = findSprite(popup, "Result_WalletShelf.png");
            ASSERT_NE(wafer, nullptr);
            const Rect shelf = wafer->parent()->toWindow()(wafer->boundingBox());
            std::vector<Rect> lengths;
            popup.walk([&](Node& node) {
                const auto* sprite = dynamic_cast<const Sprite*>(&node);
                if (sprite && sprite->picture().name == "Result_WalletShelfStitches.png")
                    lengths.push_back(node.parent()->toWindow()(node.boundingBox()));
            });
            const std::string where = fmt::format("shop {}, {}", shopNumber, won ? "won" : "lost");
            // With fewer than two pieces the loop over neighbours would check nothing and still
            // pass.
            ASSERT_GE(lengths.size(), 2U) << where;
            // The walk gives the pieces in tree order; neighbours can be compared only once they
            // are sorted from left to right.
            std::ranges::sort(lengths, {}, [](const Rect& length) { return length.origin.x; });
            // The outer pieces may stick out beyond the shelf's ends but must not stop short of
            // them.
            EXPECT_LE(lengths.front().origin.x, shelf.origin.x) << where;
            EXPECT_GE(lengths.back().right(), shelf.right()) << where;
            for (std::size_t i = 1; i < lengths.size(); ++i) {
                // The left edge of a piece meets the right edge of the one before within a
                // thousandth, which allows for float rounding.
                EXPECT_NEAR(lengths[i].origin.x, lengths[i - 1].right(), 1e-3f) << where << ", length " << i;
                EXPECT_EQ(lengths[i].origin.y, lengths[0].origin.y) << where << ", length " << i;
            }
            EXPECT_GT(lengths[0].origin.y, shelf.origin.y) << where;
            EXPECT_LT(lengths[0].top(), shelf.top()) << where;
        }
    }
}

}  // namespace
}  // namespace parvola
