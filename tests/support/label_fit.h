#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "engine/base/geometry.h"

namespace parvola {

/// A label whose drawn letters leave the picture that they stand on, come closer than `kLabelRoom` to its rim (the
/// cocoa outline), or meet another picture.
struct LabelFault {
    std::string text;
    std::string plate;  ///< the picture under the middle of the letters
    std::string found;  ///< what lies at `at` instead, or the plate's rim
    Vec2 at;            ///< a window point in design units
};

std::ostream& operator<<(std::ostream& out, const LabelFault& fault);

/// The room that letters keep from a rim or from anything else, in design units.
constexpr float kLabelRoom = 2;

/// Draws the running scene as the window would and checks every label that shows whole in it. A label that is only
/// partly seen, such as one at the edge of a scrolling list, is not checked; nor are the pictures that only shine
/// (additive ones, particles, or what a stencil lets through), or pictures that are mostly clear. What draws above all
/// ordinary content, such as a banner sliding over the screen, is judged by its own labels alone.
std::vector<LabelFault> labelsOffTheirPlates();

}  // namespace parvola
