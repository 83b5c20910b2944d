#pragma once

#include "engine/scene/message_box.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "kit/popup.h"

namespace parvola {

/// The game's message box: a board with the title on its icing, the text wrapped to fit and an OK button, in the
/// player's language. It swallows every touch and key until OK or the back key answers it, while the scene beneath
/// goes on.
class MessageBoxPopup : public Popup {
public:
    /// Above everything that a scene shows.
    static constexpr int kZ = 1'000'000'000;

    MessageBoxPopup(const Message& message, std::function<void()> answered);

    const Label& title() const { return title_; }
    const Label& text() const { return text_; }
    const Sprite& okButton() const { return ok_; }

private:
    void onTap(Vec2 at) override;
    void onKeyBack() override;
    void answer();

    std::function<void()> answered_;
    Sprite& panel_;
    Label& title_;
    Label& text_;
    Sprite& ok_;
};

/// Fills the engine's message box with this popup.
class GameMessageBox final : public MessageBox {
public:
    Handle<Node> open(Node& scene, const Message& message, std::function<void()> answered) override;
};

}  // namespace parvola
