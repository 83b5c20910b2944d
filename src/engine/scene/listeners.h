#pragma once

#include <functional>

#include "engine/base/geometry.h"

namespace parvola {

constexpr int kBackKey = 6;

/// Points are in window coordinates; `Node::contains` and `Node::toLocal` take them as they are.
struct TouchListener {
    std::function<bool(Vec2)> began;  ///< returns whether it claims the touch
    std::function<void(Vec2)> moved;
    std::function<void(Vec2)> ended;
    std::function<void()> cancelled;  ///< a claimed touch will bring no end
    /// Returns whether it used the notches (positive: away from the player). Without it, swallowing stops the wheel.
    std::function<bool(Vec2, float)> wheeled;
    bool swallows = false;
    bool enabled = true;
    bool held = false;  ///< by `Node::pause`
};

struct KeyListener {
    std::function<bool(int)> released;  ///< returns whether it consumes the key
    bool enabled = true;
    bool held = false;  ///< by `Node::pause`
};

}  // namespace parvola
