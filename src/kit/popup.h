#pragma once

#include "engine/widgets/sprite.h"
#include "kit/screen.h"

namespace parvola {

/// How a popup comes in. The defaults are the standard form.
struct Opening {
    Seconds dimmerFade = 700ms;
    Seconds contentDelay = 500ms;
    Seconds contentGrowth = 500ms;
    Vec2 contentAnchor{0.5f, 0.5f};
    float contentScale = 1;
    /// Every child of the content whose tag is not 0 makes one hop.
    bool childrenHop = false;
    /// The popup sound as the content comes; a popup with a sound of its own goes without.
    bool withSound = true;
};

/// A screen over a dimmer, which is its input gate. It swallows all input until it has removed itself.
class Popup : public Screen {
protected:
    /// A popup without a name, such as a message, is no screen of its own to analytics.
    explicit Popup(const std::string& analyticsName, const Opening& opening = {});

    Sprite& dimmer() const { return dimmer_; }
    /// Holds the widgets, and is at scale 0 until the opening.
    Layer& content() const { return content_; }
    Sprite& addCloseButton(Vec2 at);

    /// A touch that passed the gate and missed the close button.
    virtual void onTap(Vec2 /*at*/) {}
    /// What the close button does after its tap feedback. By default: `leave` with the closing sound.
    virtual void close();
    /// The close button's own tap sound; most popups play the interface tap.
    virtual void closeTapSound();
    /// Stops taking input, fades the dimmer and hides the content; then runs `ending` and removes the popup.
    void leave(Action ending);

    void Start_Vocal() override;
    bool onTouchBegan(Vec2 at) override;

private:
    void pressCloseButton();

    Opening opening_;
    Sprite& dimmer_;
    Layer& content_;
    Sprite* closeButton_ = nullptr;
};

}  // namespace parvola
