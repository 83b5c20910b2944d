/*
 * Shows one of the game's web pages through the platform, or a message if the build left its
 * address empty.
 */
#include "bridge/web_pages.h"

#include <array>

#include "engine/services/platform.h"

namespace parvola {
namespace {

struct Page {
    const char* title;
    std::string_view address;
};

// Kept in the order of WebPage, whose value is the index: Terms is 1 and finds the second entry. A
// page added to the enum but not here makes at() throw.
constexpr std::array kPages{Page{"Privacy Policy", PARVOLA_PRIVACY_URL}, Page{"Terms of Use", PARVOLA_TERMS_URL},
                            Page{"Store Page", PARVOLA_STORE_URL}};

}  // namespace

void openPage(WebPage page) {
    const auto& [title, address] = kPages.at(static_cast<std::size_t>(page));
    if (address.empty()) {
        platform().showMessage(title, "This build of the game has no such page.");
    } else {
        platform().openWebAddress(std::string{address});
    }
}

}  // namespace parvola
