#pragma once

#include <string>

#include "engine/base/seconds.h"

namespace parvola {

/// The game's calls to its host. None waits for an answer.
struct demoClass {
    static Seconds GetSoundDuration(const std::string& file);

    static void signIn();
    static void signOut();
    static void submitScore(int score, const std::string& leaderboard);
    static void showLeaderboard(const std::string& leaderboard);

    /// Once the video has been watched, the saved flag named `rewardKey` turns true. The asking screen polls it
    /// with `checkInApp` or `isItemUnlock`, and clears it.
    static void showVideoAd(const std::string& rewardKey);
    static bool checkInApp(const std::string& rewardKey);
    static bool isItemUnlock(const std::string& rewardKey) { return checkInApp(rewardKey); }

    static void ShowFullScreenAd();
    static void Show_Banner();
    static void Hide_Banner();
    static void ZorvikPromotion_ShowHomeScreenPopup(bool on);
    static void ZorvikPromotion_HideMoreButton();
    static void MoreAppBTNOnClickListener();

    /// Whether a newer version exists.
    static bool isNewVersionOfAppInstalled();
    /// The player wants to leave the game.
    static void getInstance();

    // The host prepares its banner and its promotion by itself.
    static void Initialize_AdmobBanner() {}
    static void LoadZorvikPromotion() {}
};

struct GoogleAnalytics {
    static void sendScreen(const std::string& name);
};

}  // namespace parvola
