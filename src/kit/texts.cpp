/*
 * Turns texts into labels in the player's language and settles the size they are set in. The
 * translation and the font rule both read `globals.LanguageID` at the moment of the call, so a
 * label already built does not follow a later change of language. The fitting functions write the
 * size they find into the label's style, where it limits later texts.
 */
#include "kit/texts.h"

#include <algorithm>
#include <limits>
#include <ranges>

#include "engine/video/resources.h"
#include "state/globals.h"

namespace parvola {

std::string MultiLanguage(const std::string& text) {
    return resources().propertyList("Multilanguage.plist")[text].at(globals.LanguageID).text().value_or(text);
}

TextStyle inPlayersLanguage(TextStyle style) {
    if (globals.LanguageID != kDefaultLanguage) style.font = kSystemFont;
    return style;
}

Label& addTranslatedLabel(Node& parent, const Placement& placement, const std::string& text, TextStyle style) {
    return parent.add<Label>(placement, MultiLanguage(text), inPlayersLanguage(std::move(style)));
}

void fitAsOne(std::initializer_list<Label*> row) {
    // A text given a smaller size may keep to fewer lines at a smaller size still: the row settles within a few rounds.
    for (;;) {
        // Say two labels fit at 30 and 24: both are set to 24. If the first then lays out at 22,
        // the next round takes both to 22. An empty row settles at once.
        float size = std::numeric_limits<float>::max();
        for (const Label* label : row) size = std::min(size, label->layout().fontSize);
        bool settled = true;
        for (Label* label : row) {
            // The style has to match as well as the layout; this is what fixes the fitted size of
            // a single label.
            if (label->layout().fontSize == size && label->style().size == size) continue;
            settled = false;
            TextStyle style = label->style();
            style.size = size;
            label->restyle(std::move(style));
        }
        if (settled) return;
    }
}

Label* labelOn(const Node& button) {
    for (const auto& child : button.children() | std::views::reverse) {
        if (auto* label = dynamic_cast<Label*>(child.get())) return label;
    }
    return nullptr;
}

void keepFittedSize(Label& label) { fitAsOne({&label}); }

ClockDigits addClockDigits(Node& face, const std::string& minutes, const std::string& seconds) {
    constexpr auto kDigitsFont = "upcjb.ttf";
    constexpr float kDigitsSize = 20;
    constexpr float kColonSize = 24;
    Label& minutesLabel =
        face.add<Label>({.at = {23, 26}}, minutes, TextStyle{.font = kDigitsFont, .size = kDigitsSize});
    face.add<Label>({.at = {39, 26}}, ":", TextStyle{.font = kDigitsFont, .size = kColonSize});
    Label& secondsLabel =
        face.add<Label>({.at = {54, 26}}, seconds, TextStyle{.font = kDigitsFont, .size = kDigitsSize});
    return {.minutes = minutesLabel, .seconds = secondsLabel};
}

}  // namespace parvola
