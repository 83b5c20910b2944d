#include "engine/video/letterbox.h"

#include <algorithm>
#include <cmath>

namespace parvola {

Letterbox::Letterbox(Size window) {
    // Whole pixels, so that the bars on either side differ by one at most and the picture's edges stay sharp.
    const float width = std::min(window.width, std::round(window.height * kPictureAspect));
    const float height = std::min(window.height, std::round(width / kPictureAspect));
    frame_ = {{std::floor((window.width - width) / 2), std::floor((window.height - height) / 2)}, {width, height}};
}

Transform Letterbox::toPixels() const {
    // Pixels count downwards, so the design's bottom edge lies on the frame's last row of pixels.
    const float bottom = frame_.origin.y + frame_.size.height;
    return Transform::placing({frame_.origin.x, bottom},
                              {frame_.size.width / kWindowSize.width, -frame_.size.height / kWindowSize.height});
}

Vec2 Letterbox::toDesign(Vec2 pixel) const {
    const Vec2 fraction{(pixel.x - frame_.origin.x) / frame_.size.width,
                        1 - (pixel.y - frame_.origin.y) / frame_.size.height};
    return kWindowSize.at(fraction);
}

}  // namespace parvola
