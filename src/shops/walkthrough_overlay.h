#pragma once

#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "play/hint_hand.h"
#include "shops/shop_look.h"

namespace parvola {

/// How a walkthrough step brings the spotlight to its station.
enum class HintStep {
    First = 1,  ///< the dark closes in around the station
    Next = 2,   ///< the spotlight glides over and the panel drops a new text
    Wait = 5,   ///< the spotlight glides over and the text changes at once
};

/// The tutorial's dimmed screen with a spotlight on the station to use next and an instruction panel above.
class WalkthroughOverlay {
public:
    WalkthroughOverlay(Node& shopLayer, const OverlayLook& look, HintAnimation& hints);

    /// Points at a place of the shop layer. With `blink` the hand blinks in the spotlight.
    void show(Vec2 target, HintStep step, const std::string& text, bool blink);
    void hide();
    /// Touches wait while the spotlight (and in some shops the panel) is on its way.
    bool isMoving() const;
    Sprite& spotlight() const { return spotlight_; }

private:
    void pointTheHand(bool blink);

    OverlayLook look_;
    HintAnimation& hints_;
    Sprite& panel_;
    Label& text_;
    Sprite& spotlight_;
    Sprite& ring_;
    Node& dimmer_;
};

}  // namespace parvola
