/*
 * Checks two timed parts of the play area by stepping the clock: the board that turns between
 * Close and Open, and the hand that blinks and glides as a hint. Each test keeps one object
 * through several phases, so a clock step counts on from those before it and changing one shifts
 * the checks that follow.
 */
#include "engine/services/store.h"
#include "play/hint_hand.h"
#include "play/open_close_board.h"
#include "state/keys.h"
#include "support/play_area.h"

namespace parvola {
namespace {

TEST(OpenCloseBoard, OpensTheShopAfterItsShowAndSwallowsTouchesUntilThen) {
    Game game;
    BarePlayArea& area = openPlayArea(game, {});
    // The single boost is a probe: a tap that reaches the clock button spends it, so 1 means the
    // touch was swallowed and 0 that it landed.
    store().setInt(keys::kTimeBoosts, 1);
    area.topPanel().UpdateMusicTimerCount();
    auto& board = area.add<ShopOpenClose>({.z = 50}, static_cast<ShopFloor&>(area));
    game.advance(1.5s);
    EXPECT_TRUE(game.showsText("Close"));
    game.advance(800ms);
    EXPECT_TRUE(game.showsText("Open"));
    game.tap(area.topPanel().clockButton());
    EXPECT_EQ(store().getInt(keys::kTimeBoosts), 1) << "the board takes every touch";
    // Brings the time to 1.5 + 0.8 + 2.2 = 4.5 s, just before the start; the next 150 ms pass it.
    game.advance(2.2s);
    EXPECT_EQ(area.starts, 0);
    game.advance(150ms);
    EXPECT_EQ(area.starts, 1);
    EXPECT_EQ(board.board().position().y, 950);
    game.tap(area.topPanel().clockButton());
    EXPECT_EQ(store().getInt(keys::kTimeBoosts), 0);

    board.setOpening(false);
    board.StartView();
    game.advance(1s);
    EXPECT_TRUE(game.showsText("Open"));
    game.advance(4s);
    EXPECT_TRUE(game.showsText("Close"));
    EXPECT_EQ(board.board().position().y, 950);
    // Still the one start from the opening, as closing the shop must not start play again.
    EXPECT_EQ(area.starts, 1);
    EXPECT_THAT(game.speaker.effects, testing::Contains("shop open close popup.mp3"));
}

TEST(HintHand, BlinksGlidesAndHides) {
    Game game;
    auto& hints = openPlayArea(game, {}).add<HintAnimation>();
    Sprite& hand = hints.hand();

    hints.BlinkHint({300, 300}, 500ms, 3);
    game.advance(800ms);
    EXPECT_EQ(hand.opacity(), kOpaque);
    game.advance(1.2s);
    EXPECT_EQ(hand.opacity(), kOpaque);
    game.advance(1.95s);
    EXPECT_EQ(hand.opacity(), 0);
    game.advance(200ms);
    EXPECT_FALSE(hand.isBusy());
    EXPECT_EQ(hand.position(), (Vec2{300, 300}));

    hints.OneWayHintAnimation(500ms, {100, 100}, {400, 200}, 2, 1s);
    game.advance(1s);
    EXPECT_GT(hand.position().x, 100);
    hints.BlinkHint({50, 50}, 0s, -1);
    EXPECT_EQ(hand.position(), (Vec2{50, 50})) << "a new hint replaces the glide";
    hints.OneWayHintAnimation(500ms, {100, 100}, {400, 200}, 2, 1s);
    game.advance(3.5s);
    // A finished glide parks the hand far outside the playfield.
    EXPECT_EQ(hand.position(), (Vec2{10000, 10000}));

    hints.BlinkHint({50, 50}, 0s, -1);
    game.advance(60s);
    EXPECT_TRUE(hand.isBusy()) << "-1 blinks until hidden";
    hints.HideHint();
    EXPECT_FALSE(hand.isBusy());
    EXPECT_EQ(hand.opacity(), 0);
}

}  // namespace
}  // namespace parvola
