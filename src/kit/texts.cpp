#include "kit/texts.h"

#include "engine/services/resources.h"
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

}  // namespace parvola
