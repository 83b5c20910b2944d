/*
 * Prepares the game for its first scene and answers the moves to and from the background.
 * finishLaunching fills the global settings, the route table and the popup openers before it makes
 * the splash, so the screens that follow can change routes and open popups from the start. The
 * single application object is kept here, so createApplication has to run before application() is
 * called.
 */
#include "app/application.h"

#include "app/splash_screen.h"
#include "engine/engine.h"
#include "hub/main_screen.h"
#include "hub/reward_coin_diamond.h"
#include "hub/shop_selection.h"
#include "kit/message_box_popup.h"
#include "kit/popups.h"
#include "kit/routes.h"
#include "shops/shops.h"
#include "state/globals.h"
#include "wallet/insufficient_gems.h"
#include "wallet/main_shop.h"

namespace parvola {
namespace {

constexpr float kAlmostSilent = 0.0001f;

std::unique_ptr<Application> current;
// Needs static lifetime, because setMessageBox is handed its address.
GameMessageBox messages;

void fillRoutes() {
    setRoute(Route::Title, MainScreen::createScene);
    setRoute(Route::Hub, RewardCoinDiamond::createScene);
    setRoute(Route::ShopSelection, ParvolaSelectionScreen::createScene);
    setRoute(Route::Shop, createShopScene);
}

// The enum value itself is the number handed on, so reordering Wallet would change what
// WhichShopOpen receives.
void openMainShop(Node& parent, int z, Wallet section) {
    parent.add<MainShop>({.z = z, .tag = kStoreTag}).WhichShopOpen(static_cast<int>(section));
}

// Spreads the one lacking currency over three flags, of which at most one is true:
// Wallet::Diamonds gives false, true, false.
void openInsufficientGems(Node& parent, int z, Wallet lack) {
    parent.add<InsufficientGems>({.z = z, .tag = kStoreTag})
        .Create_PlayArea_With(lack == Wallet::Coins, lack == Wallet::Diamonds, lack == Wallet::Tools);
}

void fillPopups() {
    setStoreOpener(openMainShop);
    setNotEnoughOpener(openInsufficientGems);
    setMessageBox(&messages);
}

}  // namespace

SurfaceFormat Application::surfaceFormat() const {
    return {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8, .multisampling = 0};
}

void Application::finishLaunching() const {
    globals.isIphone5 = true;
    globals.I5_Width = 130;
    globals.LeaderboardId = {"parvola_shop_1", "parvola_shop_2", "parvola_shop_3", "parvola_shop_4"};
    fillRoutes();
    fillPopups();
    director().replaceScene(SplashScreen::createScene());
}

void Application::enterBackground() const {
    // Touches are cancelled first, while the director is still running.
    input().touchCancelled();
    director().pause();
    audio().pauseAllEffects();
    audio().setEffectsVolume(kAlmostSilent);
    audio().setMusicVolume(0);
}

void Application::enterForeground() const {
    director().resume();
    audio().resumeAllEffects();
    // Going to the background lowered both volumes whatever the settings were, so each is raised
    // again only if its setting is 1. With music at 0, the music stays at volume 0.
    if (globals.music == 1) audio().setMusicVolume(1);
    if (globals.effects == 1) audio().setEffectsVolume(1);
}

void createApplication() { current = std::make_unique<Application>(); }

Application& application() { return *current; }

}  // namespace parvola
