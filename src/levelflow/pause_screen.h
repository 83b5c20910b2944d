#pragma once

#include <array>
#include <functional>

#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "kit/screen.h"

namespace parvola {

/// The tag of the pause menu on its shop's layer, where it stands at z 10000.
constexpr int kPauseMenuTag = 2626;
constexpr int kPauseMenuZ = 10000;

/// The menu over a paused level: Resume, Options, the way out to the grid behind a question, and the switches of
/// music and sound. It shows at once; only the question comes and goes.
///
/// The shop pauses itself and all below it, then adds the menu. Resume waits a second, calls `resumeShop`, which
/// wakes the shop's whole tree, and removes the menu.
class PauseScreen final : public Screen {
public:
    explicit PauseScreen(std::function<void()> resumeShop);

    /// The exit question: hidden until the Level button asks it.
    void createAreYouSurePopup();
    void createAreYouSurePopup_In();
    void createAreYouSurePopup_Out();

private:
    enum Slot { kMoreGames, kUpgrades, kOptions, kResume, kMusic, kSound, kSlots };

    /// A switch on its panel: its icon slides to the side of its state.
    struct Switch {
        Sprite* panel = nullptr;
        Sprite* icon = nullptr;
        Label* state = nullptr;
        const char* iconName = "";
    };

    Sprite& addSlot(Slot slot);
    Switch addSwitch(Slot slot, const char* iconName, bool on);
    static void showSwitch(const Switch& control, bool on);

    bool onTouchBegan(Vec2 at) override;
    bool tapQuestion(Vec2 at);
    bool isQuestionAway() const;
    /// Returns false once Resume has been pressed: the menu is on its way out, and nothing more is tried.
    bool tapSlots(Vec2 at);
    void pressSlot(Slot slot);
    bool tapLevel(Vec2 at);

    std::function<void()> resumeShop_;
    std::array<Sprite*, kSlots> slots_{};
    Sprite* level_ = nullptr;
    Switch music_;
    Switch sound_;
    Sprite* questionDimmer_ = nullptr;
    Layer* question_ = nullptr;
    Sprite* yes_ = nullptr;
    Sprite* no_ = nullptr;
};

}  // namespace parvola
