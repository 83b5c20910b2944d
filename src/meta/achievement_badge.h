#pragma once

#include <array>
#include <string_view>

#include "engine/widgets/sprite.h"
#include "kit/screen.h"

namespace parvola {

/// An invisible layer on the hub that tells whether its achievements button wears a badge. It also holds a banner
/// that drops in to announce an achievement, with a check that repeats every 4 s; nothing starts that check.
/// It lets every touch through to the hub.
class AchievementNotification final : public Screen {
public:
    static constexpr int kTag = 9090;
    static constexpr int kZ = 1000;
    static constexpr std::size_t kTextCount = 23;

    AchievementNotification();

    /// The first of its tests that holds decides: the badge shows unless that test's collect flag is set.
    static bool isAchievementExclamationMarkShow();

    static int HowManyLevelCompleted();
    static int HowManyTimePowerupUsed();
    static int HowManyTime3ActivityComboUsed();

    /// Shows the banner of the first text whose test holds and whose banner has not been shown, then checks again
    /// every 4 s.
    void CheckAchievementDone();
    void CreateUperNotificationPopup(int index);

private:
    Sprite& centre_;
};

}  // namespace parvola
