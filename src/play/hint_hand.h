#pragma once

#include "engine/widgets/sprite.h"

namespace parvola {

/// The pointing hand of the walkthroughs. It blinks on what to tap, or glides from an item to where it goes, until
/// the shop hides it. Points are in the shop scene's space.
class HintAnimation : public Layer {
public:
    HintAnimation();

    /// `count` -1 blinks until `HideHint`.
    void BlinkHint(Vec2 at, Seconds delay, int count);
    void OneWayHintAnimation(Seconds delay, Vec2 from, Vec2 to, int count, Seconds glide);
    void HideHint();

    /// The shops turn it to point from another side.
    Sprite& hand() const { return hand_; }

private:
    Sprite& hand_;
};

}  // namespace parvola
