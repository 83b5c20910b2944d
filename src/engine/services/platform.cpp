#include "engine/services/platform.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/scene/director.h"

namespace parvola {

void Platform::showMessage(Message message) {
    logWarning("{}: {}", message.title, filledIn(message.text, message.values));
    waiting_.push_back(std::move(message));
}

void Platform::showWaitingMessage() {
    Scene* scene = director().scene();
    MessageBox* box = messageBox();
    if (waiting_.empty() || !scene || !box) return;
    const auto shown = shown_.lock();
    if (shown && shown->parent() == scene) return;
    // The scene that showed it is on its way out.
    if (shown) shown->removeFromParent();
    shown_ = box->open(*scene, waiting_.front(), [this] {
        waiting_.pop_front();
        shown_.reset();
    });
}

void Platform::openWebAddress(const std::string& address) {
    const bool oneWord = std::ranges::none_of(address, [](unsigned char letter) { return letter <= ' '; });
    if (address.starts_with("https://") && oneWord) {
        openInBrowser(address);
    } else {
        logWarning("not an https address: {}", address);
    }
}

}  // namespace parvola
