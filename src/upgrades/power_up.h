#pragma once

#include <array>

#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "kit/hub_screens.h"
#include "kit/screen.h"

namespace parvola {

/// A level's power-ups: the kind that each of three slots offers, or -1 while the slot is locked.
struct PowerUpSlots {
    std::array<int, 3> kinds;
};

/// The slots of a level from 1 to 40, the same in every shop.
PowerUpSlots powerUpSlotsAt(int level);
/// The level from which a slot, 0 to 2, is open.
int slotUnlockLevel(int slot);

/// Between the level grid and the level intro: the player may refill a slot whose power-up they lack, pick one that
/// they own for the coming level, and go on with START GAME.
class PowerUp final : public Screen {
public:
    static constexpr int kRefillPrice = 8;
    static constexpr int kNoSlot = -1;

    explicit PowerUp(HubScreens& hub);

    struct Slot {
        Sprite* panel = nullptr;
        Sprite* status = nullptr;
        Sprite* close = nullptr;
        Sprite* use = nullptr;
        Sprite* badge = nullptr;
        Label* count = nullptr;
        int kind = -1;
    };
    const Slot& slot(int index) const { return slots_.at(index); }
    const Sprite& startButton() const { return start_; }
    int selectedSlot() const { return selected_; }

    void PowerUpSetInPopup(int slot, int kind, bool locked, int unlockLevel);
    void WhichpopupDisplay(int slot, int count);

private:
    void Create_PlayArea();
    void InfoAboutPowerUP();
    void addSlot(int index);

    void Start_Vocal() override;
    bool onTouchBegan(Vec2 at) override;

    bool tapStart(Vec2 at);
    bool tapUse(Vec2 at, int index);
    bool tapUnselect(Vec2 at, int index);
    bool tapPanel(Vec2 at, int index);
    void refillForDiamonds(int index);
    void pollVideo();

    HubScreens& hub_;
    Sprite& gate_;
    Layer& content_;
    Sprite& start_;
    std::array<Slot, 3> slots_{};
    int selected_ = kNoSlot;
};

}  // namespace parvola
