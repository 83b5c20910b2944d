/*
 * Exercises the store: its three sections, the reward for a watched video and the cool-down that
 * then rests the cards. A test opens the store, taps the card to ask for a video, lets the host
 * grant it and reads the balance, the stored flags and the clock. The cool-down follows the set
 * clock while the store is closed, so several tests change the time between closing and reopening.
 * The clock reads 03:00 when it starts and again in its last second, so that text alone does not
 * tell which of the two it is.
 */
#include "wallet/main_shop.h"

#include "engine/services/store.h"
#include "state/balances.h"
#include "state/keys.h"
#include "wallet/store_fixture.h"

namespace parvola {
namespace {

using testing::Contains;
using testing::Optional;

using Store = StoreOnALevel;

int balance(Wallet which) {
    switch (which) {
        case Wallet::Coins: return getCoin();
        case Wallet::Diamonds: return getDiamond();
        default: return getTools();
    }
}

TEST_F(Store, OpensOnTheSectionAsked) {
    for (const Wallet section : {Wallet::Coins, Wallet::Diamonds, Wallet::Tools}) {
        const int index = static_cast<int>(section);
        // The fixture returns the first store it finds, so the one from the pass before has to go.
        shop.layer().removeChildren();
        open(section);
        game.advance(1.1s);
        for (int other = 0; other < 3; ++other)
            EXPECT_EQ(game.shows(kCardPictures.at(other)), other == index) << index << " shows " << other;
        EXPECT_EQ(game.find("CWF_HighlightBtn.png")->opacity(), 254);
    }
}

TEST_F(Store, ShowsNoSectionForAnUnknownOneUntilATabIsTapped) {
    // Sections run from 0 to 2. The store first opens normally and is then sent to 5, which must
    // leave no card and no highlighted tab, while the tabs go on working.
    open(Wallet::Coins).WhichShopOpen(5);
    game.advance(1.1s);
    EXPECT_FALSE(game.shows("MS_PopUp2.png"));
    EXPECT_FALSE(game.shows("CWF_HighlightBtn.png"));
    game.tap(*game.find("MS_DiamondThumb.png"));
    game.advance(kFrame);
    EXPECT_TRUE(game.shows("MS_Diamond_5.png"));
    EXPECT_THAT(game.speaker.effects, Contains("inside popup tap.mp3"));
}

TEST_F(Store, PaysAWatchedVideoOnceAndRestsAllCards) {
    for (const Wallet section : {Wallet::Coins, Wallet::Diamonds, Wallet::Tools}) {
        // The pass before left the cards resting, and a resting card asks for no video, so the
        // flag is cleared before the next store is opened.
        store().setBool(keys::kStoreCoolDownRunning, false);
        shop.layer().removeChildren();
        const int before = balance(section);
        open(section);
        game.advance(1.1s);
        game.tap(card());
        EXPECT_EQ(game.host.requests.back(), HostRequest::ShowVideoAd);
        game.advance(2s);
        EXPECT_EQ(balance(section), before) << "nothing before the host grants";

        natives::getReward();
        game.advance(kFrame);
        // Indexed by the wallet's number: 100 coins, 5 diamonds or 10 tools.
        const int paid = std::array{100, 5, 10}.at(static_cast<int>(section));
        EXPECT_EQ(balance(section), before + paid);
        EXPECT_FALSE(store().getBool(keys::kStoreVideoReward));
        EXPECT_TRUE(store().getBool(keys::kStoreCoolDownRunning));
        EXPECT_THAT(clock(), Optional(std::string("03:00")));

        game.advance(2s);
        EXPECT_EQ(balance(section), before + paid);
        // The cool-down is shared, so after one video the card must rest on each of the three
        // tabs, not only where the reward was paid.
        for (const char* tab : {"MS_CoinThumb.png", "MS_DiamondThumb.png", "MS_StoreThumb.png"}) {
            game.tap(tab);
            game.advance(200ms);
            EXPECT_TRUE(cardRests()) << tab;
        }
    }
}

TEST_F(Store, AnswersARestingCardWithAShakeAndNoVideo) {
    open(Wallet::Coins);
    watchVideo();
    game.advance(2s);
    const auto videos = [this] {
        return std::count(game.host.requests.begin(), game.host.requests.end(), HostRequest::ShowVideoAd);
    };
    // The video that started the cool-down is already among the requests, so the test checks that
    // the number does not grow.
    const auto asked = videos();
    const Vec2 place = card().position();
    game.tap(card());
    // 30 ms falls inside the shake, and a second later the card must be back at exactly its old
    // place.
    game.advance(30ms);
    EXPECT_NE(card().position(), place);
    game.advance(1s);
    EXPECT_EQ(card().position(), place);
    EXPECT_THAT(game.speaker.effects, Contains("wrong tap.mp3"));
    EXPECT_EQ(videos(), asked);
}

TEST_F(Store, KeepsAGrantedRewardWhenClosedDuringItsFlight) {
    const int coins = getCoin();
    open(Wallet::Coins);
    askForVideo();
    game.advance(1.1s);
    grant();
    // Close comes one frame after the grant, so payment must not depend on the reward's flight
    // reaching its end.
    game.tap("CWF_close-button.png");
    game.advance(2s);
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(getCoin(), coins + 100);
    EXPECT_TRUE(store().getBool(keys::kStoreCoolDownRunning));
}

TEST_F(Store, PaysTheSectionThatShowsWhenTheGrantArrives) {
    const int coins = getCoin();
    const int tools = getTools();
    open(Wallet::Coins);
    askForVideo();
    game.advance(1.1s);
    game.tap("MS_StoreThumb.png");
    game.advance(200ms);
    grant();
    // The video was asked for under coins, but tools show when the grant arrives: coins stay and
    // tools gain 10.
    EXPECT_EQ(std::pair(getCoin(), getTools()), std::pair(coins, tools + 10));
}

TEST_F(Store, TakesUpAGrantThatCameWhileItWasClosed) {
    const int diamonds = getDiamond();
    open(Wallet::Diamonds);
    askForVideo();
    game.advance(600ms);
    close();
    // No store is open to take the flag, so the diamonds stay unchanged until one opens again.
    grant();
    game.advance(1s);
    EXPECT_EQ(getDiamond(), diamonds);

    open(Wallet::Diamonds);
    askForVideo();
    // No second grant is given. The flag raised while the store was closed pays the 5 diamonds.
    game.advance(kFrame);
    EXPECT_EQ(getDiamond(), diamonds + 5);
}

TEST_F(Store, CountsTheCoolDownDownWhileOpenAndEndsIt) {
    open(Wallet::Tools);
    watchVideo();
    // The checks sit half a second off the ticks. After 0.5 s the clock reads 03:00, after 1.5 s
    // 02:59 and after 180.5 s 00:00. The next tick shows 03:00 with the card still resting, and
    // only the one after that ends the cool-down.
    game.advance(500ms);
    EXPECT_THAT(clock(), Optional(std::string("03:00")));
    game.advance(1s);
    EXPECT_THAT(clock(), Optional(std::string("02:59")));
    game.advance(179s);
    EXPECT_THAT(clock(), Optional(std::string("00:00")));
    game.advance(1s);
    EXPECT_THAT(clock(), Optional(std::string("03:00")));
    EXPECT_TRUE(cardRests());
    game.advance(1s);
    EXPECT_EQ(clock(), std::nullopt);
    EXPECT_FALSE(cardRests());
    EXPECT_FALSE(store().getBool(keys::kStoreCoolDownRunning));
}

TEST_F(Store, TakesUpTheCoolDownFromItsStartWhenOpenedAgain) {
    struct Case {
        const char* what;
        Moment start, reopened;
        std::optional<std::string> reads;  ///< nothing once the cool-down is over
    };
    const Moment noon = localMoment(2026, 5, 20, 12, 0, 0);
    for (const auto& [what, start, reopened, reads] : {
             // 120 s leave 60, and a reopened clock is one tick further on, hence 00:59. In the
             // next case 180 s are up, and one tick further is the final 03:00. Another day, a
             // clock set back and a new year all end the cool-down, the last one although only two
             // minutes have passed.
             Case{"two minutes on", noon, localMoment(2026, 5, 20, 12, 2, 0), "00:59"},
             Case{"in its last second", noon, localMoment(2026, 5, 20, 12, 3, 0), "03:00"},
             Case{"the next day", noon, localMoment(2026, 5, 21, 9, 0, 0), std::nullopt},
             Case{"with the clock set back", noon, localMoment(2026, 5, 20, 11, 0, 0), std::nullopt},
             Case{"in the new year", localMoment(2026, 12, 31, 23, 59, 0), localMoment(2027, 1, 1, 0, 1, 0),
                  std::nullopt},
         }) {
        store().setBool(keys::kStoreCoolDownRunning, false);
        shop.layer().removeChildren();
        coolDownFrom(start);
        shop.layer().removeChildren();
        game.setClock(reopened);
        open(Wallet::Coins);
        game.advance(100ms);
        EXPECT_EQ(clock(), reads) << what;
        // Clock, card and stored flag must agree, so the one optional decides all three checks.
        EXPECT_EQ(cardRests(), reads.has_value()) << what;
        EXPECT_EQ(store().getBool(keys::kStoreCoolDownRunning), reads.has_value()) << what;
    }
}

TEST_F(Store, EndsTheCoolDownOneSecondAfterItsLastOnReopening) {
    coolDownFrom(localMoment(2026, 5, 20, 12, 0, 0));
    shop.layer().removeChildren();
    game.setClock(localMoment(2026, 5, 20, 12, 3, 0));
    open(Wallet::Coins);
    // Reopening after 180 s lands on the final 03:00, so a single further tick is enough to end
    // it.
    game.advance(1.5s);
    EXPECT_EQ(clock(), std::nullopt);
    EXPECT_FALSE(cardRests());
}

TEST_F(Store, CountsRealTimeAcrossTheChangeToSummerTime) {
    // A POSIX zone rule: summer time runs from the last Sunday of March to the last Sunday of
    // October. It is set before the first `localMoment`, so the moments below are worked out in
    // this zone.
    const TimeZone central{"CET-1CEST,M3.5.0,M10.5.0/3"};
    // 01:59 winter time and 03:01 summer time are two minutes apart.
    coolDownFrom(localMoment(2026, 3, 29, 1, 59, 0));
    shop.layer().removeChildren();
    game.setClock(localMoment(2026, 3, 29, 3, 1, 0));
    open(Wallet::Coins);
    game.advance(100ms);
    // The wall clock moved on by 62 minutes, which would have ended the cool-down. The real 120 s
    // give 00:59, as in the two-minute case above.
    EXPECT_THAT(clock(), Optional(std::string("00:59")));
}

TEST_F(Store, SavesTheClockAsItClosesAndIgnoresTheBackKey) {
    open(Wallet::Coins);
    watchVideo();
    game.advance(10.5s);
    game.key(kBackKey);
    game.advance(kFrame);
    EXPECT_TRUE(isOpen());
    close();
    // Ten ticks from 03:00 give 02:50. The second that `close` then waits must not count, or 49
    // would be saved.
    EXPECT_EQ(store().getInt(keys::kStoreMinutesShown), 2);
    EXPECT_EQ(store().getInt(keys::kStoreSecondsShown), 50);
}

}  // namespace
}  // namespace parvola
