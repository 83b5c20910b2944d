/*
 * Filters a screen's input before its handlers see it. The constructor connects the touch and key
 * listeners and starts two timers, one for the back key and one for the opening. A touch is
 * followed only if `beginTouch` let it through and `onTouchBegan` accepted it; its moves and its
 * end are then passed on while touch stays enabled.
 */
#include "kit/screen.h"

#include "bridge/demo_class.h"

namespace parvola {
namespace {

constexpr auto kKeyBackTimer = "EnableKeyBack";
constexpr auto kTouchTimer = "EnableTouch";

}  // namespace

void announceScreen(const std::string& analyticsName) {
    GoogleAnalytics::sendScreen(analyticsName);
    demoClass::ZorvikPromotion_ShowHomeScreenPopup(false);
    demoClass::ZorvikPromotion_HideMoreButton();
}

Screen::Screen(Seconds openingDelay)
    : touches_(listenForTouches({.began = [this](Vec2 at) { return beginTouch(at); }})) {
    touches_.moved = [this](Vec2 at) {
        if (followsTouch()) onTouchMoved(at);
    };
    touches_.ended = [this](Vec2 at) {
        if (followsTouch()) onTouchEnded(at);
    };
    listenForKeys({.released = [this](int keyCode) { return releaseKey(keyCode); }});
    // The timer has a name so that `disableInput` can cancel it.
    after(kKeyBackTimer, 1s, [this] { EnableKeyBack(); });
    after(openingDelay, [this] { Start_Vocal(); });
}

void Screen::disableInput() {
    DisableTouch();
    DisableKeyBack();
    // Or a screen that leaves in its first second would get them back on its way out.
    unschedule(kKeyBackTimer);
    unschedule(kTouchTimer);
}

void Screen::Touch_Method(Seconds duration) {
    if (gate_) {
        // This also cuts short whatever the gate was running, such as the fade of a popup's
        // dimmer.
        gate_->stopActions();
        gate_->run(wait(duration));
    } else {
        DisableTouch();
        after(kTouchTimer, duration, [this] { EnableTouch(); });
    }
}

bool Screen::beginTouch(Vec2 at) {
    const bool ignoring = !touchEnabled_ || (gate_ && gate_->isBusy());
    following_ = !ignoring && onTouchBegan(at);
    return following_ || touches_.swallows;
}

bool Screen::releaseKey(int keyCode) {
    if (keyBackEnabled_ && keyCode == kBackKey) onKeyBack();
    return touches_.swallows;
}

}  // namespace parvola
