#pragma once

#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "kit/screen.h"

namespace parvola {

/// Tells the player that a newer version is in the store, and offers to open its page.
class UpdateAppPopup final : public Screen {
public:
    UpdateAppPopup();

    const Sprite& yesButton() const { return yes_; }
    const Sprite& noButton() const { return no_; }

    /// Whether the host knows of a newer version and no prompt has been offered in this run; if so, it counts as
    /// offered.
    static bool isDue();

private:
    void PauseMethod();
    void choose(Sprite& button, bool opensStore);
    bool onTouchBegan(Vec2 at) override;

    Sprite& dimmer_;
    Sprite& shade_;
    Sprite& picture_;
    Sprite& yes_;
    Sprite& no_;
    Label* title_ = nullptr;
    Label* message_ = nullptr;
};

}  // namespace parvola
