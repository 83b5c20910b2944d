/*
 * Moves a content node behind a fixed window by drag, wheel, glide or tween. All of these go
 * through one offset, 0 at the top or left and range() at the other end. A drag sets the offset
 * directly while each frame measures its speed. Once the grip is gone, the same frame step carries
 * the content on, slows it and pulls it back from beyond an end.
 */
#include "engine/widgets/scroll_view.h"

#include <cmath>

#include "engine/video/canvas.h"

namespace parvola {
namespace {

constexpr float kDragThreshold = 10;
constexpr float kWheelStep = 80;
constexpr float kStretch = 0.4f;  // how much of a drag beyond an end the content follows
constexpr float kBarWidth = 6;

// Rates of decay, per second.
constexpr float kFriction = 4;
constexpr float kFrictionBeyondEnd = 30;
constexpr float kSpring = 12;
constexpr float kVelocitySmoothing = 25;

// Below these the content comes to rest.
constexpr float kLeastSpeed = 5;
constexpr float kLeastOvershoot = 0.5f;

// The share left after a time. Shares multiply, so two short frames slow things as much as one
// long one.
float decay(float rate, float seconds) { return std::exp(-rate * seconds); }

}  // namespace

ScrollView::ScrollView(const ScrollOptions& options) : options_(options), content_(add<Node>()) {
    setSize(options.view);
    setContentSize(options.view);
    everyFrame("glide", [this](Seconds frameTime) { glide(frameTime); });
    const auto began = [this](Vec2 at) {
        if (answersAt(at)) grab(at);
        return answersAt(at);
    };
    listenForTouches({.began = began,
                      .moved = [this](Vec2 at) { drag(at); },
                      .ended = [this](Vec2) { letGo(); },
                      .cancelled = [this] { letGo(); },
                      .wheeled = [this](Vec2 at, float notches) { return turnWheel(at, notches); }});
}

void ScrollView::setContentSize(Size size) {
    // Content at least as large as the view keeps range() from going negative, which std::clamp
    // needs.
    contentSize_ = {std::max(size.width, options_.view.width), std::max(size.height, options_.view.height)};
    setOffset(0);
}

void ScrollView::setTouchEnabled(bool enabled) {
    touchEnabled_ = enabled;
    if (!enabled) letGo();
}

void ScrollView::jumpToBottom() {
    halt();
    setOffset(range());
}

void ScrollView::scrollToTop(Seconds duration) {
    // The glide keeps running beside the tween, so leftover velocity would work against it.
    halt();
    content_.run(tween(duration, sineInOut,
                       [this](Node&) { return [this, start = offset_](float t) { setOffset(start * (1 - t)); }; }));
}

void ScrollView::grab(Vec2 at) {
    if (!touchEnabled_) return;
    halt();
    grip_ = Grip{alongAxis(at), offset_};
    // Otherwise the first frame of the drag would take an older movement for speed.
    lastFrameOffset_ = offset_;
}

bool ScrollView::drag(Vec2 at) {
    if (!grip_) return false;
    const float travel = alongAxis(at) - grip_->start;
    grip_->scrolls = grip_->scrolls || std::abs(travel) > kDragThreshold;
    if (grip_->scrolls) {
        const float wanted = grip_->startOffset + travel;
        // With a range of 100, a wanted offset of 150 is 50 beyond and ends at 150 - 50 * 0.6 =
        // 120.
        setOffset(wanted - overshoot(wanted) * (1 - kStretch));
    }
    return grip_->scrolls;
}

// The velocity is left as it is, and the next glide continues from it.
void ScrollView::letGo() { grip_.reset(); }

bool ScrollView::turnWheel(Vec2 at, float notches) {
    if (!answersAt(at)) return false;
    halt();
    setOffset(std::clamp(offset_ - notches * kWheelStep, 0.0f, range()));
    return true;
}

void ScrollView::glide(Seconds frameTime) {
    const auto seconds = static_cast<float>(frameTime.count());
    if (seconds <= 0) return;
    if (grip_) {
        // Blends this frame's speed with the earlier ones to even out jerks; at 60 frames a second
        // about 66% of the old value stays.
        velocity_ = std::lerp((offset_ - lastFrameOffset_) / seconds, velocity_, decay(kVelocitySmoothing, seconds));
        lastFrameOffset_ = offset_;
        return;
    }
    const float moved = offset_ + velocity_ * seconds;
    const float beyond = overshoot(moved);
    velocity_ *= decay(beyond == 0 ? kFriction : kFrictionBeyondEnd, seconds);
    if (std::abs(velocity_) < kLeastSpeed) velocity_ = 0;
    // From 20 beyond the end at rest, a sixtieth of a second leaves 20 * exp(-0.2), about 16.4.
    const float stillBeyond = std::abs(beyond) < kLeastOvershoot ? 0 : beyond * decay(kSpring, seconds);
    setOffset(std::clamp(moved, 0.0f, range()) + stillBeyond);
}

void ScrollView::halt() {
    content_.stopActions();
    velocity_ = 0;
}

void ScrollView::setOffset(float offset) {
    offset_ = options_.bounces ? offset : std::clamp(offset, 0.0f, range());
    // For a view 200 high and content 500 high, the content starts at -300 and reaches 0 at the
    // far end.
    const float topAligned = options_.view.height - contentSize_.height;
    content_.setPosition(options_.horizontal ? Vec2{-offset_, topAligned} : Vec2{0, topAligned + offset_});
}

// Signed so that it grows with the offset: for a finger moving left, or up.
float ScrollView::alongAxis(Vec2 at) const { return options_.horizontal ? -toLocal(at).x : toLocal(at).y; }

float ScrollView::range() const {
    return options_.horizontal ? contentSize_.width - options_.view.width : contentSize_.height - options_.view.height;
}

void ScrollView::draw(Canvas& canvas, const Transform& toWindow) const {
    canvas.drawWithin(toWindow(Rect{{}, size()}), [&] {
        Node::draw(canvas, toWindow);
        if (options_.bar && range() > 0) drawBar(canvas, toWindow, *options_.bar);
    });
}

void ScrollView::drawBar(Canvas& canvas, const Transform& toWindow, Color color) const {
    const Size view = options_.view;
    const float track = options_.horizontal ? view.width : view.height;
    // With a track of 200 and a range of 300 the share is 0.4: the bar is 80 long and at the far
    // end starts at 120, so it ends exactly at 200.
    const float share = track / (track + range());
    const float length = track * share;
    const float start = offset_ * share;
    const Rect bar = options_.horizontal ? Rect{{start, 0}, {length, kBarWidth}}
                                         : Rect{{view.width - kBarWidth, track - start - length}, {kBarWidth, length}};
    canvas.fill(bar, toWindow, color.faded(110));
}

}  // namespace parvola
