#pragma once

#include <string>

#include "engine/base/seconds.h"

namespace parvola {

/// The calls to the host that carry nothing and return nothing.
enum class HostRequest {
    SignIn,
    SignOut,
    ShowVideoAd,
    ShowInterstitial,
    ShowBanner,
    HideBanner,
    PromotionOn,
    PromotionOff,
    HideMoreButton,
    OpenMoreApps,
    Leave,
    RemoveTaskbar,
};

/// The application around the game: advertising, the game service, analytics. It answers through `natives`.
class Host {
public:
    virtual ~Host() = default;

    virtual void request(HostRequest what) = 0;
    virtual void submitScore(const std::string& leaderboard, int score) = 0;
    virtual void showLeaderboard(const std::string& leaderboard) = 0;
    virtual void sendScreen(const std::string& name) = 0;
    virtual Seconds soundDuration(const std::string& file) = 0;
    virtual bool hasNewerVersion() = 0;
};

/// The host must outlive the game.
void setHost(Host& host);
Host& host();

}  // namespace parvola
