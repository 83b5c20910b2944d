#include "engine/services/platform.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/scene/director.h"

namespace parvola {

void Platform::showMessage(Message message) {
    logWarning("{}: {}", message.title, filledIn(message.text, message.values));
    // However often it comes, a message waits once.
    if (std::ranges::find(waiting_, message) == waiting_.end()) waiting_.push_back(std::move(message));
}

void Platform::showWaitingMessage() {
    Scene* scene = director().scene();
    MessageBox* box = messageBox();
    const auto shown = shown_.lock();
    // An answered box is leaving, and goes with its scene if that goes first: the next waits until it has gone.
    if (shown && shownIsAnswered_) return;
    if (waiting_.empty() || !scene || !box) return;
    if (shown && shown->parent() == scene) return;
    // The scene that showed it is on its way out.
    if (shown) shown->removeFromParent();
    shownIsAnswered_ = false;
    shown_ = box->open(*scene, waiting_.front(), [this] {
        waiting_.pop_front();
        shownIsAnswered_ = true;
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
