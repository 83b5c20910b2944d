/*
 * Tests the saved progress: the wallets, the keys of stored values, won levels and the daily
 * challenges. The tests build a whole Game or a bare Stage, call the state functions and read the
 * outcome from the globals, the store or the host. Shop and level reach those functions mostly
 * through globals, so these have to be set before the calls.
 */
#include "state/progress.h"

#include "state/balances.h"
#include "state/challenges.h"
#include "state/globals.h"
#include "state/level_result.h"
#include "state/shop_config.h"
#include "support/game.h"

namespace parvola {
namespace {

using testing::ElementsAre;
using testing::Pair;

// LevelUp is given only the stars and takes the shop and level from the globals. Shops count from
// 1 here, while the lists checked below are indexed from 0.
void win(int shop, int level, int stars) {
    globals.WHICHPARVOLA = shop;
    globals.whichLevel = level;
    LevelUp(stars);
}

TEST(Wallet, OnlyDiamondsStopAtZero) {
    const Game game;
    DECDiamond(60);
    // A negative increase takes coins away: 1000 - 1010 leaves -10, as 100 - 105 leaves -5 tools,
    // while the diamonds stop at 0.
    INCCoin(-1010);
    DECTools(105);
    EXPECT_EQ(std::tuple(getDiamond(), getCoin(), getTools()), std::tuple(0, -10, -5));
}

TEST(SavedKeys, AreSpeltAsPlayersSavesHaveThem) {
    const Stage stage;
    globals.WHICHPARVOLA = 2;
    setCurLevel_TargetCustomer(1);
    setCurLevel_ServedCustomer(2);
    setCurLevel_GetCoin(3);
    setCurLevel_GetTips(4);
    setCurLevel_GetStar(5);
    // Stars 0 and 4 have no key, so 10 and 14 must not turn up among the saved values.
    for (int star = 0; star <= 4; ++star) setCurLevel_GetPerStarCoin(star, 10 + star);
    setCurLevel_RemainingTime(6, -1);
    setCur_GoalTaskPerformNameSuccess("won");
    setCur_GoalTaskPerformNameFail("lost");
    // The key ends in the shop's number and then the level's: shop 2 and level 12 give 212.
    setCurLevel_DiamondStatus(12, true);
    setCurLevel_VideoStatus(13, true);
    SetPowerUP(kExtraTips, true);
    SetManagePowerUPInView(kMoreTime, 7);
    // Runs one step past either end of the types, and those two steps must store nothing. The type
    // kept as Archiement_3_4_Count takes the last argument, 9, where the others take 4.
    for (int type = -1; type <= kChallengeTypes; ++type) incAchievment(type, 4, 9);

    const SavedValues expected{{"_CurrentLevelTargetCustomer", 1},
                               {"_CurrentLevelServedCustomer", 2},
                               {"_CurrentLevelGetCoin", 3},
                               {"_CurrentLevelGetTips", 4},
                               {"_CurrentLevelGetStar", 5},
                               {"_CurrentLevelGetStar1Coin", 11},
                               {"_CurrentLevelGetStar2Coin", 12},
                               {"_CurrentLevelGetStar3Coin", 13},
                               {"Level_Remaining_Min", 6},
                               {"Level_Remaining_Sec", -1},
                               {"TaskPerformActivityChallengeSuccess", "won"},
                               {"TaskPerformActivityChallengeFail", "lost"},
                               {"_CurrentLevelDiamondStatus212", 1},
                               {"_CurrentLevelVideoStatus213", 1},
                               {"Level_PowerUp_2", 1},
                               {"PowerUpPopup_3", 7},
                               {"Archiement_1_Count", 4},
                               {"Archiement_2_Count", 4},
                               {"Archiement_3_4_Count", 9},
                               {"Archiement_4_Count", 4},
                               {"Archiement_5_Count", 4},
                               {"Archiement_6_Count", 4}};
    // Compares the whole store, so a key too many fails as surely as a misspelt one.
    EXPECT_EQ(store().values(), expected);
}

TEST(Winning, OnlyTheNewestLevelAdvancesAndTheBestStarsAreKept) {
    const Game game;
    win(3, 1, 2);
    win(3, 2, 3);
    // A weaker replay of level 1: the next level stays 3, the level's best stays 2 stars and the
    // shop's total stays 2 + 3 = 5.
    win(3, 1, 1);

    EXPECT_EQ(Parvola_3_Config.GetCurrentLevel(), 3);
    EXPECT_THAT(globals.LevelReach, ElementsAre(1, 1, 3, 1));
    EXPECT_THAT(globals.AchiveStar, ElementsAre(0, 0, 5, 0));
    EXPECT_EQ(globals.StarCounter_LevelWise[2][0], 2);
    for (const char* row : {"AchivementValues318", "AchivementValues319", "AchivementValues320"}) {
        EXPECT_EQ(store().getInt(row), 3) << row;
    }
    const std::string board = globals.LeaderboardId[2];
    // Each win posts a score, the replay too: 2 after level 1, 3 after level 2, and 3 again.
    EXPECT_THAT(game.host.scores, ElementsAre(Pair(board, 2), Pair(board, 3), Pair(board, 3)));
}

TEST(Winning, TheLastLevelStores41ButTheReachStays40AcrossARestart) {
    const TempFolder data;
    {
        // The inner scope ends this game before the next one opens the same folder, as a restart
        // would.
        const Game game{{.dataFolder = data.path()}};
        for (int level = 1; level <= kLevelCount; ++level) win(4, level, 3);
        EXPECT_EQ(game.host.scores.back().second, 40);
    }
    const Game game{{.dataFolder = data.path()}};
    EXPECT_EQ(globals.LevelReach[3], 40);
    // One star on a level won with three changes nothing: the stored level stays 41 and the total
    // 40 x 3 = 120.
    win(4, 40, 1);
    EXPECT_EQ(Parvola_4_Config.GetCurrentLevel(), 41);
    EXPECT_EQ(globals.AchiveStar[3], 120);
}

// A set, so a size of 3 means that no two slots hold the same challenge.
std::set<int> todaysChallenges() { return {dailyChallengeIn(0), dailyChallengeIn(1), dailyChallengeIn(2)}; }

TEST(DailyChallenges, AreDrawnAnewOnEachLaterDate) {
    Game game{{.time = localMoment(2026, 3, 14)}};
    // The claim shows whether a draw took place: a new draw clears it, and a repeat on the same
    // date leaves it.
    store().setBool("FirstTimeComplet1", true);
    game.setClock(localMoment(2026, 3, 14, 23, 59));
    drawDailyChallenges();
    EXPECT_TRUE(store().getBool("FirstTimeComplet1")) << "the same day";
    // The day number is 14 again, so comparing days alone would miss the change of month.
    game.setClock(localMoment(2026, 4, 14));
    drawDailyChallenges();
    EXPECT_FALSE(store().getBool("FirstTimeComplet1")) << "the same day of a later month";
    EXPECT_EQ(store().getInt("ChangeDailyChallenge"), 14) << "still written for the file's sake";

    // Thirty daily draws must bring up all six types on level 11, and all but type 3 on level 10.
    // May comes before June because only a later date draws anew.
    for (const auto& [level, month, expected] :
         {std::tuple{11, 5, std::set{0, 1, 2, 3, 4, 5}}, {10, 6, std::set{0, 1, 2, 4, 5}}}) {
        globals.whichLevel = level;
        std::set<int> seen;
        for (int day = 1; day <= 30; ++day) {
            game.setClock(localMoment(2026, month, day));
            drawDailyChallenges();
            EXPECT_EQ(todaysChallenges().size(), 3);
            seen.merge(todaysChallenges());
        }
        EXPECT_EQ(seen, expected);
    }
}

/// Draws at each moment in turn, and says after each whether slot 0's claim still stands.
std::vector<bool> claimStandsAfterDraws(Game& game, const std::vector<Moment>& moments) {
    // Set only once, so a claim that one draw clears stays cleared for the draws after it.
    store().setBool("FirstTimeComplet0", true);
    std::vector<bool> stands;
    for (const Moment moment : moments) {
        game.setClock(moment);
        drawDailyChallenges();
        stands.push_back(store().getBool("FirstTimeComplet0"));
    }
    return stands;
}

TEST(DailyChallenges, AClockOnceSetYearsAheadStopsThemOnlyUntilTheDayAfterItIsPutRight) {
    Game game{{.time = localMoment(2026, 3, 14)}};
    game.setClock(localMoment(2099, 1, 1));
    drawDailyChallenges();
    // The draw at 13:00 keeps the claim but must also replace the remembered 2099 date; otherwise
    // the draw at 00:01 on the 15th would still count as earlier and clear nothing.
    EXPECT_THAT(claimStandsAfterDraws(
                    game, {localMoment(2026, 3, 14, 13), localMoment(2026, 3, 14, 23), localMoment(2026, 3, 15, 0, 1)}),
                ElementsAre(true, true, false));
}

TEST(DailyChallenges, AreReadyAtTheirTargetUntilClaimed) {
    const Stage stage;
    store().setInt("DailyChallenge2", kServesOfOneCustomer);
    incAchievment(kServesOfOneCustomer, 0, 11);
    // Still short of the target after this, by no more than the 1 that the next call brings.
    incAchievment(kServesOfOneCustomer, 5, 11);
    EXPECT_FALSE(isDailyChallengeDone());
    incAchievment(kServesOfOneCustomer, 0, 1);
    EXPECT_TRUE(isDailyChallengeDone());
    store().setBool("FirstTimeComplet2", true);
    EXPECT_FALSE(isDailyChallengeDone());
}

TEST(DailyChallenges, AStoredTypeOutOfRangeReadsAsTheFirst) {
    const Stage stage;
    for (const auto& [key, type] :
         {std::pair{"DailyChallenge0", 6}, {"DailyChallenge1", -1}, {"DailyChallenge2", 1 << 20}}) {
        store().setInt(key, type);
    }
    EXPECT_FALSE(isDailyChallengeDone());
    // Progress on the first type alone completes a challenge, which shows that 6, -1 and 1048576
    // were not taken as types of their own.
    incAchievment(kStarsEarned, 12);
    EXPECT_TRUE(isDailyChallengeDone());
}

}  // namespace
}  // namespace parvola
