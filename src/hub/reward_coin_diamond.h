#pragma once

#include <array>

#include "engine/scene/director.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "hub/tools_clock.h"
#include "kit/hub_screens.h"
#include "kit/screen.h"
#include "wallet/wallet_bar.h"

namespace parvola {

/// The hub of the current shop: the wallet with its ways into the store, the free-tools clock, and one child
/// screen at a time along the road of a level: the level grid, the power-up picker, the level intro.
class RewardCoinDiamond final : public Screen, public HubScreens {
public:
    static constexpr int kLevelGridTag = 2002;
    static constexpr int kPowerUpTag = 2003;
    static constexpr int kIntroTag = 2004;

    static std::shared_ptr<Scene> createScene() { return sceneOf<RewardCoinDiamond>(); }

    RewardCoinDiamond();

    void Display() override;
    void BackRedirect() override;
    /// Shows the achievements badge while the current shop has an achievement to claim and one of the badge's tests
    /// holds, which in play means from the shop's reached level 3 on; below that it stays hidden, whatever could be
    /// claimed.
    void ExclamtionAchievementShow();

    const Sprite& childBackButton() const { return childBack_; }
    const Sprite& leaveButton() const { return leave_; }
    const Sprite& walletPanel(int k) const { return wallet_.panel(k - 1); }
    const Label& amountLabel(int k) const { return wallet_.amount(k - 1); }
    const ToolsClock& toolsClock() const { return clock_; }
    const Sprite& dailyChallengeButton() const { return *dailyChallenge_; }
    const Sprite& dailyChallengeBadge() const { return *dailyChallengeBadge_; }

private:
    void addLevelGrid();
    void addPowerUp();
    void removeChild(int tag);
    void addDailyChallenge();

    bool onTouchBegan(Vec2 at) override;
    void tapDailyChallenge(Vec2 at);
    bool tapChildBack(Vec2 at);
    bool tapLeave(Vec2 at);
    bool tapSettings(Vec2 at);
    bool tapAchievements(Vec2 at);
    bool tapLanguage(Vec2 at);

    Sprite& background_;
    Sprite& childBack_;
    Sprite& achievements_;
    Sprite& leave_;
    Sprite& topPanel_;
    WalletBar wallet_;
    ToolsClock clock_;
    Sprite* achievementsBadge_ = nullptr;
    Sprite* settings_ = nullptr;
    Sprite* language_ = nullptr;
    Sprite* dailyChallenge_ = nullptr;
    Sprite* dailyChallengeBadge_ = nullptr;
};

}  // namespace parvola
