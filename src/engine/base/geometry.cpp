/*
 * Does the arithmetic of rectangles and affine maps that placing, nesting and hit-testing rest on.
 */
#include "engine/base/geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace parvola {
namespace {

// If `high` lies below `low` on an axis, the size there is zero, not negative, so rectangles that
// are apart intersect in one without area.
Rect between(Vec2 low, Vec2 high) { return {low, {std::max(high.x - low.x, 0.0f), std::max(high.y - low.y, 0.0f)}}; }

}  // namespace

float distance(Vec2 from, Vec2 to) { return std::hypot(to.x - from.x, to.y - from.y); }

bool Rect::contains(Vec2 point) const {
    return size.hasArea() && point.x >= origin.x && point.x <= right() && point.y >= origin.y && point.y <= top();
}

Rect Rect::united(const Rect& other) const {
    // A rectangle without area adds nothing, wherever its origin is, so a union can be built up
    // from an empty `Rect`.
    if (!size.hasArea()) return other;
    if (!other.size.hasArea()) return *this;
    return between({std::min(origin.x, other.origin.x), std::min(origin.y, other.origin.y)},
                   {std::max(right(), other.right()), std::max(top(), other.top())});
}

Rect Rect::intersected(const Rect& other) const {
    return between({std::max(origin.x, other.origin.x), std::max(origin.y, other.origin.y)},
                   {std::min(right(), other.right()), std::min(top(), other.top())});
}

Transform Transform::placing(Vec2 position, Scale scale, float degrees, Vec2 pivot) {
    Transform map{{scale.x, 0}, {0, scale.y}, {}};
    if (degrees != 0) {
        const float radians = degrees * std::numbers::pi_v<float> / 180;
        const float sine = std::sin(radians);
        const float cosine = std::cos(radians);
        map.xAxis = Vec2{cosine, -sine} * scale.x;
        map.yAxis = Vec2{sine, cosine} * scale.y;
    }
    // The map's origin is still zero here, so `map(pivot)` is the pivot scaled and turned only.
    // With scale 2, pivot {10, 0} and position {100, 50}, the origin becomes {80, 50}.
    map.origin = position - map(pivot);
    return map;
}

Rect Transform::operator()(const Rect& rect) const {
    const Vec2 corner = (*this)(rect.origin);
    const Vec2 across = xAxis * rect.size.width;
    const Vec2 up = yAxis * rect.size.height;
    // Only the negative parts of the two edges pull the lowest corner away. A 4 by 2 rectangle
    // turned by 90 degrees has edges {0, -4} and {2, 0}: the corner moves by {0, -4} and the box
    // is 2 by 4.
    const Vec2 toLowest{std::min(across.x, 0.0f) + std::min(up.x, 0.0f),
                        std::min(across.y, 0.0f) + std::min(up.y, 0.0f)};
    return {corner + toLowest, {std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)}};
}

Transform Transform::operator*(const Transform& inner) const {
    // Axes are directions, so they are mapped without the origin's shift.
    const auto turned = [this](Vec2 axis) { return xAxis * axis.x + yAxis * axis.y; };
    return {turned(inner.xAxis), turned(inner.yAxis), (*this)(inner.origin)};
}

std::optional<Vec2> Transform::undo(Vec2 point) const {
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    // Also refuses a determinant that is subnormal, infinite or not a number, which would spoil
    // the division.
    if (!std::isnormal(determinant)) return std::nullopt;
    const Vec2 offset = point - origin;
    return Vec2{(offset.x * yAxis.y - offset.y * yAxis.x) / determinant,
                (offset.y * xAxis.x - offset.x * xAxis.y) / determinant};
}

}  // namespace parvola
