/*
 * Gives every callback of the listener a default body that keeps no state and changes nothing in
 * the game. Nearly all of them turn their arguments into one or more debug lines. Flags are cast
 * to int, so they appear as 1 or 0 instead of true or false. Step counts come as int or as double,
 * and the double versions print one decimal. Texts from the service are passed as arguments, not
 * as the format, so braces inside them are printed as they are.
 */
#include "meta/game_service_listener.h"

#include <fmt/format.h>

#include "engine/base/log.h"

namespace parvola {

void GameServiceListener::onConnectionStatusChanged(int status) { logDebug("connection status change: {}", status); }

// Writes four lines for one report; only the first names the leaderboard, so the other three have
// to be read together with it.
void GameServiceListener::onScoreSubmitted(const std::string& leaderboard, long score, bool allTimeHigh,
                                           bool weeklyHigh, bool dailyHigh) {
    logDebug("on score {} submitted to leaderboard:{}", score, leaderboard);
    logDebug("all time hi {}", static_cast<int>(allTimeHigh));
    logDebug("weekly hi {}", static_cast<int>(weeklyHigh));
    logDebug("daily hi {}", static_cast<int>(dailyHigh));
}

void GameServiceListener::onIncrementalAchievementUnlocked(const std::string& achievement) {
    logDebug("incremental achievement {} unlocked.", achievement);
}

void GameServiceListener::onIncrementalAchievementStep(const std::string& achievement, int step) {
    logDebug("incremental achievent {} step: {}", achievement, step);
}

// Error lines end in code and text joined by a colon: code 5 with text "offline" ends in
// "5:offline".
void GameServiceListener::onIncrementalAchievementStepError(const std::string& achievement, int steps, int errorCode,
                                                            const std::string& errorText) {
    logDebug("incremental achievent step error: {} step: {}. {}:{}", achievement, steps, errorCode, errorText);
}

// The same line as the int version except for the number: 3 steps are written "3.0" here and "3"
// there.
void GameServiceListener::onIncrementalAchievementStep(const std::string& achievement, double step) {
    logDebug("incremental achievent {} step: {:.1f}", achievement, step);
}

void GameServiceListener::onIncrementalAchievementStepError(const std::string& achievement, double steps, int errorCode,
                                                            const std::string& errorText) {
    logDebug("incremental achievent step error: {} step: {:.1f}. {}:{}", achievement, steps, errorCode, errorText);
}

void GameServiceListener::onAchievementUnlocked(const std::string& achievement, bool newlyUnlocked) {
    logDebug("achievement {} unlocked (new {})", achievement, static_cast<int>(newlyUnlocked));
}

void GameServiceListener::onAchievementUnlockError(const std::string& achievement, int errorCode,
                                                   const std::string& errorText) {
    logDebug("achievement {} unlock error. {}:{}", achievement, errorCode, errorText);
}

// `metadata` is written as it arrives, without being parsed.
void GameServiceListener::onAchievementsLoaded(bool reloadForced, const std::string& metadata) {
    logDebug("load achievements fr: {}, metadata: {}", static_cast<int>(reloadForced), metadata);
}

void GameServiceListener::onSetSteps(const std::string& achievement, int steps) {
    logDebug("achievement set steps: {}, steps: {}", achievement, steps);
}

void GameServiceListener::onSetStepsError(const std::string& achievement, int steps, int errorCode,
                                          const std::string& errorText) {
    logDebug("achievement set steps error: {}, steps: {}. {}:{}", achievement, steps, errorCode, errorText);
}

// Chosen when the caller passes a double, even a whole one: 7.0 is logged as "7.0".
void GameServiceListener::onSetSteps(const std::string& achievement, double steps) {
    logDebug("achievement set steps: {}, steps: {:.1f}", achievement, steps);
}

void GameServiceListener::onSetStepsError(const std::string& achievement, double steps, int errorCode,
                                          const std::string& errorText) {
    logDebug("achievement set steps error: {}, steps: {:.1f}. {}:{}", achievement, steps, errorCode, errorText);
}

void GameServiceListener::onReveal(const std::string& achievement) {
    logDebug("achievement revealed: {}", achievement);
}

void GameServiceListener::onRevealError(const std::string& achievement, int errorCode, const std::string& errorText) {
    logDebug("achievement reveal error: {}. {}:{}", achievement, errorCode, errorText);
}

// The two scopes are logged as bare numbers, with no names looked up for them.
void GameServiceListener::onMyScore(const std::string& leaderboard, int timeScope, int collectionScope, long score) {
    logDebug("get my score in leaderboard {} time scope {} collection scope {} = {}", leaderboard, timeScope,
             collectionScope, score);
}

// Only code and text reach the log, so the line does not tell which leaderboard was asked for. The
// commented-out names keep the signature without warnings about unused parameters.
void GameServiceListener::onMyScoreError(const std::string& /*leaderboard*/, int /*timeScope*/, int /*collectionScope*/,
                                         int errorCode, const std::string& errorText) {
    logDebug("get my score error {}:{}", errorCode, errorText);
}

// The scores arrive as one string and are logged whole, with no label before them.
void GameServiceListener::onPlayerCenteredScores(const std::string& /*leaderboard*/, int /*timeScope*/,
                                                 int /*collectionScope*/, const std::string& scores) {
    logDebug("{}", scores);
}

// Drops even the code and the text: each failure leaves the same line.
void GameServiceListener::onPlayerCenteredScoresError(const std::string& /*leaderboard*/, int /*timeScope*/,
                                                      int /*collectionScope*/, int /*errorCode*/,
                                                      const std::string& /*errorText*/) {
    logDebug("error retriving user centered score");
}

void GameServiceListener::onGameData(const std::string& action, const std::string& name, const std::string& data,
                                     const std::string& error) {
    // The error is tested first, so a failed load is logged as a failure and not as loaded data.
    // That line leaves out the action and the name.
    if (!error.empty()) {
        logDebug("game data failed:{}", error);
    } else if (action == "load") {
        logDebug("load game data, {} : {}", name, data);
    } else if (action == "save") {
        logDebug("save game data, {} : {}", name, data);
    } else {
        logDebug("unknow game data action: {}", action);
    }
}

void GameServiceListener::onSaveGameData(bool success, const std::string& error) {
    // The finished line goes in as an argument to "{}", so it is not read as a format a second
    // time. Success without an error gives "onSaveGameData suc:1, e:".
    logDebug("{}", fmt::format("{} suc:{}, e:{}", "onSaveGameData", static_cast<int>(success), error));
}

// Unlike the other callbacks it logs nothing, neither the names nor the error.
void GameServiceListener::onGameDataNames(const std::vector<std::string>& /*names*/, const std::string& /*error*/) {}

}  // namespace parvola
