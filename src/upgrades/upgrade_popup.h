#pragma once

#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "kit/screen.h"
#include "upgrades/upgrade_host.h"

namespace parvola {

class Upgrade;

/// One item of the shop as the overlay's icon offers it: its picture and its text, and, when it is for sale, its
/// price with two ways to unlock it, for coins or for a video. An unlock shows the item in the shop at once, takes
/// the family's icon off the overlay and closes the popup.
class UpgradePopup : public Screen {
public:
    /// Reads `availableToUnlock`: only an item for sale gets the buttons to buy it.
    UpgradePopup(Upgrade& overlay, UpgradeHost& shop);

    /// The item, and the index of its family's icon in the overlay. Called once, right after creation.
    void SetInfo(int item, int iconIndex);

    /// A puff and three coins that fly to the wallet from a point in the popup. It credits nothing.
    void StarParticle(Vec2 at);

    bool isForSale() const { return buy_ != nullptr; }
    int price() const { return price_; }

private:
    bool onTouchBegan(Vec2 at) override;
    bool tapClose(Vec2 at);
    bool tapBuy(Vec2 at);
    bool tapWatchAd(Vec2 at);
    void pollVideo();

    /// What both ways of unlocking do: the item is owned and in the shop, and its icon is gone.
    void unlock();
    /// From here on the popup takes no touch and no reward: it is on its way out.
    void stopTakingInput();
    void floatPrice();

    Upgrade& overlay_;
    UpgradeHost& shop_;
    Layer& content_;
    Sprite& close_;
    Sprite& picture_;
    Label& text_;
    Sprite* buy_ = nullptr;
    Sprite* watchAd_ = nullptr;
    Sprite* coin_ = nullptr;
    Label* priceLabel_ = nullptr;
    int item_ = 0;
    int iconIndex_ = 0;
    int price_ = 100;
};

}  // namespace parvola
