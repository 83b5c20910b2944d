/*
 * Takes a popup from its opening to its removal. The constructor lays down an invisible dimmer and
 * a content layer at scale 0, and `Start_Vocal` animates both later. A touch is tried on the close
 * button first and otherwise goes to `onTap`. By default, closing ends in `leave`, where the last
 * action on the content removes the popup.
 */
#include "kit/popup.h"

#include "kit/effects.h"
#include "kit/sounds.h"

namespace parvola {

Popup::Popup(const std::string& analyticsName, const Opening& opening)
    : opening_(opening),
      dimmer_(add<Sprite>({.at = kWindowCenter, .opacity = 0}, "Complete_PopupBg.png")),
      content_(add<Layer>({.anchor = opening.contentAnchor, .scale = 0})) {
    if (!analyticsName.empty()) announceScreen(analyticsName);
    setSwallowing(true);
    setInputGate(dimmer_);
}

Sprite& Popup::addCloseButton(Vec2 at) {
    // Tag 0 keeps the button out of the hop that `Start_Vocal` gives to other children.
    closeButton_ = &content_.add<Sprite>({.at = at, .z = 100, .tag = 0}, "CWF_close-button.png");
    return *closeButton_;
}

void Popup::Start_Vocal() {
    dimmer_.run(fadeIn(opening_.dimmerFade));
    const Action sound = opening_.withSound ? Action(PopupOpenSFX) : Action([] {});
    content_.run(wait(opening_.contentDelay), sound, scaleTo(opening_.contentGrowth, opening_.contentScale, backOut));
    if (!opening_.childrenHop) return;
    for (const auto& child : content_.children()) {
        if (child->tag() != 0) child->run(jumpBy(1.5s, {}, {.height = 20}, backInOut));
    }
}

bool Popup::onTouchBegan(Vec2 at) {
    if (closeButton_ && closeButton_->contains(at)) {
        pressCloseButton();
    } else {
        onTap(at);
    }
    return true;
}

void Popup::pressCloseButton() {
    // The effects stop before the tap sound starts, or the button would silence its own click.
    audio().stopAllEffects();
    stopActions();
    unscheduleAll();
    closeTapSound();
    TapEffect(*closeButton_);
    close();
}

void Popup::closeTapSound() { UIBtnTapSound(); }

void Popup::close() { leave(PopupCloseSFX); }

void Popup::leave(Action ending) {
    disableInput();
    dimmer_.run(fadeOut(450ms));
    content_.run(wait(400ms), scaleTo(0s, 0), std::move(ending), [this] { removeFromParent(); });
}

}  // namespace parvola
