/*
 * Passes the screens' static calls on to the host given to setHost, which must therefore be set
 * first. The video reward takes a longer way, through the store: showVideoAd saves the name of a
 * flag, the host later reports through natives::getReward, which sets that flag, and checkInApp
 * reads it.
 */
#include "bridge/demo_class.h"

#include "bridge/host.h"
#include "bridge/host_state.h"
#include "engine/base/log.h"
#include "engine/services/store.h"

namespace parvola {

Seconds demoClass::GetSoundDuration(const std::string& file) { return host().soundDuration(file); }

void demoClass::signIn() { host().request(HostRequest::SignIn); }

void demoClass::signOut() { host().request(HostRequest::SignOut); }

void demoClass::submitScore(int score, const std::string& leaderboard) { host().submitScore(leaderboard, score); }

void demoClass::showLeaderboard(const std::string& leaderboard) { host().showLeaderboard(leaderboard); }

void demoClass::showVideoAd(const std::string& rewardKey) {
    // Saved before the request, because getReward looks the key up here and a host may answer at
    // once. There is one slot: a second request before the first answer replaces the key, and the
    // answer then sets the newer flag.
    store().setString(keys::kPendingReward, rewardKey);
    host().request(HostRequest::ShowVideoAd);
}

bool demoClass::checkInApp(const std::string& rewardKey) { return store().getBool(rewardKey); }

void demoClass::ShowFullScreenAd() { host().request(HostRequest::ShowInterstitial); }

void demoClass::Show_Banner() { host().request(HostRequest::ShowBanner); }

void demoClass::Hide_Banner() { host().request(HostRequest::HideBanner); }

// The two states are separate requests, since a HostRequest carries no argument.
void demoClass::ZorvikPromotion_ShowHomeScreenPopup(bool on) {
    host().request(on ? HostRequest::PromotionOn : HostRequest::PromotionOff);
}

void demoClass::ZorvikPromotion_HideMoreButton() { host().request(HostRequest::HideMoreButton); }

void demoClass::MoreAppBTNOnClickListener() { host().request(HostRequest::OpenMoreApps); }

bool demoClass::isNewVersionOfAppInstalled() {
    const bool newer = host().hasNewerVersion();
    logDebug("CheckInstalledAppVersion=========={:d}", newer);
    return newer;
}

void demoClass::getInstance() { host().request(HostRequest::Leave); }

void GoogleAnalytics::sendScreen(const std::string& name) { host().sendScreen(name); }

}  // namespace parvola
