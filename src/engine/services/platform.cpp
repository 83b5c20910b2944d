#include "engine/services/platform.h"

#include <algorithm>

#include "engine/base/log.h"

namespace parvola {

void Platform::showMessage(const std::string& title, const std::string& text) { logWarning("{}: {}", title, text); }

void Platform::openWebAddress(const std::string& address) {
    const bool oneWord = std::ranges::none_of(address, [](unsigned char letter) { return letter <= ' '; });
    if (address.starts_with("https://") && oneWord) {
        openInBrowser(address);
    } else {
        logWarning("not an https address: {}", address);
    }
}

}  // namespace parvola
