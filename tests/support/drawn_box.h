#pragma once

#include <algorithm>

#include "engine/widgets/sprite.h"

namespace parvola {

/// The part of a sprite's picture that shows (alpha above a few percent, so that a soft shadow's fringe does not
/// count), in the sprite's own units: what a player sees of it, where its box may reach further. With `minAlpha`
/// 255 only what is solid counts, without the soft shadows.
inline Rect drawnBox(const Sprite& sprite, int minAlpha = 13) {
    const Picture& picture = sprite.picture();
    const Image image = picture.texture->makeImage();
    const int left = static_cast<int>(picture.area.origin.x * kPixelsPerUnit);
    const int top = static_cast<int>(picture.area.origin.y * kPixelsPerUnit);
    const int columns = static_cast<int>(picture.area.size.width * kPixelsPerUnit);
    const int rows = static_cast<int>(picture.area.size.height * kPixelsPerUnit);
    int minX = columns, maxX = -1, minY = rows, maxY = -1;
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < columns; ++x) {
            if (image.at(left + x, top + y).a < minAlpha) continue;
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
            minY = std::min(minY, y);
            maxY = std::max(maxY, y);
        }
    }
    if (maxX < 0) return {};
    const auto units = [](int pixels) { return static_cast<float>(pixels) / kPixelsPerUnit; };
    return {{units(minX), picture.area.size.height - units(maxY + 1)},
            {units(maxX + 1 - minX), units(maxY + 1 - minY)}};
}

/// The drawn box in window units.
inline Rect drawnInWindow(const Sprite& sprite) {
    return sprite.parent()->toWindow()(sprite.toParent()(drawnBox(sprite)));
}

/// A sprite's picture as a player sees it, read at points in the sprite's own units.
class DrawnPixels {
public:
    explicit DrawnPixels(const Sprite& sprite) : picture_(sprite.picture()), image_(picture_.texture->makeImage()) {}

    /// Clear outside the picture.
    Color at(Vec2 point) const {
        if (point.x < 0 || point.y < 0 || point.x >= picture_.size().width || point.y >= picture_.size().height)
            return kClear;
        const auto column = static_cast<int>((picture_.area.origin.x + point.x) * kPixelsPerUnit);
        const auto row = static_cast<int>((picture_.area.origin.y + picture_.size().height - point.y) * kPixelsPerUnit);
        return image_.at(column, row);
    }

private:
    Picture picture_;
    Image image_;
};

}  // namespace parvola
