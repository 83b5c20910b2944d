#pragma once

#include <initializer_list>

#include "engine/widgets/label.h"

namespace parvola {

constexpr auto kSystemFont = "Arial Rounded MT Bold";

/// The text in the player's language, or the text itself if the table has no entry for it.
std::string MultiLanguage(const std::string& text);

/// The font rule: outside the default language, a translated label is set in the system font.
TextStyle inPlayersLanguage(TextStyle style);

/// A label that shows the translation of `text` under the font rule.
Label& addTranslatedLabel(Node& parent, const Placement& placement, const std::string& text, TextStyle style);

/// Labels that stand side by side in a row take one type size: the largest at which each of them still fits its
/// box. Each starts from the size in its style, so that size is the most a row may take.
void fitAsOne(std::initializer_list<Label*> row);
/// The words on a button: the last label among its children, if it has one.
Label* labelOn(const Node& button);
/// Keeps the size that the label's text fitted at, so that a text set later takes no larger a size.
void keepFittedSize(Label& label);

/// A countdown's minutes and seconds on the clock face "DailyCoinTimer.png", with the colon between them.
struct ClockDigits {
    Label& minutes;
    Label& seconds;
};
/// The digits keep to the face's window, each pair clear of the colon, so that the time reads at any scale.
ClockDigits addClockDigits(Node& face, const std::string& minutes, const std::string& seconds);

}  // namespace parvola
