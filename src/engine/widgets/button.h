#pragma once

#include "engine/widgets/sprite.h"

namespace parvola {

class ScrollView;

struct ButtonPictures {
    std::string normal;
    std::string pressed;   ///< without one, the normal picture
    std::string disabled;  ///< without one, the normal picture greyed
};

/// Acts when a press on it is released inside. Only the topmost button takes a press.
class Button : public Sprite {
public:
    using Callback = std::function<void(Button&)>;

    explicit Button(ButtonPictures pictures, Callback onRelease = {}, int actionTag = 0);

    /// Tells buttons with one callback apart, and leaves the node's tag free.
    int actionTag() const { return actionTag_; }

    bool isEnabled() const { return enabled_; }
    /// A disabled button looks it and takes no touch.
    void setEnabled(bool enabled);
    /// Switches only the touches and leaves the look.
    void setTouchEnabled(bool enabled);
    void setPictures(ButtonPictures pictures);

private:
    bool press(Vec2 at);
    void drag(Vec2 at);
    void release(Vec2 at);
    void cancel();
    void setPressed(bool pressed);
    bool isHit(Vec2 at) const;
    ScrollView* scrollView() const;
    void refresh();

    ButtonPictures pictures_;
    Callback onRelease_;
    int actionTag_;
    bool enabled_ = true;
    bool touchEnabled_ = true;
    bool armed_ = false;  ///< a press is held, and has been neither cancelled nor turned into a scroll
    bool pressed_ = false;
};

}  // namespace parvola
