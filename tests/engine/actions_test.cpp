/*
 * Runs actions and timers on one node of a stage whose clock moves only when a test advances it,
 * so results at a given moment are exact. Arguments passed together to run form a sequence, while
 * separate calls to run go on side by side. Callbacks made by note append to a shared list, which
 * the tests compare for both content and order.
 */
#include <cmath>
#include <limits>

#include "engine/widgets/progress_display.h"
#include "support/stage.h"

namespace parvola {
namespace {

using testing::ElementsAre;

struct Actions : testing::Test {
    Stage stage;
    // The scene owns the node and this is only a reference, so stage has to be declared before it.
    Node& node = stage.scene().add<Node>({.at = {0.1f, 0.7f}});
    Texts events;

    // The callback keeps the bare pointer, so the text must outlive it; the string literals used
    // here do.
    auto note(const char* event) {
        return [this, event] { events.emplace_back(event); };
    }
};

TEST_F(Actions, EndExactlyOnTheirTargetsUnderEveryEase) {
    for (const Ease ease : {linear, backIn, backOut, backInOut, bounceOut, elasticOut, elasticInOut, sineInOut}) {
        // The curves themselves may miss 0 and 1 by 0.002, yet the end values below are compared
        // exactly. An action therefore has to set its target at the end instead of trusting
        // ease(1).
        EXPECT_NEAR(ease(0), 0, 0.002f);
        EXPECT_NEAR(ease(1), 1, 0.002f);

        node.setPosition({0.1f, 0.7f});
        node.setScale(1.3f);
        node.run(jumpTo(0.37s, {-1130, 270.3f}, {5, 12}, ease), jumpBy(0.21s, {}, {20, 3}, ease));
        node.run(scaleTo(0.13s, 0.4f, ease), rotateTo(0.1s, 0.3f, ease));
        // Frames of 7 ms do not divide 0.37 s or 0.21 s evenly, so the steps end in the middle of
        // a frame. The longer sequence takes 0.58 s, well within the second.
        stage.advance(1s, 7ms);
        EXPECT_EQ(node.position(), Vec2(-1130, 270.3f));
        EXPECT_EQ(node.scale(), 0.4f);
        EXPECT_EQ(node.rotation(), 0.3f);
        EXPECT_FALSE(node.isBusy());
    }
}

// One frame before the end the exact value is just under 255. Rounding to the nearest number would
// show 255 from halfway on, so the fraction has to be dropped.
TEST_F(Actions, AFadeFrom254Reaches255OnlyAtItsEnd) {
    node.setOpacity(254);
    node.run(fadeIn(1s));
    stage.advance(1s - kFrame);
    EXPECT_EQ(node.opacity(), 254);
    stage.advance(kFrame);
    EXPECT_EQ(node.opacity(), 255);
}

TEST_F(Actions, ReadTheirStartValueWhenTheirTurnComes) {
    node.run(wait(1s), moveTo(1s, {200, 0}));
    // The move starts at 1 s from x = 100 and is halfway to 200 at 1.5 s, hence 150. A start value
    // read when run was called, 0.1, would give about 100.
    node.setPosition({100, 0});
    stage.advance(1.5s);
    EXPECT_NEAR(node.position().x, 150, 0.01f);
}

TEST_F(Actions, RelativeMovesAddToOtherChangesOfPosition) {
    node.setPosition({});
    node.run(moveBy(1s, {100, 0}));
    node.run(jumpBy(1s, {0, 50}, {30}));
    stage.advance(500ms);
    // The shift in mid-flight must survive: 1000 plus the 100 of the move gives 1100, and the jump
    // leaves its 50 in y, its height of 30 being back to nothing at the end.
    node.setPosition(node.position() + Vec2{1000, 0});
    stage.advance(500ms);
    EXPECT_LT(distance(node.position(), {1100, 50}), 0.01f);
}

TEST_F(Actions, LeftoverTimeCarriesOverAtAnyFrameRate) {
    for (const Seconds frameTime : {kFrame, Seconds{7ms}, Seconds{100ms}}) {
        // A group lasts as long as its longest member, so 225 rounds of 40 ms take 9 s. A frame of
        // 100 ms spans two and a half rounds; dropping the rest of a frame at any round would make
        // the whole end late.
        node.run(repeat(225, together(wait(10ms), wait(40ms))));
        stage.advance(9s - 1ms, frameTime);
        EXPECT_TRUE(node.isBusy());
        stage.advance(1ms);
        EXPECT_FALSE(node.isBusy());
    }
}

TEST_F(Actions, StepsOfNoLengthAllHappenInOneFrame) {
    node.run(scaleTo(0s, 2, backOut), wait(0s), note("end"));
    // An endless repeat of a step without length must yield after one round per frame, or this
    // frame would never finish. It is also the one action still counted at the end.
    node.run(forever(note("round")));
    EXPECT_EQ(node.actionCount(), 2);
    stage.advance(kFrame);
    EXPECT_EQ(node.scale(), 2);
    EXPECT_THAT(events, ElementsAre("end", "round"));
    EXPECT_EQ(node.actionCount(), 1);
}

TEST_F(Actions, StoppingIsByTagByNodeAndApartFromTimers) {
    Node& child = node.add<Node>({.visible = false});
    node.runTagged(7, sequence(wait(1s), note("tagged")));
    node.run(wait(1s), note("plain"));
    node.run(wait(2s), note("late"));
    node.after(2s, note("timer"));
    child.run(wait(2s), note("child"));

    EXPECT_TRUE(node.runsAction(7));
    node.stopActions(7);
    EXPECT_FALSE(node.runsAction(7));
    stage.advance(1s);
    // This ends "late" but neither the child's action nor the node's timer. Both fall due in the
    // same frame at 2 s, and the action is expected before the timer although it was added later.
    node.stopActions();
    EXPECT_FALSE(node.isBusy());
    stage.advance(1s);
    EXPECT_THAT(events, ElementsAre("plain", "child", "timer"));
}

TEST_F(Actions, ACallbackMayStopItsOwnActionAndStartAnother) {
    const auto restart = [&] {
        // The callback runs on after stopping the action it belongs to, so its captures must stay
        // alive until it returns. "old" is dropped with that action, and the new wait gets no time
        // from the current frame.
        node.stopActions();
        node.run(wait(kFrame), note("new"));
        events.emplace_back("completed");
    };
    node.run(restart, note("old"));
    stage.advance(kFrame);
    EXPECT_THAT(events, ElementsAre("completed"));
    stage.advance(kFrame);
    EXPECT_THAT(events, ElementsAre("completed", "new"));
}

TEST_F(Actions, ARemovedSubtreeFallsSilentAtOnceAndLivesUntilTheFrameEnds) {
    const Handle<> handle = handleOf(node);
    node.add<Node>().run(note("child's action"));
    node.after(0s, note("timer"));
    const auto leave = [&] {
        node.removeFromParent();
        // Touching the node after its removal is allowed because it is kept until the frame ends;
        // the handle expires only then. The child's action and the timer, due in this same frame,
        // must stay silent.
        node.setTag(3);
        EXPECT_FALSE(handle.expired());
        EXPECT_TRUE(stage.scene().children().empty());
    };
    node.run(leave, note("next step"));
    stage.advance(kFrame);
    EXPECT_THAT(events, ElementsAre());
    EXPECT_TRUE(handle.expired());
}

TEST_F(Actions, TimersFireAfterAPeriodAndANameIsScheduledOnce) {
    node.every("tick", 1s, note("tick"));
    node.every("tick", 1s, note("tick"));
    node.every("once", 300ms, [&] {
        // A timer may remove itself from within its own callback.
        node.unschedule("once");
        events.emplace_back("once");
    });
    EXPECT_FALSE(node.isBusy());
    stage.advance(1s - kFrame);
    EXPECT_THAT(events, ElementsAre("once"));
    stage.advance(1s + kFrame);
    EXPECT_THAT(events, ElementsAre("once", "tick", "tick"));
}

TEST_F(Actions, WaitOutsideTheRunningSceneAndSurviveAMoveToAnotherParent) {
    // Time counts only inside the running scene: the first 2 s add nothing, then 500 ms under the
    // scene and 500 ms under the node make up the full second.
    const auto loose = std::make_shared<Node>();
    loose->run(wait(1s), note("done"));
    stage.advance(2s);
    stage.scene().adopt(loose);
    stage.advance(500ms);
    node.adopt(loose);
    EXPECT_THAT(events, ElementsAre());
    stage.advance(500ms);
    EXPECT_THAT(events, ElementsAre("done"));
}

TEST_F(Actions, PauseHoldsOnlyWhatANodeHasAtThatMoment) {
    Node& idle = node.add<Node>();
    node.run(wait(1s), note("held action"));
    node.after(1s, note("held timer"));
    stage.scene().pauseTree();

    // This node already had something to hold when the pause came, so later actions on it wait as
    // well. The idle node had nothing and the new child came afterwards, so both run.
    node.run(note("joins the held"));
    idle.run(note("idle node"));
    node.add<Node>().run(note("new child"));
    stage.advance(2s);
    EXPECT_THAT(events, ElementsAre("idle node", "new child"));

    events.clear();
    stage.scene().resumeTree();
    stage.advance(1s);
    EXPECT_THAT(events, ElementsAre("joins the held", "held action", "held timer"));
}

TEST_F(Actions, ACallbackThatPausesTheTreeHoldsTheRestOfItsSequence) {
    node.run([&] { stage.scene().pauseTree(); }, note("rest"));
    stage.advance(1s);
    EXPECT_THAT(events, ElementsAre());
    stage.scene().resumeTree();
    stage.advance(kFrame);
    EXPECT_THAT(events, ElementsAre("rest"));
}

TEST_F(Actions, TheDirectorNeverJumpsInTime) {
    Seconds passed{};
    node.everyFrame("count", [&](Seconds frameTime) { passed += frameTime; });
    director().pause();
    stage.advance(5s);
    director().resume();
    // The first frame after a resume counts as no time at all; the next one of 60 s is cut to
    // kLongestFrame.
    stage.advance(60s, 60s);
    EXPECT_EQ(passed, 0s);
    stage.advance(60s, 60s);
    EXPECT_EQ(passed, kLongestFrame);
}

TEST_F(Actions, AFrameTimeThatIsNoNumberOrBelowNothingCountsAsNone) {
    Seconds passed{};
    node.everyFrame("count", [&](Seconds frameTime) { passed += frameTime; });
    node.run(wait(50ms), note("waited"));
    for (const double outside :
         {std::nan(""), -std::numeric_limits<double>::infinity(), -1.0, std::numeric_limits<double>::infinity()}) {
        director().advance(Seconds{outside});
    }
    EXPECT_EQ(passed, kLongestFrame);
    EXPECT_THAT(events, ElementsAre("waited")) << "the endless frame counts as the longest";
}

TEST_F(Actions, AnAnimationKeepsItsLastFrameAndAProgressEndsOn100) {
    auto& bar = node.add<ProgressDisplay>({}, "MS_Loading.png", ProgressDisplay::Fill::Rightwards);
    bar.setPercentage(33.3f);
    // The bar fills for 230 ms, stopping at 100 despite the target of 130. At 300 ms the animation
    // is thus 70 ms into its first picture.
    bar.run(progressTo(0.23s, 130), animate({"MS_title.png", "MS_Play.png"}, 100ms));
    stage.advance(300ms);
    EXPECT_EQ(bar.picture().name, "MS_title.png");
    stage.advance(1s);
    EXPECT_EQ(bar.picture().name, "MS_Play.png");
    EXPECT_EQ(bar.percentage(), 100);
}

}  // namespace
}  // namespace parvola
