/*
 * Opens the daily challenge popup in a running game and checks its payments, the hub's badge, its
 * title and its countdown. The state passes through the store: setTodaysChallenges writes the
 * slots, counts and claims before the hub is entered, the popup shows and pays by them, and the
 * tests read the wallet and the claims back. A reference to the popup is good only until it
 * closes, so after a close the tests look it up afresh with popupOf.
 */
#include "hub/daily_challenge.h"

#include "engine/services/store.h"
#include "state/balances.h"
#include "state/challenges.h"
#include "state/globals.h"
#include "state/keys.h"
#include "support/hub_road.h"
#include "support/time_zone.h"

namespace parvola {
namespace {

/// Today: two combos (done), 50 tips (at 10) and seven levels won (done).
void setTodaysChallenges() {
    // Progress is stored by challenge type and not by slot, so the three types must differ. The 9
    // of the last row lies above its goal of seven: a count that overshoots is still done.
    for (const auto& [slot, type, progress] : {std::tuple{0, kCombos, 2}, {1, kTipsEarned, 10}, {2, kLevelsWon, 9}}) {
        store().setInt(keys::dailyChallenge(slot), type);
        store().setInt(keys::challengeCount(type), progress);
        store().setBool(keys::challengeClaimed(slot), false);
    }
}

// Gives null when the hub has no such popup, which is how the tests see that it has closed.
DailyChallenge* popupOf(Game& game) {
    for (const auto& child : hubOf(game).children()) {
        if (auto* popup = dynamic_cast<DailyChallenge*>(child.get())) return popup;
    }
    return nullptr;
}

// Throws because a helper that returns a reference has nothing to return when the popup is
// missing. The 1.5 s outlast the dimmer, before which taps on the popup are lost.
DailyChallenge& openFromHub(Game& game) {
    game.tap(hubOf(game).dailyChallengeButton());
    if (!popupOf(game)) throw std::logic_error("the hub's daily challenge button opened no popup");
    game.advance(1.5s);
    return *popupOf(game);
}

void close(Game& game) {
    game.tap("CWF_close-button.png");
    game.advance(500ms);
}

TEST(DailyChallenge, ACompleteRowPaysItsCoinsOnceAtTheTapAndTheBadgeFollowsOnClose) {
    Game game;
    setTodaysChallenges();
    enterHub(game);
    EXPECT_TRUE(hubOf(game).dailyChallengeBadge().isVisible());
    DailyChallenge& popup = openFromHub(game);

    EXPECT_EQ(popup.row(0).reward->text(), "Claim 80");
    EXPECT_EQ(popup.row(0).progress->text(), "");
    EXPECT_EQ(popup.row(1).reward->text(), "100");
    EXPECT_EQ(popup.row(1).progress->text(), "10/50");
    EXPECT_TRUE(game.showsText("Completed"));

    const int coins = getCoin();
    game.tap(*popup.row(0).coinPanel);
    EXPECT_EQ(getCoin(), coins + 80) << "paid with the claim, before the flight";
    EXPECT_TRUE(store().getBool(keys::challengeClaimed(0)));
    game.tap(*popup.row(1).coinPanel);
    game.advance(1s);
    // The first row was claimed a second ago and the second stands at 10 of 50, so neither tap may
    // move the balance from +80.
    game.tap(popup.row(0).coinPanel->toWindow()(popup.row(0).coinPanel->center()));
    EXPECT_EQ(getCoin(), coins + 80) << "an unfinished row and a claimed one pay nothing";

    close(game);
    EXPECT_EQ(popupOf(game), nullptr);
    EXPECT_TRUE(hubOf(game).dailyChallengeBadge().isVisible()) << "the third row is still to claim";

    DailyChallenge& again = openFromHub(game);
    EXPECT_EQ(again.row(0).coinPanel->scale(), 0) << "claimed today";
    // The second row is still unclaimed after this, yet the badge goes: it shows for rows that are
    // done and unclaimed, not for unfinished ones.
    game.tap(*again.row(2).coinPanel);
    close(game);
    EXPECT_EQ(getCoin(), coins + 80 + 200);
    EXPECT_FALSE(hubOf(game).dailyChallengeBadge().isVisible());
}

TEST(DailyChallenge, ClosingInMidFlightLosesNoCoinsAndTouchesWaitForTheDimmer) {
    Game game;
    setTodaysChallenges();
    enterHub(game);
    game.tap(hubOf(game).dailyChallengeButton());
    // Not opened through openFromHub, whose 1.5 s would run past the dimmer that this test wants
    // to catch.
    DailyChallenge& popup = *popupOf(game);
    const int coins = getCoin();
    game.advance(200ms);
    game.tap(*popup.row(0).coinPanel);
    game.tap("CWF_close-button.png");
    EXPECT_EQ(getCoin(), coins) << "the dimmer is still coming in";

    game.advance(200ms);
    // The claim and the close come together, 400 ms after opening, so the coins are still in
    // flight when the popup starts to go. One frame later the 80 must be there, and a second later
    // they must not have become 160.
    game.tap(*popup.row(0).coinPanel);
    game.tap("CWF_close-button.png");
    game.advance(kFrame);
    EXPECT_EQ(getCoin(), coins + 80);
    game.advance(1s);
    EXPECT_EQ(popupOf(game), nullptr);
    EXPECT_EQ(getCoin(), coins + 80);
}

TEST(DailyChallenge, TheTitleKeepsItsFontAndSizeInEveryLanguage) {
    // English, German and Russian.
    for (const int language : {kDefaultLanguage, 19, 29}) {
        Game game;
        globals.LanguageID = language;
        enterHub(game);
        const TextStyle& title = openFromHub(game).title().style();
        EXPECT_EQ(title.font, "comicbd_0.ttf") << "language " << language;
        EXPECT_EQ(title.size, 60) << "language " << language;
        EXPECT_EQ(title.box, (Size{244, 40})) << "in its box, shrinking to fit";
    }
    // The language lives in a global and not in the game, so it is put back for the tests that
    // follow.
    globals.LanguageID = kDefaultLanguage;
}

TEST(DailyChallenge, CountsDownToTheRealLocalMidnightAcrossDaylightSaving) {
    // Summer time runs from the last Sunday of March to the last Sunday of October, which in 2026
    // are the 29th and the 25th. The zone must be in place before the moments below are built from
    // local time.
    const TimeZone central{"CET-1CEST,M3.5.0,M10.5.0/3"};
    struct Case {
        Moment moment;
        const char* expected;
    };
    for (const auto& [moment, expected] : {
             Case{localMoment(2026, 3, 14, 10, 0, 0), "14:00:00"},
             {localMoment(2026, 3, 14, 10, 30, 0), "13:30:00"},
             {localMoment(2026, 3, 14, 23, 59, 59), "00:00:01"},
             {localMoment(2026, 3, 14, 12, 0, 30), "11:59:30"},
             {localMoment(2026, 3, 15, 0, 0, 0), "00:00:00"},
             {localMoment(2026, 3, 15, 0, 0, 1), "23:59:59"},
             {localMoment(2026, 3, 29, 1, 0, 0), "22:00:00"},  // a day of 23 hours
             {localMoment(2026, 3, 29, 12, 0, 0), "12:00:00"},
             {localMoment(2026, 10, 25, 0, 0, 1), "24:59:59"},  // a day of 25 hours
             {localMoment(2026, 10, 25, 12, 0, 0), "12:00:00"},
             {localMoment(2026, 12, 31, 23, 0, 0), "01:00:00"},
         }) {
        // The added 300 ms must not cost a second: 10:00:00.3 still reads 14:00:00, not 13:59:59.
        // On 29 March 01:00 leaves 22 hours, since the hour from two to three is skipped.
        EXPECT_EQ(timeToMidnight(moment + 300ms), expected);
    }
}

TEST(DailyChallenge, CountsDownInThePopupAsTheClockRuns) {
    Game game{{.time = localMoment(2026, 3, 14, 10, 29, 57)}};
    // Sets the start of the count: 10:29:57 and 3.6 s make 10:30:00.6, and from 10:30:00 to
    // midnight is 13:30:00. Of the 3.6 s, openFromHub itself waits 1.5.
    game.setClock(localMoment(2026, 3, 14, 10, 29, 57));
    enterHub(game);
    DailyChallenge& popup = openFromHub(game);
    EXPECT_EQ(popup.countdown().text(), "13:30:00") << "3.6 s later";
}

}  // namespace
}  // namespace parvola
