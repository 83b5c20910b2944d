#pragma once

#include <array>
#include <optional>

#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "kit/popups.h"
#include "kit/sounds.h"

namespace parvola {

/// Where a wallet bar stands on its screen, where the store it opens goes, and how a cell answers a tap.
struct WalletBarPlace {
    float firstX = 330;  ///< of the coins' cell; the others follow 200 apart
    float y = 745;
    int storeZ = 100;
    /// The store opens on this node; without one, on the node that holds the cells.
    Node* storeParent = nullptr;
    void (*tapSound)() = TapSound;
    /// The amounts' type size before they shrink into their box, and where the box hangs from its point.
    float amountSize = 50;
    Vec2 amountAnchor{0.5f, 0.5f};
};

/// The coins, diamonds and tools across the top of a screen, refreshed every frame, so that every credit shows at
/// once; a tap on a cell opens the store on its section.
class WalletBar {
public:
    /// `gate` is the screen's input gate, which carries the opening of the store.
    WalletBar(Node& screen, Node& gate, WalletBarPlace place = {});

    void refresh();
    /// A cell or its plus button opens the store on its section, over the popup, while all input is off for a
    /// moment; returns whether one was hit.
    bool tap(Vec2 at);
    /// The cell under a point, which names the store's section to open.
    /// Where coins that are paid to the wallet fly, in the screen's space.
    Vec2 coinTarget() const { return coinTarget_; }
    /// A cell: 0 coins, 1 diamonds, 2 tools.
    const Sprite& panel(int cell) const { return cells_.at(cell).panel; }
    const Label& amount(int cell) const { return cells_.at(cell).amount; }

private:
    struct Cell {
        Sprite& panel;
        Sprite& plus;
        Label& amount;
    };

    static Cell makeCell(Node& screen, int index, const WalletBarPlace& place);

    Node& gate_;
    Node& storeParent_;
    int storeZ_;
    void (*tapSound_)();
    Vec2 coinTarget_;
    std::array<Cell, 3> cells_;
};

}  // namespace parvola
