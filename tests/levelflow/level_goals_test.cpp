/*
 * Checks the goal of chosen levels, the wording that goes with it and what setupLevel() leaves in
 * the shared globals. levelGoal() takes shop and level as arguments but reads the coin target from
 * the globals, so a test sets that first or lets setupLevel() do it. setupLevel() in turn reads
 * the current shop and level, turns the stored customer count into the target and stores both
 * result texts. Texts are compared letter for letter, odd spacing and spelling included.
 */
#include "levelflow/level_goals.h"

#include <climits>

#include "engine/services/store.h"
#include "kit/texts.h"
#include "state/globals.h"
#include "state/level_result.h"
#include "support/stage.h"

namespace parvola {
namespace {

struct GoalCase {
    int shop;
    int level;
    // Written to the globals before the goal is asked for. A coin goal prints half of it: 40 gives
    // "Earn 20 Coins", 8 gives "Earn 4 Coins".
    int coinTarget;
    GoalKind kind;
    const char* icon;
    const char* text;
    const char* success;
    const char* failure;
};

TEST(LevelGoals, GiveEachLevelItsGoalAndTextsLetterForLetter) {
    const Stage stage;
    for (const GoalCase& goal : {
             // Naming the type in the first row is enough: the list's element type is deduced from
             // it, and the bare braces that follow are converted to it.
             GoalCase{4, 1, 40, GoalKind::Coins, "WC_Coin.png", "Earn 20 Coins", "Congrats!! You earn required coins.",
                      "Oops!! Sorry, you were unable to earn required coins. Try Again..."},
             {1, 40, 44, GoalKind::Coins, "WC_Coin.png", "Earn 22 Coins", "Congrats!! You earn required coins.",
              "Oops!! Sorry, you were unable to earn required coins. Try Again..."},
             {2, 41, 8, GoalKind::Coins, "WC_Coin.png", "Earn 4 Coins", "Congrats!! You earn required coins.",
              "Oops!! Sorry, you were unable to earn required coins. Try Again..."},
             // No customers print no number at all, and leave the two blanks.
             {3, 6, 0, GoalKind::Coins, "WC_Coin.png", "Earn  Coins", "Congrats!! You earn required coins.",
              "Oops!! Sorry, you were unable to earn required coins. Try Again..."},
             {2, 38, 40, GoalKind::NoLoss, "WC_UserIcon.png", "Don't Loose Any Customer",
              "Congrats!! You don't loose any customer.", "Oops!! Sorry, you loose customer. Try Again..."},
             {2, 35, 40, GoalKind::ServeTwice, "PA_Tools_8_1.png", "Serve Cake 2 times",
              "Congrats!! You served Cake 2 times", "Oops!! Sorry, you can't serve Cake 2 times.Try Again..."},
             {3, 24, 40, GoalKind::ServeTwice, "PA_Tools_11_1.png", "Serve Softy 2 times",
              "Congrats!! You served Softy 2 times", "Oops!! Sorry, you can't serve Softy 2 times.Try Again..."},
             {4, 10, 40, GoalKind::ServeTwice, "PA_Tools_6_3.png", "Serve Slush 2 times",
              "Congrats!! You served Slush 2 times", "Oops!! Sorry, you can't serve  Slush 2 times.Try Again..."},
         }) {
        // Must precede levelGoal(), which builds the coin text from this global.
        globals.LevelCoinTarget = goal.coinTarget;
        const LevelGoal found = levelGoal(goal.shop, goal.level);
        SCOPED_TRACE(testing::Message() << "shop " << goal.shop << " level " << goal.level);
        EXPECT_EQ(found.kind, goal.kind);
        EXPECT_EQ(found.icon, goal.icon);
        EXPECT_EQ(found.text, goal.text);
        EXPECT_EQ(found.success, goal.success);
        EXPECT_EQ(found.failure, goal.failure);
    }
}

TEST(LevelGoals, TranslateOnlyTheFailuresThatAreBuiltOfTranslatedPieces) {
    const Stage stage;
    globals.LanguageID = 19;
    // Shop 3's level 24 builds its failure of pieces; shop 4's is stored as it stands.
    EXPECT_EQ(levelGoal(3, 24).failure, MultiLanguage("Oops!! Sorry, you can't serve") + " " + MultiLanguage("Softy") +
                                            " 2 " + MultiLanguage("times.Try Again..."));
    // Shows that a translation took place. If MultiLanguage() returned its argument, the joined
    // pieces above would give exactly this English sentence and the equality would still hold.
    EXPECT_NE(levelGoal(3, 24).failure, "Oops!! Sorry, you can't serve Softy 2 times.Try Again...");
    EXPECT_EQ(levelGoal(4, 24).failure, "Oops!! Sorry, you can't serve Softy 2 times.Try Again...");
    EXPECT_EQ(levelGoal(4, 2).failure, "Oops!! Sorry, you loose customer. Try Again...");
    EXPECT_EQ(levelGoal(4, 2).success, MultiLanguage("Congrats!! You don't loose any customer."));
}

TEST(LevelGoals, SetupStoresBothResultTextsOfTheLevelIntroduced) {
    const Stage stage;
    globals.WHICHPARVOLA = 4;
    globals.whichLevel = 5;
    setupLevel();
    // Four coins per customer are stored and half of that is asked for, so the player needs two
    // per customer.
    EXPECT_EQ(globals.LevelCoinTarget, 4 * globals.LevelTotalCustomer);
    EXPECT_EQ(getCur_GoalTaskPerformNameSuccess(), "Congrats!! You served Ice Cream 2 times");
    EXPECT_EQ(getCur_GoalTaskPerformNameFail(), "Oops!! Sorry, you can't serve Ice Cream 2 times.Try Again...");

    // A shop outside the four changes nothing.
    globals.WHICHPARVOLA = 5;
    // The level changes along with the shop, so a text stored by mistake would not be that of
    // level 5 in shop 4, which is still expected below.
    globals.whichLevel = 2;
    setupLevel();
    EXPECT_EQ(getCur_GoalTaskPerformNameFail(), "Oops!! Sorry, you can't serve Ice Cream 2 times.Try Again...");
}

TEST(LevelGoals, ALevelOfTamperedNumbersIsKeptWithinWhatALevelCanBe) {
    const Stage stage;
    globals.WHICHPARVOLA = 2;
    globals.whichLevel = 1;
    // The first three fields go into the store as they are; `expected` is what setupLevel() makes
    // of them.
    struct Case {
        int customers;
        int minutes;
        int seconds;
        std::tuple<int, int, int, int> expected;  // customers, coin target, minutes, seconds
    };
    for (const auto& [customers, minutes, seconds, expected] : {
             // The target comes from the customer count after it was limited: 4 * 9999 = 39996,
             // where four times INT_MAX would overflow an int. Seconds may be 60 inclusive, as the
             // last row shows, and negative numbers become 0.
             Case{INT_MAX, INT_MAX, INT_MAX, {9999, 39996, 999, 60}},
             Case{INT_MIN, INT_MIN, INT_MIN, {0, 0, 0, 0}},
             Case{12, 2, 60, {12, 48, 2, 60}},
         }) {
        // The keys name shop 2 and level 1, so they have to agree with the two globals set above.
        store().setInt("SHOP_2_NUMBEROFCUSTOMER_AT_LEVEL_1", customers);
        store().setInt("SHOP_2_MINUTES_AT_LEVEL_1", minutes);
        store().setInt("SHOP_2_SECONDS_AT_LEVEL_1", seconds);
        setupLevel();
        EXPECT_EQ(
            std::tuple(globals.LevelTotalCustomer, globals.LevelCoinTarget, globals.LevelMinute, globals.LevelSecond),
            expected)
            << customers;
    }
    // Uses what the last row left behind: 12 customers, a target of 48, half of it 24.
    EXPECT_EQ(levelGoal(2, 1).text, "Earn 24 Coins");
}

}  // namespace
}  // namespace parvola
