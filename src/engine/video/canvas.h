#pragma once

#include <array>
#include <functional>
#include <span>

#include "engine/video/picture.h"

namespace parvola {

/// A whole picture, in fractions of its size from its lower-left corner.
constexpr std::array<Vec2, 4> kWholePicture{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};

struct Brush {
    Color tint = kWhite;
    bool additive = false;
    /// What to draw of the picture: a fan of triangles about the first point.
    std::span<const Vec2> part = kWholePicture;
};

struct Stencil {
    std::function<void()> draw;
    Rect bounds;  ///< in window coordinates; `draw` paints nothing outside
    float threshold = 0.5f;
    bool inverted = false;
};

/// What nodes draw on. Coordinates are the window's design units.
class Canvas {
public:
    virtual ~Canvas() = default;

    virtual Size pixelSize() const = 0;
    /// `toWindow` places the picture, whose lower-left corner is its origin.
    virtual void draw(const Picture& picture, const Transform& toWindow, const Brush& brush) = 0;
    virtual void fill(std::span<const Vec2> convexShape, Color color) = 0;
    virtual void drawWithin(const Rect& area, const std::function<void()>& drawContent) = 0;
    virtual void drawThrough(const Stencil& stencil, const std::function<void()>& drawContent) = 0;

    void fill(const Rect& rect, const Transform& toWindow, Color color) {
        std::array corners = kWholePicture;
        for (Vec2& corner : corners) corner = toWindow(rect.origin + rect.size.at(corner));
        fill(corners, color);
    }
};

}  // namespace parvola
