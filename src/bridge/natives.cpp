/*
 * Takes in what the host reports and leaves it where the screens look for it. Facts about the
 * current run go to hostState, which is plain memory and can be written at any time. Flags that
 * must outlast the run go to the store, which exists only with the engine, so those calls ask
 * Engine::exists first. Pausing, resuming and scaling act on the director directly.
 */
#include "bridge/natives.h"

#include <array>
#include <cstdlib>

#include "bridge/host.h"
#include "bridge/host_state.h"
#include "engine/base/log.h"
#include "engine/engine.h"

namespace parvola::natives {
namespace {

/// Saved when the host's call ends or, if the host answers from within a frame, together with that frame.
void saveFlag(const std::string& key, bool flag) {
    // A flag reported this early is dropped with a warning and is not set later.
    if (!Engine::exists()) {
        logWarning("the host set {} before the game had started", key);
        return;
    }
    const Store::Batch call{store()};
    store().setBool(key, flag);
}

void announce(const std::string& text) {
    if (Engine::exists()) platform().showMessage(text, text);
}

// Takes the list by value and returns it, so a list moved in passes through to hostState without
// being copied.
Texts logged(std::string_view heading, Texts texts) {
    for (const std::string& text : texts) logDebug("{} : {}", heading, text);
    return texts;
}

}  // namespace

void getReward() {
    // Needs its own check, because store() is evaluated as an argument before saveFlag can make
    // its check. The pending key is not cleared, so a repeated call sets the same flag again.
    if (Engine::exists()) saveFlag(store().getString(keys::kPendingReward), true);
}

void SignInSuccessfully() { hostState.isSignIn = true; }

void SignOutSuccessfully() { hostState.isSignIn = false; }

void PauseView() {
    if (Engine::exists()) director().pause();
}

void ResumeView() {
    if (Engine::exists()) director().resume();
}

void ScaleMyView(const std::string& pixels) {
    // Text that does not start with a number gives 0, and ScalePixels then becomes 1.
    const long number = std::strtol(pixels.c_str(), nullptr, 10);
    hostState.ScalePixels = static_cast<float>(number) + 1;
    logDebug("{} View Scale", number);

    // Without an engine or a running scene there is nothing to scale; the new ScalePixels is kept,
    // and the host is asked to remove its taskbar.
    Scene* scene = Engine::exists() ? director().scene() : nullptr;
    if (!scene) {
        host().request(HostRequest::RemoveTaskbar);
        return;
    }
    const float share = hostState.ScalePixels / 100;
    // With the anchor at y 1, that edge keeps its place and the room opens at the opposite one.
    scene->setAnchor({0.5f, 1});
    // Below full size only half of the missing share is taken away: "60" gives ScalePixels 61, a
    // share of 0.61 and a scale of 1 - 0.39 / 2 = 0.805. From 1 upwards the share is used as it
    // is, so "99" gives exactly 1.
    scene->setScaleY(share < 1 ? 1 - (1 - share) / 2 : share);
}

bool isSoundFIleExist(const std::string& path) { return Engine::exists() && resources().exists(path); }

std::string GetAccessModifier() { return "100"; }

void getMountFilePath(const std::string& path) {
    saveFlag(keys::kExpansionLoaded, true);
    logDebug("getMountFilePath : {}/Zorvik", path);
}

void isshowFullAdAtLevelScreenFromService(bool flag) { hostState.isshowFullAdAtLevelScreenFromService = flag; }

void FullAdClosedCallback(bool flag) { hostState.FullAdClosed = flag; }

void isAdLoadFirstTimeAtLevelFromService(bool flag) { saveFlag(keys::kAdLoadsFirstTimeAtLevel, flag); }

void isRewardedVideoAdDisplayFromService(bool flag) { saveFlag(keys::kRewardedVideoDisplayed, flag); }

void isAdColonyAdAvailable() {
    announce("AdColony ad Available");
    saveFlag(keys::kAdColonyAvailable, true);
}

void AdColonyVideoShown() {
    announce("AdColony Video Compelte");
    saveFlag(keys::kAdColonyAvailable, false);
}

void isMoreAppShowFromService(bool flag) { hostState.isMoreAppShowFromService = flag; }

void getMorePath(const std::string& path) {
    hostState.MoreAppPath = path;
    logDebug("MoreAppBTNImgPath : {}", path);
    logDebug("img Path 1");
}

void getMoreAppImgPath(Texts paths, Texts urls) {
    hostState.MoreAppImgPath = logged("MoreAppImgPath", std::move(paths));
    hostState.MoreAppImgUrl = logged("MoreAppImgPath", std::move(urls));
}

void getMoreAppBtnImgPath(Texts paths, Texts urls) {
    hostState.MoreAppBTNImgPath = logged("MoreAppBTNImgPath", std::move(paths));
    hostState.MoreAppBTNImgUrl = logged("MoreAppBTNImgUrl", std::move(urls));
}

void getMoreAppExtras(std::vector<int> values) {
    // The position in the host's list decides which rate a value sets, so this order is part of
    // the agreement with the host.
    const std::array rates{&hostState.MoreInterstitialDisplayRate, &hostState.MoreInterstitialRefreshRate,
                           &hostState.MoreBTNRefreshRate};
    // Stops at the shorter of the two lists: {5, 2} sets the first two rates and leaves the third
    // alone, while values after the third are kept only in MoreAppExtras.
    for (std::size_t i = 0; i < std::min(rates.size(), values.size()); ++i) *rates.at(i) = values[i];
    // Comes last because the loop still reads the values.
    hostState.MoreAppExtras = std::move(values);
}

}  // namespace parvola::natives
