#pragma once

#include <array>
#include <functional>

#include "engine/services/wall_clock.h"
#include "engine/widgets/label.h"
#include "kit/popup.h"

namespace parvola {

/// Today's three challenges, each with its progress and, once complete, a Claim button that pays its coins once;
/// and the time left until tomorrow's.
class DailyChallenge final : public Popup {
public:
    /// `onClosed` runs as the popup goes, so that its opener can bring its badge up to date.
    explicit DailyChallenge(std::function<void()> onClosed = {});

    struct Row {
        Sprite* panel = nullptr;
        Sprite* coinPanel = nullptr;
        Label* reward = nullptr;
        Label* progress = nullptr;
    };
    const Row& row(int j) const { return rows_.at(j); }
    const Label& countdown() const { return *countdown_; }
    const Label& title() const { return *title_; }

private:
    void addRow(int j);
    void DailyChallengeSetInPopup(int j);
    void TimerStart();
    void claim(int j);

    void Start_Vocal() override;
    void onTap(Vec2 at) override;
    void close() override;

    std::function<void()> onClosed_;
    Label* countdown_ = nullptr;
    Label* title_ = nullptr;
    std::array<Row, 3> rows_{};
};

/// The time left until the next local midnight, as the countdown shows it: a day across a change of daylight saving
/// has 23 or 25 hours. Midnight itself is the end of a countdown, 00:00:00, not the start of one.
std::string timeToMidnight(Moment moment);

}  // namespace parvola
