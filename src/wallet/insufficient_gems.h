#pragma once

#include <optional>

#include "engine/widgets/sprite.h"
#include "kit/popup.h"
#include "kit/popups.h"

namespace parvola {

/// Says that the wallet lacks coins, gems or tools for a purchase, and offers the store on that section.
class InsufficientGems : public Popup {
public:
    InsufficientGems();

    /// Builds the popup for the first of the three that is true. With none, it is the coins' popup.
    void Create_PlayArea_With(bool coins, bool gems, bool tools);

private:
    void onTap(Vec2 at) override;
    void goToStore();

    std::optional<Wallet> kind_;
    Sprite* storeButton_ = nullptr;
};

}  // namespace parvola
