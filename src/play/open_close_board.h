#pragma once

#include "engine/widgets/label.h"
#include "engine/widgets/particle_system.h"
#include "engine/widgets/sprite.h"
#include "play/shop_floor.h"

namespace parvola {

/// The sign that hangs over the shop. It drops in reading "Close", flips to "Open" and only then lets the shop
/// start; when the time is up it drops again and flips back. Until the shop opens it takes every touch.
class ShopOpenClose : public Layer {
public:
    /// Opens the shop by itself a moment after it is built.
    explicit ShopOpenClose(ShopFloor& shop);

    /// Whether the next `StartView` opens the shop or closes it.
    void setOpening(bool opening) { opening_ = opening; }
    void StartView();

    Sprite& board() const { return board_; }

private:
    /// Drops the sign by `drop`, turns it from one text to the other and raises it by 150.
    void flip(const char* shown, const char* turnedTo, float drop, std::function<void()> then);

    ShopFloor& shop_;
    Sprite& board_;
    Label& label_;
    ParticleSystem& sparkle_;
    TouchListener& touches_;
    bool opening_ = true;
};

}  // namespace parvola
