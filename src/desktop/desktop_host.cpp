/*
 * Plays the host's part on a desktop by answering the game directly through natives. A video is
 * nothing but a timer: request starts it, advance adds the frame times, and once it is full the
 * reward is reported. The reward therefore depends on advance being called while the game runs.
 */
#include "desktop/desktop_host.h"

#include <algorithm>

#include "bridge/natives.h"
#include "engine/base/log.h"
#include "engine/services/platform.h"
#include "engine/video/resources.h"

namespace parvola {
namespace {

// About 30 frames at 60 frames a second.
constexpr Seconds kVideoLength = 500ms;

}  // namespace

void DesktopHost::advance(Seconds frameTime) {
    // The time has a value only while a video is running.
    if (!videoTime_) return;
    *videoTime_ += frameTime;
    if (!hasReached(*videoTime_, kVideoLength)) return;
    // Cleared before the reward is reported, so one video pays once.
    videoTime_.reset();
    natives::getReward();
}

void DesktopHost::request(HostRequest what) {
    switch (what) {
        case HostRequest::SignIn: natives::SignInSuccessfully(); break;
        case HostRequest::SignOut: natives::SignOutSuccessfully(); break;
        // A request during a running video starts the time again from zero.
        case HostRequest::ShowVideoAd: videoTime_ = 0s; break;
        case HostRequest::Leave: wantsToQuit_ = true; break;
        default: break;  // banners, interstitials and promotions have nothing to show
    }
}

void DesktopHost::submitScore(const std::string& leaderboard, int score) {
    // A leaderboard without an entry starts at 0, which is also what showLeaderboard displays for
    // it.
    int& best = bestScores_[leaderboard];
    best = std::max(best, score);
}

void DesktopHost::showLeaderboard(const std::string& leaderboard) {
    platform().showMessage(
        {"Leaderboard", "Your best score in this shop: {}", {std::to_string(bestScores_[leaderboard])}});
}

void DesktopHost::sendScreen(const std::string& name) { logDebug("{}", name); }

Seconds DesktopHost::soundDuration(const std::string& file) { return resources().soundLength(file); }

}  // namespace parvola
