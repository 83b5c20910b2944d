#pragma once

#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"

namespace parvola {

/// What the panel offers: the shop and its price are fixed when it opens.
struct EarlyUnlockOffer {
    int shop = 0;  ///< counted from 0
    int price = 0;
};

/// The panel that sells a locked shop for diamonds. It is built hidden, once per visit, and opened for one shop
/// at a time. The screen under it says what its two buttons do.
class EarlyUnlockPanel : public Layer {
public:
    EarlyUnlockPanel();

    /// `shopStars` are those that the shop has earned itself.
    void open(int shop, int shopStars);
    void close();
    bool isOpen() const { return scale() > 0; }
    const EarlyUnlockOffer& offer() const { return offer_; }

    Sprite& closeButton() const { return close_; }
    Sprite& diamondButton() const { return diamond_; }

private:
    Sprite& holder_;
    Sprite& shop_;
    Sprite& diamond_;
    Label& price_;
    Label& starsNeeded_;
    Label& description_;
    Sprite& close_;
    Label& name_;
    EarlyUnlockOffer offer_;
};

}  // namespace parvola
