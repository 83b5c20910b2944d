#pragma once

#include <optional>
#include <type_traits>

namespace parvola {

template <class T>
concept Number = std::is_arithmetic_v<T>;

/// A point or an offset in design units, y up.
struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(Number auto right, Number auto up) : x(static_cast<float>(right)), y(static_cast<float>(up)) {}

    constexpr bool operator==(const Vec2&) const = default;
    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
};

float distance(Vec2 from, Vec2 to);

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    constexpr Size(Number auto w, Number auto h) : width(static_cast<float>(w)), height(static_cast<float>(h)) {}

    constexpr bool operator==(const Size&) const = default;
    constexpr bool hasArea() const { return width > 0 && height > 0; }
    constexpr Vec2 center() const { return {width / 2, height / 2}; }
    /// The point at the given fractions of the width and the height.
    constexpr Vec2 at(Vec2 fraction) const { return {width * fraction.x, height * fraction.y}; }
};

/// One factor for both axes, or one for each.
struct Scale {
    float x = 1;
    float y = 1;

    constexpr Scale() = default;
    constexpr Scale(Number auto both) : Scale(both, both) {}
    constexpr Scale(Number auto across, Number auto up) : x(static_cast<float>(across)), y(static_cast<float>(up)) {}

    constexpr bool operator==(const Scale&) const = default;
};

struct Rect {
    Vec2 origin;
    Size size;

    constexpr bool operator==(const Rect&) const = default;
    constexpr float right() const { return origin.x + size.width; }
    constexpr float top() const { return origin.y + size.height; }
    constexpr Vec2 center() const { return origin + size.center(); }

    /// Edges count as inside; a rectangle without area contains nothing.
    bool contains(Vec2 point) const;
    Rect united(const Rect& other) const;
    Rect intersected(const Rect& other) const;
};

/// An affine map: the images of the two unit vectors and of the origin.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    /// Scales and turns (clockwise) about `pivot`, which lands on `position`.
    static Transform placing(Vec2 position, Scale scale = 1, float degrees = 0, Vec2 pivot = {});

    Vec2 operator()(Vec2 point) const { return origin + xAxis * point.x + yAxis * point.y; }
    /// The axis-aligned box around the mapped rectangle.
    Rect operator()(const Rect& rect) const;
    /// First `inner`, then this.
    Transform operator*(const Transform& inner) const;
    /// The point that maps to `point`; none if the map flattens the plane.
    std::optional<Vec2> undo(Vec2 point) const;
};

/// The design grid, stretched over the whole real window.
constexpr Size kWindowSize{1024, 768};
constexpr Vec2 kWindowCenter = kWindowSize.center();

}  // namespace parvola
