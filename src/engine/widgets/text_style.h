#pragma once

#include <string>

#include "engine/base/color.h"
#include "engine/base/geometry.h"

namespace parvola {

struct Outline {
    Color color = kBlack;
    float width = 0;
};

struct Shadow {
    Vec2 offset;  ///< none at (0, 0)
    Color color = kBlack;
};

/// What happens to a text that, wrapped to the width of its box, is too tall for it.
enum class Overflow { Shrink, Grow };

/// Where the text lies in its box, as fractions of the room to spare.
constexpr Vec2 kAlignCenter{0.5f, 0.5f};
constexpr Vec2 kAlignLeft{0, 0.5f};
constexpr Vec2 kAlignRight{1, 0.5f};
constexpr Vec2 kAlignTopLeft{0, 1};

struct TextStyle {
    std::string font;  ///< a font file, or the name of a system font
    float size = 30;
    Color color = kWhite;
    Outline outline;
    Shadow shadow;
    bool bold = false;
    Size box;  ///< without one, the label is as large as its text
    Vec2 align = kAlignCenter;
    Overflow overflow = Overflow::Shrink;
    /// A word wider than the box, such as a path, is broken where it reaches the edge, after a slash if it has one.
    bool breaksWords = false;
};

}  // namespace parvola
