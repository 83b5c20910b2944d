#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "engine/base/geometry.h"

namespace parvola {

/// What a player would find wrong with a label as drawn: its letters leave the picture that they stand on, come
/// closer than `kLabelRoom` to its rim (the cocoa outline) or to another picture, are cut by a picture drawn over
/// them, run into another label's letters or are set too small; or its plate lies over another control.
struct LabelFault {
    std::string text;
    std::string plate;    ///< the picture under the middle of the letters
    std::string problem;  ///< what is wrong, such as "meets its rim"
    Vec2 at;              ///< a window point in design units
};

std::ostream& operator<<(std::ostream& out, const LabelFault& fault);

/// The room that letters keep from a rim or from anything else, and a plate from another control, in design units.
constexpr float kLabelRoom = 2;

/// The smallest type that a label may be fitted to, in design units (12 pixels high at 1280 x 720, 18 at 1920 x
/// 1080): two thirds of the smallest size that the game gives any label, the 20 of an achievement's diamonds, as a
/// shop's name may shrink to two thirds of its size before it takes two lines.
constexpr float kSmallestType = 13;
/// Labels of one kind on one screen, such as the shops' names on the selection, differ by no more than this share.
constexpr float kEvenType = 2.0f / 3;

/// Draws the running scene as the window would and judges every label that shows in it, and the plates under them.
/// What a popup covers beneath its dimmer is judged only for letters cut across; a label wholly hidden is not judged.
/// Pictures that only shine (additive ones, particles, or what a stencil lets through) and pictures that are mostly
/// clear count for nothing. The window's size does not change the layout, which is in design units: the window only
/// stretches it, so one judgement holds for 1280 x 720 and 1920 x 1080 alike.
std::vector<LabelFault> labelsOffTheirPlates();

}  // namespace parvola
