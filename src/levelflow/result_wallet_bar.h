#pragma once

#include <array>
#include <optional>

#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "kit/popups.h"

namespace parvola {

/// The coins, diamonds and tools across the top of a result popup, refreshed every frame, so that every credit shows
/// at once. It stands on the popup itself and takes no part in the popup's opening.
class ResultWalletBar {
public:
    /// Shop 4 squeezes its scene so that the top of the window would cut the bar off; there it stands lower.
    /// `gate` is the popup's input gate, which carries the opening of the store.
    ResultWalletBar(Node& popup, Node& gate, bool inShop4);

    void refresh();
    /// A cell or its plus button opens the store on its section, over the popup, while all input is off for a
    /// moment; returns whether one was hit.
    bool tap(Vec2 at);
    /// The cell under a point, which names the store's section to open.
    std::optional<Wallet> cellAt(Vec2 at) const;
    /// Where coins that are paid to the wallet fly, in the popup's space.
    Vec2 coinTarget() const { return coinTarget_; }

private:
    struct Cell {
        Sprite& panel;
        Sprite& plus;
        Label& amount;
    };

    static Cell makeCell(Node& popup, int index, float y);

    Node& popup_;
    Node& gate_;
    Vec2 coinTarget_;
    std::array<Cell, 3> cells_;
};

}  // namespace parvola
