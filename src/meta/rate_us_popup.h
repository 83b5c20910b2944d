#pragma once

#include "engine/widgets/sprite.h"
#include "kit/screen.h"

namespace parvola {

/// Asks the player to rate the game in the store, or later.
class RateUsPopup final : public Screen {
public:
    RateUsPopup();

    const Sprite& laterButton() const { return no_; }
    const Sprite& rateButton() const { return yes_; }

    /// Offers the prompt on the hub when the shop's playable level has just reached a tenth level, once for each.
    static bool isDue();

private:
    bool onTouchBegan(Vec2 at) override;

    Sprite& gate_;
    Sprite& shade_;
    Layer& content_;
    Sprite& no_;
    Sprite& yes_;
};

}  // namespace parvola
