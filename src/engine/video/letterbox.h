#pragma once

#include "engine/base/geometry.h"

namespace parvola {

/// The shape of the picture on any screen: the design's 1024 x 768 units are shown at 16:9.
constexpr float kPictureAspect = 16.0f / 9;

/// Where the picture lies in a window of some pixels: as large as fits, centred, with plain bars beside or above it.
/// Pixels count from the window's top-left corner, downwards.
class Letterbox {
public:
    explicit Letterbox(Size window);

    /// The picture's pixels.
    const Rect& frame() const { return frame_; }
    /// From the design's units to the window's pixels.
    Transform toPixels() const;
    /// Whether a pixel of the window shows the picture, rather than a bar.
    bool shows(Vec2 pixel) const { return frame_.contains(pixel); }
    /// From a pixel of the window to the design's units, also beyond the picture.
    Vec2 toDesign(Vec2 pixel) const;

private:
    Rect frame_;
};

}  // namespace parvola
