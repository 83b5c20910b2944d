/*
 * Decides what a level asks for and writes its numbers and result texts into shared state.
 * `goalOf` picks the kind from two fixed lists, and `levelGoal` turns kind, shop and level into an
 * icon and three texts. For a coin goal the number comes from `globals.LevelCoinTarget` and not
 * from the `level` argument, so `setupLevel` has to run for that level first. Translated texts are
 * fixed in the language that is set when they are built.
 */
#include "levelflow/level_goals.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cstdlib>

#include "kit/texts.h"
#include "state/globals.h"
#include "state/level_result.h"
#include "state/shop_config.h"

namespace parvola {
namespace {

constexpr int kCoinsPerCustomer = 4;
// Far beyond any level of the game.
constexpr int kMostCustomers = 9999;
constexpr int kMostMinutes = 999;
/// A level's seconds may be 60: 0:60 counts down from 60.
constexpr int kSecondsInAMinute = 60;

// The two lists share no level. `goalOf` searches this one first, so a level entered in both would
// count as a no-loss level.
constexpr std::array kNoLossLevels{2, 3, 4, 7, 11, 13, 14, 16, 20, 23, 25, 27, 29, 33, 38};
constexpr std::array kServeTwiceLevels{5, 10, 18, 21, 24, 30, 35};

/// The product that a serve-twice level asks for, by level and shop.
struct Product {
    const char* word;
    const char* picture;
    // When false, the failure text stays English in every language, although the goal and success
    // texts still look the word up.
    bool translatedFailure = false;
};

// `level` must be a serve-twice level: the default row is meant for 35 and would also answer for a
// level that has no case. The row is indexed by shop, so shop 2 at level 5 gets `bowl`, and a shop
// outside 1 to 4 makes `at` throw.
Product serveTwiceProduct(int shop, int level) {
    using Row = std::array<Product, 4>;
    const Product iceCream{"Ice Cream", "PA_Tools_1_1.png"};
    const Product bowl{"Ice Cream", "PA_Tools_9_3.png"};
    const Product softy{"Softy", "PA_Tools_1_2.png"};
    const Product slush{"Slush", "PA_Tools_6_3.png"};
    const Product milkShake{"Milk Shake", "PA_Tools_10_3.png"};
    const Product cottonCandy{"Cotton Candy", "PA_Tools_11_2.png"};
    const Product cone{"Softy", "PA_Tools_11_1.png"};
    auto translated = [](Product product) {
        product.translatedFailure = true;
        return product;
    };
    Row row;
    switch (level) {
        case 5: row = {iceCream, bowl, iceCream, iceCream}; break;
        case 10: row = {translated(iceCream), bowl, slush, slush}; break;
        case 18: row = {softy, {"Candy", "PA_Tools_8_3.png"}, milkShake, milkShake}; break;
        case 21: row = {translated(softy), {"Slush", "PA_Tools_9_2.png"}, cottonCandy, cottonCandy}; break;
        case 24: row = {softy, {"Drink", "PA_Tools_8_2.png"}, translated(cone), cone}; break;
        case 30: row = {iceCream, translated(bowl), bowl, bowl}; break;
        default: row = {iceCream, {"Cake", "PA_Tools_8_1.png"}, bowl, bowl}; break;
    }
    return row.at(shop - 1);
}

std::string serveTwiceFailure(int shop, int level, const Product& product) {
    if (product.translatedFailure) {
        // The English pieces are also the keys of the translation table: with one letter changed,
        // a piece would miss its entry and appear in English.
        return fmt::format("{} {} 2 {}", MultiLanguage("Oops!! Sorry, you can't serve"), MultiLanguage(product.word),
                           MultiLanguage("times.Try Again..."));
    }
    // Kept as the players have always read it, with its two blanks.
    if (shop == 4 && level == 10) return "Oops!! Sorry, you can't serve  Slush 2 times.Try Again...";
    return fmt::format("Oops!! Sorry, you can't serve {} 2 times.Try Again...", product.word);
}

}  // namespace

GoalKind goalOf(int level) {
    if (std::ranges::find(kNoLossLevels, level) != kNoLossLevels.end()) return GoalKind::NoLoss;
    if (std::ranges::find(kServeTwiceLevels, level) != kServeTwiceLevels.end()) return GoalKind::ServeTwice;
    return GoalKind::Coins;
}

LevelGoal levelGoal(int shop, int level) {
    switch (goalOf(level)) {
        case GoalKind::NoLoss:
            return {GoalKind::NoLoss, "WC_UserIcon.png", MultiLanguage("Don't Loose Any Customer"),
                    MultiLanguage("Congrats!! You don't loose any customer."),
                    "Oops!! Sorry, you loose customer. Try Again..."};
        case GoalKind::ServeTwice: {
            const Product product = serveTwiceProduct(shop, level);
            const std::string word = MultiLanguage(product.word);
            return {GoalKind::ServeTwice, product.picture,
                    fmt::format("{} {} 2 {}", MultiLanguage("Serve"), word, MultiLanguage("times")),
                    fmt::format("{} {} 2 {}", MultiLanguage("Congrats!! You served"), word, MultiLanguage("times")),
                    serveTwiceFailure(shop, level, product)};
        }
        case GoalKind::Coins: break;
    }
    // A target of 0 prints no number at all, as the intro has always shown it.
    const int coins = std::abs(globals.LevelCoinTarget / 2);
    // `coins` is half the target: 12 customers make a target of 48, and the text says 24. The
    // division drops the remainder, so a target of 1 also prints no number.
    const std::string number = coins == 0 ? "" : fmt::format("{}", coins);
    return {GoalKind::Coins, "WC_Coin.png",
            fmt::format("{} {} {}", MultiLanguage("Earn"), number, MultiLanguage("Coins")),
            MultiLanguage("Congrats!! You earn required coins."),
            "Oops!! Sorry, you were unable to earn required coins. Try Again..."};
}

void setupLevel() {
    // For a shop out of range, the level globals and both result texts keep their earlier values.
    if (globals.WHICHPARVOLA < 1 || globals.WHICHPARVOLA > kShopCount) return;
    const ShopConfig config = currentShopConfig();
    const int level = globals.whichLevel;
    // The saved configuration could hold any numbers: each is kept within what a level can be, so that nothing
    // counted from them overflows. Below nothing counts as nothing.
    globals.LevelTotalCustomer = std::clamp(config.GetNumberOfCustomerAtLevel(level), 0, kMostCustomers);
    // Must be set before the call of `levelGoal` below, which reads it. With the customers capped,
    // it is at most 4 * 9999 = 39996.
    globals.LevelCoinTarget = kCoinsPerCustomer * globals.LevelTotalCustomer;
    globals.LevelMinute = std::clamp(config.GetMinutesAtLevel(level), 0, kMostMinutes);
    globals.LevelSecond = std::clamp(config.GetSecondsAtLevel(level), 0, kSecondsInAMinute);

    const LevelGoal goal = levelGoal(globals.WHICHPARVOLA, level);
    setCur_GoalTaskPerformNameSuccess(goal.success);
    setCur_GoalTaskPerformNameFail(goal.failure);
}

}  // namespace parvola
