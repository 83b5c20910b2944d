/*
 * Follows one touch from press to release and calls the callback if it ends on the button while
 * still armed. `armed_` decides whether the release acts, and `pressed_` only which picture shows.
 * A surrounding scroll view is told of the touch as well and may take it over as a scroll.
 */
#include "engine/widgets/button.h"

#include "engine/video/resources.h"
#include "engine/widgets/scroll_view.h"

namespace parvola {

Button::Button(ButtonPictures pictures, Callback onRelease, int actionTag)
    : pictures_(std::move(pictures)), onRelease_(std::move(onRelease)), actionTag_(actionTag) {
    refresh();
    listenForTouches({.began = [this](Vec2 at) { return press(at); },
                      .moved = [this](Vec2 at) { drag(at); },
                      .ended = [this](Vec2 at) { release(at); },
                      .cancelled = [this] { cancel(); },
                      .wheeled = [](Vec2, float) { return false; },
                      .swallows = true});
}

void Button::setEnabled(bool enabled) {
    enabled_ = enabled;
    armed_ = armed_ && enabled;
    pressed_ = pressed_ && enabled;
    refresh();
}

void Button::setTouchEnabled(bool enabled) {
    touchEnabled_ = enabled;
    // A touch that has become a scroll is no longer armed, so the view keeps it.
    if (!enabled && armed_) cancel();
}

void Button::setPictures(ButtonPictures pictures) {
    pictures_ = std::move(pictures);
    refresh();
}

bool Button::press(Vec2 at) {
    if (!enabled_ || !touchEnabled_ || !isShown() || !isHit(at)) return false;
    armed_ = true;
    setPressed(true);
    // The button swallows the touch, so it is the one to tell the view that it may be a drag.
    if (ScrollView* view = scrollView()) view->grab(at);
    return true;
}

void Button::drag(Vec2 at) {
    // Once the view scrolls, the touch stays disarmed, even if it comes back to the button. Merely
    // sliding off keeps it armed, so sliding back shows it pressed again.
    if (ScrollView* view = scrollView(); view && view->drag(at)) armed_ = false;
    setPressed(armed_ && isHit(at));
}

void Button::release(Vec2 at) {
    // Must be read before `cancel`, which disarms. The callback comes last and so finds the button
    // already released.
    const bool acts = armed_ && isHit(at);
    cancel();
    if (acts && onRelease_) onRelease_(*this);
}

void Button::cancel() {
    armed_ = false;
    setPressed(false);
    if (ScrollView* view = scrollView()) view->letGo();
}

void Button::setPressed(bool pressed) {
    if (pressed == pressed_) return;
    pressed_ = pressed;
    refresh();
}

bool Button::isHit(Vec2 at) const {
    const ScrollView* view = scrollView();
    // Parts that are scrolled out of the view cannot be hit.
    return contains(at) && (!view || view->contains(at));
}

ScrollView* Button::scrollView() const {
    for (Node* above = parent(); above; above = above->parent()) {
        if (auto* view = dynamic_cast<ScrollView*>(above)) return view;
    }
    return nullptr;
}

void Button::refresh() {
    if (enabled_) {
        setPicture(pressed_ && !pictures_.pressed.empty() ? pictures_.pressed : pictures_.normal);
    } else if (!pictures_.disabled.empty()) {
        setPicture(pictures_.disabled);
    } else {
        setPicture(resources().greyed(pictures_.normal));
    }
}

}  // namespace parvola
