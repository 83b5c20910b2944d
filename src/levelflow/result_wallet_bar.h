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
    ResultWalletBar(Node& popup, bool inShop4);

    void refresh();
    /// The press feedback of a cell or its plus button; returns whether one was hit. The store is yet to come.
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

    Vec2 coinTarget_;
    std::array<Cell, 3> cells_;
};

}  // namespace parvola
