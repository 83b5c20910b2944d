/*
 * Runs the start sequence: the constructor schedules RunMyScene, which loads the saved data before
 * it changes the route, so the title finds that data in place.
 */
#include "app/splash_screen.h"

#include "app/loading.h"
#include "bridge/demo_class.h"
#include "engine/widgets/sprite.h"
#include "kit/routes.h"

namespace parvola {

SplashScreen::SplashScreen() {
    demoClass::ZorvikPromotion_HideMoreButton();
    add<Sprite>({.at = kWindowCenter}, "Splash.png");
    after(1s, RunMyScene);
}

void SplashScreen::RunMyScene() {
    LoadFirstTimeAllData();
    demoClass::Initialize_AdmobBanner();
    demoClass::LoadZorvikPromotion();
    goTo(Route::Title);
}

}  // namespace parvola
