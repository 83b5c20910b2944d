#pragma once

#include <map>
#include <optional>

#include "bridge/host.h"

namespace parvola {

/// The host of the desktop program. It has no ad network and no online service, and never touches the network.
class DesktopHost final : public Host {
public:
    /// Between frames.
    void advance(Seconds frameTime);
    bool wantsToQuit() const { return wantsToQuit_; }

    void request(HostRequest what) override;
    void submitScore(const std::string& leaderboard, int score) override;
    void showLeaderboard(const std::string& leaderboard) override;
    void sendScreen(const std::string& name) override;
    Seconds soundDuration(const std::string& file) override;
    bool hasNewerVersion() override { return false; }

private:
    std::optional<Seconds> videoTime_;
    std::map<std::string, int> bestScores_;
    bool wantsToQuit_ = false;
};

}  // namespace parvola
