#pragma once

#include <array>

#include "engine/scene/director.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "kit/hub_screens.h"
#include "kit/screen.h"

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

    const Sprite& childBackButton() const { return childBack_; }
    const Sprite& leaveButton() const { return leave_; }
    const Sprite& walletPanel(int k) const { return *panels_.at(k - 1); }
    const Label& amountLabel(int k) const { return *amounts_.at(k - 1); }

private:
    void addLevelGrid();
    void addPowerUp();
    void removeChild(int tag);
    void addWallet();
    void addClock(Node& topPanel);
    void addDailyChallenge();
    void showBalances();

    bool onTouchBegan(Vec2 at) override;
    bool tapWalletPanel(Vec2 at, int k);
    bool tapChildBack(Vec2 at);
    bool tapLeave(Vec2 at);

    Sprite& background_;
    Sprite& childBack_;
    Sprite& achievements_;
    Sprite& leave_;
    std::array<Sprite*, 3> panels_{};
    std::array<Sprite*, 3> plusButtons_{};
    std::array<Label*, 3> amounts_{};
};

}  // namespace parvola
