#pragma once

#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "kit/texts.h"

namespace parvola {

constexpr int kToolsCap = 50;
constexpr int kToolsPerPeriod = 10;

struct ToolsCatchUp {
    int tools = 0;
    int ticksToGo = 0;
};

/// What the time since a save pays: the period then running ends first, and each one after it that ends pays a
/// tool. Time that runs backwards counts as none.
ToolsCatchUp catchUpTools(int ticksToGo, long long elapsedSeconds);

/// The hub's countdown to free tools, which runs while the player holds fewer than `kToolsCap`. Each period pays
/// `kToolsPerPeriod` with a flight to the tools counter; away from the hub, each period pays one tool.
class ToolsClock {
public:
    /// The panel and the face go on `topPanel`; the flight and the timer on `hub`.
    ToolsClock(Node& hub, Node& topPanel);

    /// Stops, starts anew or catches up, and then ticks every second.
    void TimerStart();

    bool isRunning() const { return face_.isVisible(); }
    const Label& minutesLabel() const { return digits_.minutes; }
    const Label& secondsLabel() const { return digits_.seconds; }

private:
    void Timer();
    void pay();
    void catchUp();
    void stop();
    void showCountdown();

    Node& hub_;
    Sprite& panel_;
    Sprite& face_;
    ClockDigits digits_;
};

}  // namespace parvola
