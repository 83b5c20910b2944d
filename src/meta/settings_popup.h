#pragma once

#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "kit/popup.h"
#include "meta/game_service_listener.h"

namespace parvola {

/// The settings: the current shop's leaderboard, the achievements, signing in and out of the game service, music
/// and sound, and the terms of use and privacy pages. Inside a level it leaves music and sound to the pause menu.
/// The credits, rate-us and social buttons are built but kept out of reach.
class SettingsPopup final : public Popup, public GameServiceListener {
public:
    SettingsPopup();

private:
    /// A switch: its panel, the knob that slides to the side of its state, and the word of its state.
    struct Switch {
        Sprite* panel = nullptr;
        Sprite* knob = nullptr;
        Label* state = nullptr;
        const char* knobName = "";
    };

    void Create_PlayArea();
    Sprite& addButton(const char* picture, Vec2 at, const char* text, Vec2 textAt, float size, Size box);
    Switch addSwitch(float x, const char* knobName);
    static void showSwitch(const Switch& control, bool on);

    void onTap(Vec2 at) override;
    /// The feedback of every button but the close button: it shuts the input gate for half a second.
    void press(Sprite& button);
    void pressLeaderboard();
    void pressAchievements();
    void pressSign();
    void flipMusic();
    void flipSound();
    void refreshSignLabel();

    bool inPlayArea_;
    Sprite* leaderboard_ = nullptr;
    Sprite* achievements_ = nullptr;
    Sprite* credits_ = nullptr;
    Sprite* sign_ = nullptr;
    Label* signLabel_ = nullptr;
    Sprite* rateUs_ = nullptr;
    Switch music_;
    Switch sound_;
    std::array<Sprite*, 3> social_{};
    Sprite* terms_ = nullptr;
    Sprite* privacy_ = nullptr;
};

}  // namespace parvola
