#pragma once

#include <vector>

#include "engine/video/picture.h"
#include "engine/widgets/text_style.h"

namespace parvola {

/// A text broken into lines and fitted to its box.
struct TextLayout {
    struct Line {
        std::string text;
        float width = 0;
    };

    std::string face;
    float fontSize = 0;
    std::vector<Line> lines;
    Size size;  ///< of the label
};

TextLayout layOut(const std::string& text, const TextStyle& style);

/// A laid-out text as a picture, which reaches beyond the letters to hold their outline and shadow.
struct Lettering {
    Picture picture;
    Vec2 corner;  ///< the picture's lower-left corner in the label
};

Lettering letteringOf(const TextLayout& layout, const TextStyle& style);

}  // namespace parvola
