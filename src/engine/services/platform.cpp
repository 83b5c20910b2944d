/*
 * Queues messages for the player and filters web addresses before the system-specific part opens
 * them.
 */
#include "engine/services/platform.h"

#include <algorithm>

#include "engine/base/log.h"

namespace parvola {

void Platform::showMessage(Message message) {
    // Logged on every call, even for a duplicate, and before the move below empties the message.
    logWarning("{}: {}", message.title, filledIn(message.text, message.values));
    // However often it comes, a message waits once.
    if (std::ranges::find(waiting_, message) == waiting_.end()) waiting_.push_back(std::move(message));
}

void Platform::openWebAddress(const std::string& address) {
    // Unsigned, so that bytes above 127 do not count as blanks.
    const bool oneWord = std::ranges::none_of(address, [](unsigned char letter) { return letter <= ' '; });
    if (address.starts_with("https://") && oneWord) {
        openInBrowser(address);
    } else {
        logWarning("not an https address: {}", address);
    }
}

}  // namespace parvola
