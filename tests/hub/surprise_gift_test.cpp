/*
 * Plays a gift of several boxes through taps and stepped time, and compares the wallet before and
 * after. The steps build on each other: a box opens, its prize is collected, and then the offer
 * appears, where a video allows one more box and MISS OUT reveals the rest unpaid. The waits
 * matter, since a tap that comes too early is ignored.
 */
#include "hub/surprise_gift.h"

#include "engine/services/store.h"
#include "state/balances.h"
#include "state/keys.h"
#include "support/game.h"

namespace parvola {
namespace {

// A gift pays in a single currency, so the balance to watch depends on the gift.
int wallet(const SurpriseGift& gift) { return gift.givesDiamonds() ? getDiamond() : getCoin(); }

/// Opens a box and waits until its prize can be collected.
void open(Game& game, const SurpriseGift& gift, int i) {
    game.tap(*gift.box(i).hitBox);
    // The same 3.7 s that the test of a single box spends in steps of 1 s, 2 s and 700 ms, after
    // which the collect button accepts a tap.
    game.advance(3.7s);
}

void collect(Game& game, const SurpriseGift& gift) {
    game.tap(gift.collectButton());
    game.advance(1.5s);
}

TEST(SurpriseGift, ThePrizesOfAGiftAreAllCoinsOrAllDiamonds) {
    std::set<bool> kinds;
    // The kind is drawn by chance, so fixed seeds make the result repeatable, and eight of them
    // are enough for both kinds to turn up.
    for (std::uint32_t seed = 1; seed <= 8; ++seed) {
        Game game{{.seed = seed}};
        auto& gift = game.scene().add<SurpriseGift>();
        kinds.insert(gift.givesDiamonds());
        for (int i = 0; i < SurpriseGift::kBoxes; ++i) {
            const int prize = gift.prize(i);
            EXPECT_TRUE(gift.givesDiamonds() ? prize >= 1 && prize <= 5 : prize >= 8 && prize <= 15) << prize;
        }
    }
    EXPECT_EQ(kinds.size(), 2);
}

TEST(SurpriseGift, OneBoxOpensAtATimeAndPaysAtTheCollect) {
    Game game;
    auto& gift = game.scene().add<SurpriseGift>();
    game.advance(400ms);
    const int before = wallet(gift);
    game.tap(*gift.box(1).hitBox);
    game.advance(1s);
    game.tap(*gift.box(2).hitBox);
    EXPECT_EQ(gift.box(2).visible->scale(), 0.6f) << "no other box while one opens";
    game.advance(2s);
    game.tap(gift.collectButton());
    EXPECT_EQ(wallet(gift), before) << "the collect button is still coming";
    game.advance(700ms);
    game.tap(gift.collectButton());
    EXPECT_EQ(wallet(gift), before + gift.prize(1));
    game.advance(1.5s);
    // After the collect neither the opened box nor a closed one reacts; only the offer can lead
    // on.
    game.tap(*gift.box(1).hitBox);
    game.tap(*gift.box(3).hitBox);
    game.advance(1s);
    EXPECT_EQ(gift.box(3).visible->scale(), 0.6f) << "the others wait for a video";
    EXPECT_EQ(gift.offer().watchAd().scale(), 1);
}

TEST(SurpriseGift, ABoxOpenedBeforeStaysOpenWhileTheNextOneOpens) {
    Game game;
    auto& gift = game.scene().add<SurpriseGift>();
    game.advance(400ms);
    open(game, gift, 1);
    collect(game, gift);
    game.tap(gift.offer().watchAd());
    // Stands in for a video watched to its end: the gift finds this flag within the next 1.1 s and
    // lets one more box open.
    store().setBool(keys::kGiftVideo, true);
    game.advance(1.1s);
    game.tap(*gift.box(3).hitBox);
    // Looks 0.1 s into the opening and again at 3.7 s, when it is over, so a picture that comes
    // back at either point is caught.
    for (const Seconds moment : {Seconds{100ms}, Seconds{3.6s}}) {
        game.advance(moment);
        EXPECT_EQ(gift.box(1).visible->opacity(), 0) << "the first box's picture stays hidden";
    }
    collect(game, gift);
    EXPECT_EQ(gift.box(1).visible->opacity(), 0);
    EXPECT_EQ(gift.box(3).visible->opacity(), 0);
    EXPECT_EQ(gift.box(0).visible->opacity(), 254) << "the boxes never opened wait";
}

TEST(SurpriseGift, AVideoOpensOneMoreAndMissOutShowsTheRestWithoutPaying) {
    Game game;
    auto& gift = game.scene().add<SurpriseGift>();
    game.advance(400ms);
    open(game, gift, 0);
    collect(game, gift);
    game.tap(gift.offer().watchAd());
    store().setBool(keys::kGiftVideo, true);
    game.advance(1.1s);
    // A tap on the opened box must not use up the video's extra turn; box 2 can still be opened
    // afterwards.
    open(game, gift, 0);
    EXPECT_EQ(gift.box(0).visible->position().x, 160) << "an opened box stays opened";
    open(game, gift, 2);
    collect(game, gift);
    EXPECT_EQ(gift.offer().missOut().position().x, 512) << "only MISS OUT, in the middle";
    EXPECT_EQ(gift.offer().watchAd().scale(), 0);

    // Taken after both collects, so any change from here on would come from MISS OUT.
    const int paid = wallet(gift);
    game.tap(gift.offer().missOut());
    game.advance(1s);
    EXPECT_TRUE(game.showsText(std::to_string(gift.prize(3))));
    EXPECT_EQ(wallet(gift), paid);
    game.advance(1.6s);
    EXPECT_FALSE(game.shows("GiftOpen_Box_Part1.png"));
}

}  // namespace
}  // namespace parvola
