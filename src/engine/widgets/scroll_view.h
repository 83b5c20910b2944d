#pragma once

#include <optional>

#include "engine/scene/node.h"

namespace parvola {

struct ScrollOptions {
    Size view;
    bool horizontal = false;
    bool bounces = true;
    std::optional<Color> bar;
};

/// A window onto larger content, placed by its lower-left corner. The content starts with its top-left corner showing.
class ScrollView : public Node {
public:
    explicit ScrollView(const ScrollOptions& options);

    /// What scrolls goes in here.
    Node& content() const { return content_; }
    /// Never smaller than the view.
    void setContentSize(Size size);
    void setTouchEnabled(bool enabled);

    void jumpToBottom();
    void scrollToTop(Seconds duration);

    // A drag. The view's own listener reports it, or the button on which it began.
    void grab(Vec2 at);
    /// Returns whether the finger has travelled far enough to count as scrolling.
    bool drag(Vec2 at);
    void letGo();

    void draw(Canvas& canvas, const Transform& toWindow) const override;

private:
    struct Grip {
        float start = 0;  ///< the finger along the axis
        float startOffset = 0;
        bool scrolls = false;
    };

    bool answersAt(Vec2 at) const { return touchEnabled_ && isShown() && contains(at); }
    bool turnWheel(Vec2 at, float notches);
    void glide(Seconds frameTime);
    void halt();
    void setOffset(float offset);
    float alongAxis(Vec2 at) const;
    float range() const;
    float overshoot(float offset) const { return offset - std::clamp(offset, 0.0f, range()); }
    void drawBar(Canvas& canvas, const Transform& toWindow, Color color) const;

    ScrollOptions options_;
    Node& content_;
    Size contentSize_;
    float offset_ = 0;  ///< how far it has scrolled from the top or the left
    float lastFrameOffset_ = 0;
    float velocity_ = 0;
    std::optional<Grip> grip_;
    bool touchEnabled_ = true;
};

}  // namespace parvola
