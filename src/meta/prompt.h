#pragma once

#include <string>

#include "engine/widgets/label.h"

namespace parvola {

// What the rate-us and the new-version prompts have in common.

/// After `delay`, the node jumps to `from` times its size and settles through 0.9 and 1.1 to 1 in 0.81 s.
Action popIn(Seconds delay, float from);

struct PromptText {
    float size = 30;
    Color outline;
    Size box;
    /// Outside the default language the label is set in the system font, at this size; without one it keeps its font.
    float sizeInOtherLanguages = 0;
};

/// A bold label in the prompts' font with a coloured outline, translated.
Label& addPromptLabel(Node& parent, const Placement& placement, const std::string& text, const PromptText& style);

}  // namespace parvola
