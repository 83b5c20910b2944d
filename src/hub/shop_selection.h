#pragma once

#include <array>
#include <vector>

#include "engine/scene/director.h"
#include "engine/widgets/button.h"
#include "engine/widgets/scroll_view.h"
#include "kit/screen.h"
#include "wallet/wallet_bar.h"

namespace parvola {

class EarlyUnlockPanel;
struct EarlyUnlockOffer;

/// The four shops side by side, shop 4 first, each with its stars; the wallet and the star total above them.
/// Picking an open shop leads to its hub; a locked one says what it needs, or sells itself for diamonds.
class ParvolaSelectionScreen final : public Screen {
public:
    static std::shared_ptr<Scene> createScene() { return sceneOf<ParvolaSelectionScreen>(); }

    ParvolaSelectionScreen();

    /// Loads the stars of every shop, and every level's best into `StarCounter_LevelWise`.
    void ValueSET();

    /// The button that opens a shop, 1 to 4.
    const Button& shopButton(int shop) const { return *shopButtons_.at(shop - 1); }

    void ShowEarlyUnlock(int shop);
    void HideEarlyUnlock();

private:
    /// Once a day, from the second day on: the daily reward, 1.2 s after the screen came.
    bool offerDailyReward();
    void addShopButtons();
    void highlight(Button& shop);
    void addStarTotal();

    void LevelPressed(Button& button);
    void pickShop(int shop);
    void pressEarlyUnlock(Button& button);
    void buy(const EarlyUnlockOffer& offer);

    bool onTouchBegan(Vec2 at) override;
    void onKeyBack() override;
    bool tapWallet(Vec2 at);
    void tapEarlyUnlockPanel(Vec2 at);
    void tapBackButton(Vec2 at);
    /// A button's action is under way, on the background.
    bool isPending() const { return background_.isBusy(); }
    void setShopTouches(bool enabled);

    std::array<int, 4> stars_{};
    int starTotal_ = 0;
    Sprite& background_;
    Layer& holder_;
    ScrollView& scroll_;
    std::array<Button*, 4> shopButtons_{};
    std::vector<Handle<Button>> earlyUnlockButtons_;
    Sprite* rays_ = nullptr;
    EarlyUnlockPanel* panel_ = nullptr;
    Sprite* backButton_ = nullptr;
    /// Above the early-unlock panel, and answering while it is open. The store that it opens stands on the screen
    /// itself, over the back button and the star total.
    Layer& walletLayer_;
    WalletBar wallet_;
};

}  // namespace parvola
