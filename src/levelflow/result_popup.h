#pragma once

#include <functional>

#include "engine/widgets/label.h"
#include "kit/palette.h"
#include "kit/popup.h"
#include "wallet/wallet_bar.h"

namespace parvola {

/// The tag of a result popup on its shop's layer, where it stands at z 10000. While one is there the level is over.
constexpr int kResultPopupTag = 2525;
constexpr int kResultPopupZ = 10000;

/// What the success and fail popups share: a board over the dimmer, the wallet bar above, the level's figures, and
/// the ways back to the hub. They have no close: they go with the scene. Once a button has been pressed they take no
/// more input, but keep swallowing it, so that no touch reaches the finished level until the scene has gone.
class ResultPopup : public Popup {
protected:
    ResultPopup(const std::string& analyticsName, const Opening& opening);

    static bool isShop4();
    /// The wallet's cells stand on this line, across the top of the window.
    static float walletY();

    WalletBar& wallet() { return wallet_; }
    /// Every frame: the wallet's balances.
    virtual void update() { wallet_.refresh(); }

    /// The icons and figures of served customers, coins, tips and time, `drop` below their places on the board.
    struct Figures {
        Label& served;
        Label& coins;
        Label& tips;
    };
    Figures addFigures(float drop);

    /// Writes 0 up to `steps` into a label, evenly from `start` to `start + span`; a negative count writes nothing.
    /// `first` comes with step 0.
    static void countUp(Label& label, int steps, Seconds start, Seconds span,
                        const std::function<std::string(int)>& text, const std::function<void()>& first = {});
    /// "served/target" from 2 s to 2.5 s, the target read anew at each step.
    static void countServed(Label& served);

    /// A button that grows out of nothing at `start`, with its sound.
    static void growButton(Sprite& button, Seconds start, const std::string& sound);
    /// The level's text, or `fallback` if the level stored none, through the translation.
    Label& addGoalText(Vec2 at, const std::string& stored, const std::string& fallback);

    /// A button that leads away: its feedback now, then `way` after `delay`, while input stays off.
    void pressToLeave(Sprite& button, void (*sound)(), Seconds delay, std::function<void()> way);
    /// The hub then opens the power-up picker for the same level.
    static void leaveForRetry();

private:
    WalletBar wallet_;
};

/// A part of the remaining time: "00" for a negative one, at least two digits.
std::string timePart(int value);

}  // namespace parvola
