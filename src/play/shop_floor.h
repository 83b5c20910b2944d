#pragma once

namespace parvola {

class Character;
class PlayAreaTopPanel;

/// What the play layers know of the shop scene that holds them. The scene hands itself to each layer it builds.
class ShopFloor {
public:
    /// The open/closed board has opened the shop.
    virtual void StartView() = 0;
    /// The level's clock has reached 0:00.
    virtual void TimerOverCallback() = 0;
    /// The level ends now: a customer was lost on a level that allows none.
    virtual void levelDone() = 0;

    virtual Character& customers() = 0;
    virtual PlayAreaTopPanel& topPanel() = 0;

protected:
    ~ShopFloor() = default;
};

}  // namespace parvola
