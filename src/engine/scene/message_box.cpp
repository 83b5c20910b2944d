#include "engine/scene/message_box.h"

#include "engine/scene/director.h"

namespace parvola {
namespace {

MessageBox* current = nullptr;

}  // namespace

void setMessageBox(MessageBox* box) { current = box; }

MessageBox* messageBox() { return current; }

void MessageShowing::showWaiting(Platform& platform) {
    Scene* scene = director().scene();
    MessageBox* box = messageBox();
    const auto shown = shown_.lock();
    // An answered box is leaving, and goes with its scene if that goes first: the next waits until it has gone.
    if (shown && shownIsAnswered_) return;
    if (platform.waitingMessages().empty() || !scene || !box) return;
    if (shown && shown->parent() == scene) return;
    // The scene that showed it is on its way out.
    if (shown) shown->removeFromParent();
    shownIsAnswered_ = false;
    shown_ = box->open(*scene, platform.waitingMessages().front(), [this, &platform] {
        platform.answerFirstMessage();
        shownIsAnswered_ = true;
    });
}

}  // namespace parvola
