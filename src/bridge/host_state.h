#pragma once

#include <string>
#include <vector>

namespace parvola {

/// What the host has reported during this run.
struct HostState {
    bool isSignIn = false;
    bool isshowFullAdAtLevelScreenFromService = false;
    bool FullAdClosed = false;
    float ScalePixels = 100;

    // The more-apps promotion.
    bool isMoreAppShowFromService = false;
    std::string MoreAppPath;
    std::vector<std::string> MoreAppImgPath;
    std::vector<std::string> MoreAppImgUrl;
    std::vector<std::string> MoreAppBTNImgPath;
    std::vector<std::string> MoreAppBTNImgUrl;
    std::vector<int> MoreAppExtras;
    int MoreInterstitialDisplayRate = 3;
    int MoreInterstitialRefreshRate = 3;
    int MoreBTNRefreshRate = 3;
};

inline HostState hostState;

// The saved keys of the bridge. The game's own are in `state/keys.h`.
namespace keys {

/// Holds the reward key of the video that is being shown.
constexpr auto kPendingReward = "TempItem";
constexpr auto kAdLoadsFirstTimeAtLevel = "isAdLoadFirstTimeAtLevelFromService";
constexpr auto kRewardedVideoDisplayed = "IsRewardedVideoDisplayFromService";
constexpr auto kExpansionLoaded = "isObbLoaded";
constexpr auto kAdColonyAvailable = "isAdColonyAdAvailable";

}  // namespace keys
}  // namespace parvola
