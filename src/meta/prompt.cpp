/*
 * Builds the entrance animation and the translated, outlined labels that the prompts share.
 */
#include "meta/prompt.h"

#include "kit/texts.h"
#include "state/globals.h"

namespace parvola {

Action popIn(Seconds delay, float from) {
    constexpr Seconds kStep = 270ms;
    // The jump to `from` comes after the wait, so a node that must stay unseen until then has to
    // start at scale 0.
    return sequence(wait(delay), scaleTo(0s, from), scaleTo(kStep, 0.9f), scaleTo(kStep, 1.1f), scaleTo(kStep, 1));
}

Label& addPromptLabel(Node& parent, const Placement& placement, const std::string& text, const PromptText& style) {
    TextStyle look{.font = "arialbd.ttf",
                   .size = style.size,
                   .outline = {.color = style.outline, .width = 3},
                   .bold = true,
                   .box = style.box};
    // Decided once, from the language at the time the label is built.
    if (style.sizeInOtherLanguages > 0 && globals.LanguageID != kDefaultLanguage) {
        look.font = kSystemFont;
        look.size = style.sizeInOtherLanguages;
    }
    return parent.add<Label>(placement, MultiLanguage(text), look);
}

}  // namespace parvola
