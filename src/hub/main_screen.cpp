/*
 * Puts up the title picture, the play button and the privacy link, and turns touches into their
 * actions. onTouchBegan offers each touch to the link, the play button and the title in that
 * order. Play turns input off and, once its effects have had their time, leaves for the shop
 * selection.
 */
#include "hub/main_screen.h"

#include "bridge/demo_class.h"
#include "bridge/host_state.h"
#include "bridge/web_pages.h"
#include "engine/base/log.h"
#include "engine/scene/input.h"
#include "engine/widgets/progress_display.h"
#include "kit/effects.h"
#include "kit/routes.h"
#include "kit/sounds.h"
#include "kit/texts.h"
#include "meta/more_app_button.h"
#include "state/globals.h"

namespace parvola {
namespace {

// Shared by the play button, the hidden loading bar and the burst of particles, so that they stay
// together.
constexpr Vec2 kPlayAt{512, 250};

// Reads the flag when the delay after the tap is over, not at the tap itself. With an ad the fade
// shortens from 500 to 100 ms.
void leaveForShopSelection() {
    const bool withAd = hostState.isshowFullAdAtLevelScreenFromService;
    if (withAd) demoClass::ShowFullScreenAd();
    goTo(Route::ShopSelection, fadeThroughBlack(withAd ? 100ms : 500ms));
}

}  // namespace

MainScreen::MainScreen()
    : Screen(1s),
      privacyLink_(add<Label>({.at = {20, 720}, .z = 20}, "Privacy Policy",
                              TextStyle{.font = kSystemFont, .size = 40, .bold = true})),
      background_(add<Sprite>({.at = kWindowCenter}, "MS_bg.png")),
      title_(add<Sprite>({.at = {512, 500}}, "MS_title.png")),
      play_(add<Sprite>({.at = kPlayAt}, "MS_Play.png")) {
    demoClass::Show_Banner();
    announceScreen("Orbelin : MainScreen");
    addMoreAppButton(*this, 100, {kWindowSize.width + 60, 190});
    addLoadingBar();
    playMenuMusic();
    input().setEnabled(true);
    if (globals.isIphone5) {
        // The background makes up for the squeeze: 0.8 * 1.25 = 1 keeps its width, while its
        // height grows by a quarter.
        setScaleX(0.8f);
        background_.setScale(1.25f);
    }
}

void MainScreen::addLoadingBar() {
    // Loading is over before the title appears, so the bar stays hidden.
    auto& back = add<Sprite>({.at = kPlayAt, .visible = false}, "MS_LodingBack.png");
    back.add<ProgressDisplay>({.at = back.center()}, "MS_Loading.png", ProgressDisplay::Fill::Rightwards);
    auto& label =
        back.add<Label>({.at = {150, 0}, .anchor = {0, 1}}, "Loading", TextStyle{.font = kSystemFont, .size = 30});
    // These actions outlive the method. The label runs them itself, so the reference to it holds,
    // and the texts must be string literals, as just their pointers are kept.
    const auto step = [&label](const char* text) {
        return sequence(wait(100ms), [&label, text] { label.setText(text); });
    };
    label.run(forever(step("Loading."), step("Loading.."), step("Loading..."), step("Loading")));
}

void MainScreen::Start_Vocal() { demoClass::ZorvikPromotion_ShowHomeScreenPopup(true); }

bool MainScreen::onTouchBegan(Vec2 at) { return tapPrivacyLink(at) || !(tapPlay(at) || tapTitle(at)); }

void MainScreen::onTouchEnded(Vec2 at) { logDebug("Vec2({:.0f}, {:.0f})", toLocal(at).x, toLocal(at).y); }

void MainScreen::onKeyBack() { demoClass::getInstance(); }

bool MainScreen::tapPrivacyLink(Vec2 at) const {
    if (!privacyLink_.contains(at)) return false;
    openPage(WebPage::Privacy);
    return true;
}

bool MainScreen::tapPlay(Vec2 at) {
    if (!play_.contains(at)) return false;
    // Comes first, so that a second tap can't schedule another departure within the 1.45 s.
    disableInput();
    TapSound();
    TapEffect(play_);
    audio().playEffect("button_1.mp3");
    audio().playEffect("play button tap_sparkle.mp3");
    AddParticle(*this, "SurprizeGiftCompleteParticle.plist", kPlayAt, {.z = 100});
    play_.run(wait(100ms), vanish());
    after(1.45s, leaveForShopSelection);
    return true;
}

bool MainScreen::tapTitle(Vec2 at) {
    // During its 1.1 s bounce the title lets a tap through as if it had missed.
    if (!title_.contains(at) || title_.isBusy()) return false;
    title_.run(scaleTo(200ms, 0.5f), scaleTo(300ms, 0.9f), scaleTo(300ms, 1.1f), scaleTo(300ms, 1));
    return true;
}

}  // namespace parvola
