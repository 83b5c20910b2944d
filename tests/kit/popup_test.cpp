/*
 * Runs a SamplePopup over the title screen in simulated time and checks whether input reaches the
 * popup, the title or neither. The fixture lets the title run for a second; a test then adds a
 * popup, advances the clock and compares its counters with the recorded sounds and host requests.
 */
#include "support/game.h"
#include "support/sample_popup.h"

namespace parvola {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

struct Popups : testing::Test {
    Game game;

    Popups() { game.advance(1s); }

    /// Tries the Play button and the back key of the title beneath.
    void expectTheTitleIsCovered() {
        game.tap("MS_Play.png");
        game.key(kBackKey);
        // Both lists keep what was recorded earlier, so input that slipped through before this
        // call fails here too.
        EXPECT_THAT(game.speaker.effects, Not(Contains("button_1.mp3")));
        EXPECT_THAT(game.host.requests, Not(Contains(HostRequest::Leave)));
    }
};

TEST_F(Popups, IgnoreInputWhileTheyOpenAndKeepItFromTheScreenBelow) {
    const auto& popup = game.scene().add<SamplePopup>();
    EXPECT_EQ(game.host.screens.back(), "Sample");
    game.advance(400ms);
    EXPECT_FALSE(game.shows("CWF_close-button.png"));
    expectTheTitleIsCovered();
    EXPECT_EQ(std::pair(popup.taps, popup.backs), std::pair(0, 0));

    // 400 ms and 700 ms make 1.1 s, when the opening is over: the inputs that counted as (0, 0)
    // now count as (1, 1).
    game.advance(700ms);
    EXPECT_EQ(popup.content().scale(), 1);
    EXPECT_THAT(game.speaker.effects, ElementsAre("well come pop up in.mp3"));
    expectTheTitleIsCovered();
    EXPECT_EQ(std::pair(popup.taps, popup.backs), std::pair(1, 1));
}

TEST_F(Popups, SwallowEverythingUntilTheyAreGone) {
    // A Handle, since the popup is destroyed within this test and a reference would dangle at the
    // checks below.
    const Handle<SamplePopup> popup = handleOf(game.scene().add<SamplePopup>());
    game.advance(2s);
    game.speaker.effects.clear();
    game.tap("CWF_close-button.png");
    game.tap("CWF_close-button.png");
    game.advance(300ms);
    expectTheTitleIsCovered();
    EXPECT_EQ(std::pair(popup.lock()->taps, popup.lock()->backs), std::pair(0, 0));

    game.advance(2 * kFrame);
    EXPECT_TRUE(popup.expired());
    EXPECT_THAT(game.speaker.effects, ElementsAre("ui button open close.mp3", "well come pop up out.mp3"));
    game.key(kBackKey);
    EXPECT_EQ(game.host.requests.back(), HostRequest::Leave);
}

TEST_F(Popups, OnlyChildrenWithoutTag0Hop) {
    Node& content = game.scene().add<SamplePopup>(Placement{}, Opening{.childrenHop = true}).content();
    const Node& board = content.add<Node>({.tag = 0});
    const Node& item = content.add<Node>();
    game.advance(kFrame + 750ms);
    EXPECT_EQ(board.position().y, 0);
    EXPECT_NEAR(item.position().y, 20, 0.01f);
}

TEST_F(Popups, CanBeDeafForAWhile) {
    auto& popup = game.scene().add<SamplePopup>();
    game.advance(2s);
    popup.Touch_Method(1s);
    game.advance(900ms);
    game.tap(kWindowCenter);
    // 900 ms plus 100 ms complete the second, so the first tap is lost and this next one counts.
    game.advance(100ms);
    game.tap(kWindowCenter);
    EXPECT_EQ(popup.taps, 1);
}

}  // namespace
}  // namespace parvola
