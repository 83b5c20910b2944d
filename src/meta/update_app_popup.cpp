/*
 * Offers the player the store page of a newer version. isDue lets the prompt through once in a
 * run; the constructor then builds the board above the window and PauseMethod brings it down. A
 * tap on either button goes to choose, which waits for the tap effect and removes the popup.
 */
#include "meta/update_app_popup.h"

#include "bridge/demo_class.h"
#include "bridge/web_pages.h"
#include "engine/scene/input.h"
#include "kit/effects.h"
#include "kit/sounds.h"
#include "meta/prompt.h"
#include "state/globals.h"

namespace parvola {
namespace {

constexpr Vec2 kAboveTheWindow{kWindowSize.width / 2, kWindowSize.height + 1000};

// The word is shown as passed: unlike the prompt labels, it does not go through MultiLanguage.
void addButtonWord(Sprite& button, const char* word, Color outline) {
    button.add<Label>(
        {.at = button.size().center() + Vec2{0, 4}, .z = 1}, word,
        TextStyle{.font = "arialbd.ttf", .size = 35, .outline = {.color = outline, .width = 3}, .bold = true});
}

}  // namespace

bool UpdateAppPopup::isDue() {
    // The flag set below means that the prompt has been offered. While the host reports no newer
    // version it stays false, so a later call asks again.
    if (globals.isFirstTimeOpenVersion || !demoClass::isNewVersionOfAppInstalled()) return false;
    globals.isFirstTimeOpenVersion = true;
    return true;
}

UpdateAppPopup::UpdateAppPopup()
    : dimmer_(add<Sprite>({.at = kWindowCenter}, "Complete_PopupBg.png")),
      shade_(add<Sprite>({.at = kWindowCenter, .opacity = 100}, "Complete_PopupBg_Dark.png")),
      picture_(add<Sprite>({.at = kAboveTheWindow}, "Update_Popup.png")),
      yes_(picture_.add<Sprite>({.at = {342, 65}, .scale = 0}, "Update_BtnYes.png")),
      no_(picture_.add<Sprite>({.at = {129, 65}, .scale = 0}, "Update_BtnNo.png")) {
    announceScreen("brevastolk : UpdateAppPopup");
    title_ = &addPromptLabel(picture_, {.at = {233, 343}}, "UPDATE",
                             {.size = 45, .outline = {174, 32, 6}, .box = {190, 40}});
    message_ = &addPromptLabel(picture_, {.at = {253, 193}, .scale = 0},
                               "Please Download New Version Available From Play Store.",
                               {.size = 38, .outline = {145, 56, 27}, .box = {330, 100}});
    addButtonWord(yes_, "Yes", {198, 64, 4});
    addButtonWord(no_, "No", {0, 67, 144});
    // Needs title_ and message_, so it comes after both are assigned.
    PauseMethod();
    input().setEnabled(true);
    setSwallowing(true);
}

void UpdateAppPopup::PauseMethod() {
    // The board arrives after 1.1 s. The pop-ins start while it is still falling and end at 1.11
    // s, about when it comes to rest.
    picture_.run(wait(100ms), moveTo(1s, kWindowCenter + Vec2{0, 50}, backInOut));
    title_->run(popIn(300ms, 1.5f));
    message_->run(popIn(300ms, 1.5f));
    yes_.run(popIn(300ms, 2));
    no_.run(popIn(300ms, 2));
}

bool UpdateAppPopup::onTouchBegan(Vec2 at) {
    if (yes_.contains(at)) {
        choose(yes_, true);
    } else if (no_.contains(at)) {
        choose(no_, false);
    }
    return true;
}

void UpdateAppPopup::choose(Sprite& button, bool opensStore) {
    TapSound();
    // The lock of 500 ms outlasts the 400 ms until removal, so the other button cannot be chosen
    // as well.
    Touch_Method(500ms);
    TapEffect(button);
    button.run(wait(400ms), [this, opensStore] {
        if (opensStore) openPage(WebPage::Store);
        setSwallowing(false);
        removeFromParent();
    });
}

}  // namespace parvola
