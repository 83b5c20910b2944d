/*
 * Checks on which dates the daily reward comes and what its boxes pay. Tests of the date go
 * through visitOffersAReward, which sets the clock and enters the shop selection; tests of the
 * boxes mostly add the popup straight to the scene with openReward, where no date matters. Time is
 * part of each step: boxes take taps once the shuffle ends, between 6.5 and 6.7 s, and a gate then
 * holds further input for more than a second after a pick. The date counts as rewarded at the pick
 * and not when the popup appears, so a visit that should use up its day has to pick.
 */
#include "hub/daily_reward.h"

#include <climits>
#include <set>

#include "engine/services/store.h"
#include "hub/shop_selection.h"
#include "kit/routes.h"
#include "meta/update_app_popup.h"
#include "state/balances.h"
#include "state/globals.h"
#include "state/keys.h"
#include "support/game.h"

namespace parvola {
namespace {

using enum HostRequest;

// Finds a popup only where the shop selection itself holds it, as its direct child. One that
// openReward adds sits beside the screens in the scene and is not found here. Null means that no
// such popup is up.
template <class Popup>
Popup* onSelection(Game& game) {
    for (const auto& child : game.scene().children()) {
        if (!dynamic_cast<ParvolaSelectionScreen*>(child.get())) continue;
        for (const auto& grandchild : child->children()) {
            if (auto* popup = dynamic_cast<Popup*>(grandchild.get())) return popup;
        }
    }
    return nullptr;
}

/// Goes to the shop selection at `moment` and says whether the daily reward came.
bool visitOffersAReward(Game& game, Moment moment) {
    // The clock goes first, as the visit is judged by the date it shows on entering.
    game.setClock(moment);
    goTo(Route::ShopSelection);
    game.advance(1.3s);
    return onSelection<DailyReward>(game) != nullptr;
}

/// Waits for the shuffle to end and picks the box, and waits for the gate after the pick.
void pick(Game& game, const DailyReward& reward, int tag) {
    // No time passes before this tap, and a box ignores it while the shuffle runs. openReward and
    // rewardsAt let 6.7 s go by beforehand.
    game.tap(reward.box(tag));
    // One second after a pick the gate is still shut; after 1.6 s the next tap counts.
    game.advance(1.6s);
}

// The scene owns the popup, so the reference ends with it.
DailyReward& openReward(Game& game) {
    auto& reward = game.scene().add<DailyReward>({.z = 10001});
    game.advance(6.7s);
    return reward;
}

// Walks one game through a list of visits, each judged by what the earlier ones left. From 2 April
// to 2 May the day of the month is the same, so a comparison of days alone would miss that reward.
// The jump to 2099 is rewarded, and going back to 2 May gives nothing, but 3 May does: a date far
// ahead must not block the real ones.
TEST(DailyReward, ComesOnTheFirstVisitOfEachLaterDateButNotOnTheFirstEverNorForAClockSetBack) {
    Game game;
    struct Visit {
        const char* what;
        Moment moment;
        bool rewards;
    };
    for (const auto& [what, moment, rewards] : {
             Visit{"the first visit ever", localMoment(2026, 3, 30, 9), false},
             Visit{"later that day", localMoment(2026, 3, 30, 23), false},
             Visit{"after midnight", localMoment(2026, 3, 31, 0, 1), true},
             Visit{"a month's end", localMoment(2026, 4, 1, 8), true},
             Visit{"a clock set back", localMoment(2026, 3, 31, 9), false},
             Visit{"the day rewarded, again", localMoment(2026, 4, 1, 9), false},
             Visit{"the day after it", localMoment(2026, 4, 2, 9), true},
             Visit{"a month later, on the same day", localMoment(2026, 5, 2, 8), true},
             Visit{"a clock set years ahead", localMoment(2099, 5, 1, 8), true},
             Visit{"the clock put right", localMoment(2026, 5, 2, 9), false},
             Visit{"the next day after it", localMoment(2026, 5, 3, 8), true},
         }) {
        const bool rewarded = visitOffersAReward(game, moment);
        EXPECT_EQ(rewarded, rewards) << what;
        // An unpicked reward would be offered again on the same date, and the visits expected to
        // give nothing would fail.
        if (rewarded) {
            DailyReward& reward = *onSelection<DailyReward>(game);
            game.advance(6.7s);
            pick(game, reward, 8);
        }
    }

    game.setClock(localMoment(2026, 12, 31, 20));
    ASSERT_TRUE(visitOffersAReward(game, localMoment(2026, 12, 31, 20)));
    pick(game, *onSelection<DailyReward>(game), 8);
    EXPECT_TRUE(visitOffersAReward(game, localMoment(2027, 1, 1, 0, 5))) << "a year's end";
}

/// Visits the shop selection at each moment in turn, picking whenever a reward comes, and says after each whether one
/// came.
std::vector<bool> rewardsAt(Game& game, const std::vector<Moment>& moments) {
    std::vector<bool> rewards;
    for (const Moment moment : moments) {
        rewards.push_back(visitOffersAReward(game, moment));
        if (!rewards.back()) continue;
        game.advance(6.7s);
        pick(game, *onSelection<DailyReward>(game), 8);
    }
    return rewards;
}

TEST(DailyReward, AClockPutRightFromYearsAheadGivesItAgainTheNextDay) {
    Game game;
    // The first visit ever gives nothing, so it is spent here and its result dropped.
    rewardsAt(game, {localMoment(2026, 3, 29, 9)});
    // 30 March 2026 gives nothing after the reward taken in 2099, even though that date had none
    // of its own; the reward is back a minute after midnight.
    EXPECT_THAT(rewardsAt(game, {localMoment(2099, 3, 30, 9), localMoment(2026, 3, 30, 10),
                                 localMoment(2026, 3, 30, 23), localMoment(2026, 3, 31, 0, 1)}),
                testing::ElementsAre(true, false, false, true));
}

// Three runs share one data folder. The inner blocks end each game before the next one opens the
// same save, and `data` is declared first so that it outlives them all.
TEST(DailyReward, AGameClosedBeforeThePickOffersItAgainAndOneClosedAfterDoesNot) {
    const TempFolder data;
    {
        Game game{{.time = localMoment(2026, 3, 14, 9), .dataFolder = data.path()}};
        // Uses up the first visit ever, so that the 15th can offer a reward. This run then ends
        // without a pick.
        visitOffersAReward(game, localMoment(2026, 3, 14, 9));
        ASSERT_TRUE(visitOffersAReward(game, localMoment(2026, 3, 15, 9)));
    }
    {
        Game game{{.time = localMoment(2026, 3, 15, 10), .dataFolder = data.path()}};
        ASSERT_TRUE(visitOffersAReward(game, localMoment(2026, 3, 15, 10)));
        game.advance(6.7s);
        const int coins = getCoin();
        // Tapped without waiting for the gate: the coins and the date must both be kept by the
        // time the tap returns, since the run closes right after it.
        game.tap(onSelection<DailyReward>(game)->box(6));
        EXPECT_EQ(getCoin(), coins + onSelection<DailyReward>(game)->coins()) << "paid at the pick, with the day";
    }
    Game game{{.time = localMoment(2026, 3, 15, 11), .dataFolder = data.path()}};
    EXPECT_FALSE(visitOffersAReward(game, localMoment(2026, 3, 15, 11)));
}

TEST(DailyReward, TheNewVersionPromptComesOncePerRunAndNeverWithTheReward) {
    Game game;
    game.host.newerVersion = true;
    visitOffersAReward(game, localMoment(2026, 3, 14, 9));
    EXPECT_NE(onSelection<UpdateAppPopup>(game), nullptr) << "no reward on the first visit ever";
    // Still the same date, so no reward stands in the way, and the prompt stays away because this
    // run has shown it.
    visitOffersAReward(game, localMoment(2026, 3, 14, 10));
    EXPECT_EQ(onSelection<UpdateAppPopup>(game), nullptr);

    globals.isFirstTimeOpenVersion = false;
    EXPECT_TRUE(visitOffersAReward(game, localMoment(2026, 3, 15, 9)));
    EXPECT_EQ(onSelection<UpdateAppPopup>(game), nullptr);
}

// Box 7 pays two currencies and shows their sum, while boxes 0 and 3 show a single amount. The
// rest follows the popup's clock: closed at 6.5 s, open at 6.7 s, then shut again by the gate
// after the pick.
TEST(DailyReward, PicksOpenOnlyAfterTheShuffleAndEachPaysWithItsPick) {
    Game game;
    auto& reward = game.scene().add<DailyReward>({.z = 10001});
    for (int tag = 0; tag < DailyReward::kBoxes; ++tag) EXPECT_EQ(reward.prizeLabel(tag).empty(), false);
    EXPECT_EQ(reward.prizeLabel(7), std::to_string(reward.coins() + reward.diamonds()));
    EXPECT_EQ(reward.prizeLabel(0), std::to_string(reward.coins())) << "a box shows what its pick pays";
    EXPECT_EQ(reward.prizeLabel(3), std::to_string(reward.tools()));

    const auto wallet = [] { return std::tuple(getCoin(), getDiamond(), getTools()); };
    const auto before = wallet();
    game.advance(6.5s);
    game.tap(reward.box(7));
    game.key(kBackKey);
    EXPECT_EQ(wallet(), before) << "still whirling";
    game.advance(200ms);

    game.tap(reward.box(7));
    const auto [coins, diamonds, tools] = before;
    EXPECT_EQ(wallet(), std::tuple(coins + reward.coins(), diamonds + reward.diamonds(), tools));
    game.advance(1s);
    game.tap(reward.box(3));
    game.tap(reward.offer().missOut());
    EXPECT_EQ(wallet(), std::tuple(coins + reward.coins(), diamonds + reward.diamonds(), tools)) << "the gate";

    // Brings the time since the pick to 1.6 s, past the gate. Only now do the ignored taps show
    // that the free pick is spent; earlier the gate alone would explain them.
    game.advance(600ms);
    game.tap(reward.box(3));
    game.tap(reward.box(7));
    EXPECT_EQ(std::get<2>(wallet()), tools) << "one pick without a video";
    EXPECT_EQ(reward.pickLabel().scale(), 0);
}

// The test does not know which kind the box will raise, so it compares the stocks as a multiset,
// without regard to order: from five stocks of 4 comes one 5 and four 4s. At INT_MAX one more
// would overflow, so the stock must stay where it is.
TEST(DailyReward, ThePowerUpBoxAddsOneToTheStockOfItsKindAndAFullStockStaysFull) {
    for (const auto& [stock, expected] :
         {std::pair{4, std::multiset{5, 4, 4, 4, 4}},
          std::pair{INT_MAX, std::multiset{INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX}}}) {
        Game game;
        for (int kind = 0; kind < kPowerUpKinds; ++kind) SetManagePowerUPInView(kind, stock);
        DailyReward& reward = openReward(game);
        pick(game, reward, 1);
        std::multiset<int> stocks;
        for (int kind = 0; kind < kPowerUpKinds; ++kind) stocks.insert(getManagePowerUPInView(kind));
        EXPECT_EQ(stocks, expected) << "one more of one kind, none taken, from " << stock;
        // Empties the stocks again, so that nothing carries over to later tests.
        for (int kind = 0; kind < kPowerUpKinds; ++kind) SetManagePowerUPInView(kind, 0);
    }
}

TEST(DailyReward, AVideoBuysOneMorePickAndMissOutOpensTheRestAndEnds) {
    Game game;
    DailyReward& reward = openReward(game);
    pick(game, reward, 1);
    EXPECT_EQ(reward.offer().watchAd().scale(), 1);

    // Cleared so that the video request found below can only come from this tap.
    game.host.requests.clear();
    game.tap(reward.offer().watchAd());
    EXPECT_THAT(game.host.requests, testing::Contains(ShowVideoAd));
    game.advance(1s);
    EXPECT_EQ(reward.pickLabel().scale(), 0) << "no video yet";
    // Stands in for the video having been watched. The popup looks for this flag while it waits,
    // and within a frame clears it and grants one pick.
    store().setBool(keys::kGiftVideo, true);
    game.advance(kFrame);
    EXPECT_FALSE(store().getBool(keys::kGiftVideo));
    EXPECT_EQ(reward.pickLabel().scale(), 1);

    // Box 1 is already open. Tapping it must not use up the bought pick, which box 4 then proves
    // by paying.
    game.tap(reward.box(1));
    const int tools = getTools();
    game.tap(reward.box(4));
    EXPECT_EQ(getTools(), tools + reward.tools());
    game.advance(1.6s);
    EXPECT_EQ(reward.offer().watchAd().position(), Vec2(100000, 100000)) << "gone for good";
    EXPECT_FALSE(game.shows("DR_WatchVideo.png"));

    game.tap(reward.box(2));
    // Read before the reveal, which opens the remaining boxes: their prizes are shown but must not
    // reach the wallet. Box 8 shows its label at 2.8 s, and by 3 s the popup is gone.
    const auto wallet = std::tuple(getCoin(), getDiamond(), getTools());
    game.tap(reward.offer().missOut());
    game.advance(2.8s);
    EXPECT_TRUE(game.showsText(reward.prizeLabel(8)));
    game.advance(200ms);
    EXPECT_FALSE(game.shows("DR_Popup.png"));
    EXPECT_EQ(std::tuple(getCoin(), getDiamond(), getTools()), wallet) << "the reveal pays nothing";
}

// The grant is a flag in the store and belongs to no particular popup. Once the first has stopped
// waiting it leaves the flag alone, and the second takes it up as soon as its own video is asked
// for, within one frame.
TEST(DailyReward, MissOutWhileAVideoIsAwaitedEndsTheWaitAndALateGrantGoesToTheNextPopup) {
    Game game;
    DailyReward& first = openReward(game);
    pick(game, first, 6);
    game.tap(first.offer().watchAd());
    game.advance(700ms);
    game.tap(first.offer().missOut());
    store().setBool(keys::kGiftVideo, true);
    game.advance(3s);
    EXPECT_TRUE(store().getBool(keys::kGiftVideo)) << "kept for the next";

    DailyReward& second = openReward(game);
    pick(game, second, 6);
    game.tap(second.offer().watchAd());
    game.advance(kFrame);
    EXPECT_EQ(second.pickLabel().scale(), 1);
}

}  // namespace
}  // namespace parvola
