/*
 * Declares a set of callbacks that all have a default body, so a derived class overrides just the
 * reports it cares about. Many reports come as a pair: one method for the result and one ending in
 * `Error` with a code and a text. The saved-game callbacks have no such partner and carry their
 * error string in the same call. The class has no fields, so calls do not depend on one another or
 * on their order.
 */
#pragma once

#include <string>
#include <vector>

namespace parvola {

/// What a game service reports about scores, achievements and saved games. Nothing connects a service to it yet:
/// each report is only written to the log.
class GameServiceListener {
public:
    // Virtual so that a derived listener can be deleted through a pointer to this class.
    virtual ~GameServiceListener() = default;

    virtual void onConnectionStatusChanged(int status);
    virtual void onScoreSubmitted(const std::string& leaderboard, long score, bool allTimeHigh, bool weeklyHigh,
                                  bool dailyHigh);
    virtual void onIncrementalAchievementUnlocked(const std::string& achievement);
    virtual void onIncrementalAchievementStep(const std::string& achievement, int step);
    virtual void onIncrementalAchievementStepError(const std::string& achievement, int steps, int errorCode,
                                                   const std::string& errorText);
    // Overloads the int version above. A derived class that overrides only one of the two hides
    // the other from calls made through the derived type, unless it adds a using declaration. An
    // argument of type long fits neither better and does not compile.
    virtual void onIncrementalAchievementStep(const std::string& achievement, double step);
    virtual void onIncrementalAchievementStepError(const std::string& achievement, double steps, int errorCode,
                                                   const std::string& errorText);
    virtual void onAchievementUnlocked(const std::string& achievement, bool newlyUnlocked);
    virtual void onAchievementUnlockError(const std::string& achievement, int errorCode, const std::string& errorText);
    virtual void onAchievementsLoaded(bool reloadForced, const std::string& metadata);
    virtual void onSetSteps(const std::string& achievement, int steps);
    virtual void onSetStepsError(const std::string& achievement, int steps, int errorCode,
                                 const std::string& errorText);
    virtual void onSetSteps(const std::string& achievement, double steps);
    virtual void onSetStepsError(const std::string& achievement, double steps, int errorCode,
                                 const std::string& errorText);
    virtual void onReveal(const std::string& achievement);
    virtual void onRevealError(const std::string& achievement, int errorCode, const std::string& errorText);
    // The width of `long` depends on the platform: 32 bits on Windows, 64 on most other 64-bit
    // systems.
    virtual void onMyScore(const std::string& leaderboard, int timeScope, int collectionScope, long score);
    virtual void onMyScoreError(const std::string& leaderboard, int timeScope, int collectionScope, int errorCode,
                                const std::string& errorText);
    virtual void onPlayerCenteredScores(const std::string& leaderboard, int timeScope, int collectionScope,
                                        const std::string& scores);
    virtual void onPlayerCenteredScoresError(const std::string& leaderboard, int timeScope, int collectionScope,
                                             int errorCode, const std::string& errorText);
    // Serves both loading and saving; `action` tells which, and a non-empty `error` means that it
    // failed.
    virtual void onGameData(const std::string& action, const std::string& name, const std::string& data,
                            const std::string& error);
    virtual void onSaveGameData(bool success, const std::string& error);
    virtual void onGameDataNames(const std::vector<std::string>& names, const std::string& error);
};

}  // namespace parvola
