#pragma once

#include "engine/scene/node.h"

namespace parvola {

/// Reports a screen to analytics and clears the host's promotions away. Every screen does it as it is built.
void announceScreen(const std::string& analyticsName);

/// The frame of every screen and popup: a touch listener, a back key that comes alive after a second, an input gate
/// and an opening. A subclass builds its widgets in its constructor and overrides the handlers that it needs.
/// Touch points are in window coordinates, as `Node::contains` takes them.
class Screen : public Layer {
public:
    void EnableTouch() { touchEnabled_ = true; }
    void DisableTouch() { touchEnabled_ = false; }
    void EnableKeyBack() { keyBackEnabled_ = true; }
    void DisableKeyBack() { keyBackEnabled_ = false; }
    /// Both of the above off, for a screen that is on its way out.
    void disableInput();
    /// Ignores touches for a while: by keeping the input gate busy, or without one by switching them off.
    void Touch_Method(Seconds duration);

    /// A swallowing screen keeps every touch and key from the screens below, even while it ignores them itself.
    void setSwallowing(bool swallows) { touches_.swallows = swallows; }

protected:
    /// `Start_Vocal` runs after `openingDelay`; without one, in the first frame.
    explicit Screen(Seconds openingDelay = 0s);

    /// Touches are ignored while this node, which must live as long as the screen, runs an action.
    void setInputGate(Node& gate) { gate_ = &gate; }

    /// The opening animation and its sound.
    virtual void Start_Vocal() {}
    /// Returns whether to follow the touch to its end.
    virtual bool onTouchBegan(Vec2 /*at*/) { return true; }
    virtual void onTouchMoved(Vec2 /*at*/) {}
    virtual void onTouchEnded(Vec2 /*at*/) {}
    virtual void onKeyBack() {}

private:
    bool beginTouch(Vec2 at);
    bool releaseKey(int keyCode);
    bool followsTouch() const { return touchEnabled_ && following_; }

    TouchListener& touches_;
    Node* gate_ = nullptr;
    bool touchEnabled_ = true;
    bool keyBackEnabled_ = false;
    bool following_ = false;
};

}  // namespace parvola
