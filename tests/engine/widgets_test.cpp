/*
 * Checks the widgets on a Stage that taps, drags and moves time on by hand. Buttons note their
 * action tag when they act, so the list of tags shows which one took a touch. Labels, scroll
 * views, particles and skeletons are judged by what they report of themselves: the lines and font
 * size of a layout, the position of the content, the number of particles, the current animation.
 * Times and distances are chosen just around the point where the behaviour changes.
 */
#include <optional>
#include <tuple>

#include "engine/video/fonts.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "engine/widgets/particle_system.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/skeleton.h"
#include "support/stage.h"

namespace parvola {
namespace {

using testing::ElementsAre;

struct Buttons : testing::Test {
    Stage stage;
    std::vector<int> released;

    Button& addButton(Node& parent, Vec2 at, int actionTag) {
        const ButtonPictures pictures{"CommonPanel_ItemNoSpace.png", "CommonPanel_ItemNoSpace2.png"};
        // The tag is read from the button when it acts, so the list shows which button called
        // back.
        return parent.add<Button>(
            {.at = at}, pictures, [this](Button& b) { released.push_back(b.actionTag()); }, actionTag);
    }
};

TEST_F(Buttons, OnlyTheTopmostEnabledOneActsAndOnlyOnAReleaseInside) {
    addButton(stage.scene(), kWindowCenter, 1);
    Button& top = addButton(stage.scene(), kWindowCenter, 2);
    stage.tap(kWindowCenter);
    // Pressed on the top button and let go far outside: it doesn't act, and the touch doesn't fall
    // through to the button below.
    stage.drag(kWindowCenter, {0, 0});
    top.setEnabled(false);
    stage.tap(kWindowCenter);
    EXPECT_THAT(released, ElementsAre(2, 1));
}

TEST_F(Buttons, SwitchingOneOffCancelsAHeldPress) {
    Button& button = addButton(stage.scene(), kWindowCenter, 1);
    // Both setters have the same signature, so one loop runs the same checks on each.
    for (const auto setOn : {&Button::setEnabled, &Button::setTouchEnabled}) {
        input().touchBegan(kWindowCenter);
        EXPECT_TRUE(stage.shows("CommonPanel_ItemNoSpace2.png"));
        (button.*setOn)(false);
        (button.*setOn)(true);
        EXPECT_FALSE(stage.shows("CommonPanel_ItemNoSpace2.png"));
        // Switching the button on again doesn't revive the old press, so this release must do
        // nothing.
        input().touchEnded(kWindowCenter);
    }
    EXPECT_THAT(released, ElementsAre());
}

TEST_F(Buttons, InAScrollViewTheyAreClippedAndADragScrollsInstead) {
    auto& layer = stage.scene().add<Layer>({.anchor = {0, 0}, .scale = 0.5f});
    auto& view = layer.add<ScrollView>({}, ScrollOptions{.view = {400, 200}, .horizontal = true});
    view.setContentSize({1000, 200});
    const Button& near = addButton(view.content(), {300, 100}, 1);
    const Button& far = addButton(view.content(), {900, 100}, 2);

    stage.tap(near);
    // The far button stands at 900, beyond the 400 that the view shows, so a tap at its place
    // finds nothing.
    stage.tap(far);
    EXPECT_THAT(released, ElementsAre(1));

    // The layer is at half size, so 400 in the window are 800 in the view, past the end at 400 -
    // 1000 = -600. The press began on the near button, which must not act.
    stage.drag(near.windowPosition(), near.windowPosition() - Vec2{400, 0});
    EXPECT_LT(view.content().position().x, -600);
    stage.advance(2s);
    // The content has come back from beyond its end. The far button now stands at 900 - 600 = 300,
    // in view.
    EXPECT_EQ(view.content().position().x, -600);
    stage.tap(far);
    EXPECT_THAT(released, ElementsAre(1, 2));
}

TEST(ScrollViews, JumpScrollAndFollowTheWheelUnlessCovered) {
    Stage stage;
    auto& view = stage.scene().add<ScrollView>({}, ScrollOptions{.view = {400, 200}});
    view.setContentSize({400, 1000});
    const auto y = [&] { return view.content().position().y; };
    // A new view starts at its top: 200 - 1000 = -800 puts the upper edge of the content at the
    // upper edge of the view.
    EXPECT_EQ(y(), -800);
    view.jumpToBottom();
    EXPECT_EQ(y(), 0);
    view.scrollToTop(1.5s);
    stage.advance(1.5s);
    EXPECT_EQ(y(), -800);

    input().wheelTurned({100, 100}, -100);
    // However far the wheel turns, the content stops at its bottom.
    EXPECT_EQ(y(), 0);
    stage.scene().add<Node>().listenForTouches({.began = [](Vec2) { return true; }, .swallows = true});
    // This turn goes the other way and would move the content from 0, but a node above now claims
    // and swallows touches there.
    input().wheelTurned({100, 100}, 1);
    EXPECT_EQ(y(), 0);
}

TEST(Labels, WrapAndThenShrinkOrGrowToFitTheirBox) {
    const Stage stage;
    const std::string text = "You do not have enough coins to complete this purchase";
    const Label free{text, {.font = "comicbd_0.ttf", .size = 40}};
    const Label shrunk{text, {.font = "comicbd_0.ttf", .size = 40, .box = {450, 78}}};
    const Label grown{text, {.font = "comicbd_0.ttf", .size = 40, .box = {450, 20}, .overflow = Overflow::Grow}};

    EXPECT_EQ(free.layout().lines.size(), 1);
    EXPECT_EQ(shrunk.size(), Size(450, 78));
    EXPECT_THAT(shrunk.layout().fontSize, testing::AllOf(testing::Gt(28), testing::Lt(40)));
    ASSERT_EQ(shrunk.layout().lines.size(), 2);
    // The break replaces the one space between the two lines, so joining them with a space gives
    // the text back.
    EXPECT_EQ(shrunk.layout().lines[0].text + ' ' + shrunk.layout().lines[1].text, text);
    EXPECT_EQ(grown.layout().fontSize, 40);
    // Grow keeps the size of 40 and takes height instead: three lines, though the box is only 20
    // high.
    EXPECT_EQ(grown.size(), Size(450, 3 * free.size().height));

    const Label longWord{"Sprachauswahlbildschirm", {.font = "Arial", .size = 40, .box = {100, 50}}};
    // A single word offers no space to break at, yet its line must still fit the width.
    EXPECT_LE(longWord.layout().lines.at(0).width, 100);
}

// A text on one line at two thirds of its size or more keeps to it, though two lines would stand larger; a text that
// one line would shrink further takes two lines.
TEST(Labels, KeepToOneLineDownToTwoThirdsOfTheirSizeAndThenBreak) {
    const Stage stage;
    const std::string text = "Completion Reward";
    const TextStyle style{.font = "comicbd_0.ttf", .size = 40};
    const float oneLine = Label{text, style}.size().width;
    // At three quarters of the width one line needs about 40 * 0.75 = 30, above two thirds of 40,
    // which is 26.7. At half the width it would need 20, so the text breaks.
    for (const auto& [share, lines, smallest, largest] :
         {std::tuple{0.75f, 1, 28.0f, 30.5f}, std::tuple{0.5f, 2, 24.0f, 40.0f}}) {
        TextStyle boxed = style;
        boxed.box = {oneLine * share, 100};
        const Label label{text, boxed};
        EXPECT_EQ(label.layout().lines.size(), lines) << share;
        EXPECT_THAT(label.layout().fontSize, testing::AllOf(testing::Ge(smallest), testing::Le(largest))) << share;
    }
}

// Breaking adds the widths of words measured once, and the size is found by halving: a long text is measured a few
// times over in all, where measuring the rest again after each word at every size took seconds.
TEST(Labels, LayOutALongPathOrAThousandWordsWithinAFrame) {
    const Stage stage;
    std::string path;
    while (path.size() < 4096) path += "/a-folder-with-a-long-name";
    std::string words;
    for (int word = 0; word < 1000; ++word) words += "word" + std::to_string(word % 10) + ' ';
    for (const auto& [what, text] : {std::pair{"a 4 KB path", path}, {"a 5 KB text", words}}) {
        const TextStyle style{.font = "Arial Rounded MT Bold.ttf", .size = 34, .box = {480, 140}, .breaksWords = true};
        // Opened before the count is taken, so that the font's own cost isn't charged to the
        // label.
        const Label opensTheFont{"a", style};  // once a game, not a label
        std::optional<Label> label;
        const std::size_t measured = fonts().measuredBytes();
        label.emplace(text, style);
        // Counts the bytes measured, not the time, so the result doesn't depend on the machine.
        // The path of about 4100 bytes may cost up to 8 times that.
        EXPECT_LT(fonts().measuredBytes() - measured, 8 * text.size()) << what;
        // Spaces may vanish at the line breaks, so only the other characters are compared.
        const auto letters = [](std::string text) {
            std::erase(text, ' ');
            return text;
        };
        std::string joined;
        for (const auto& line : label->layout().lines) {
            EXPECT_LE(line.width, style.box.width) << what;
            joined += line.text;
        }
        EXPECT_EQ(letters(joined), letters(text)) << what << ": every letter in its place";
    }
}

TEST(Labels, TakeTheFallbackFaceForLettersThatTheirOwnLacks) {
    const Stage stage;
    Label label{"Größe", {.font = "comicbd_0.ttf"}};
    EXPECT_EQ(label.layout().face, "comicbd_0.ttf");
    label.setText("Выбор");
    // The face is chosen again with each new text, so the label doesn't stay with its first font.
    EXPECT_EQ(label.layout().face, "Fallback.ttf");
}

TEST(Particles, FinishAfterAStopAndCanRestartOrRemoveThemselves) {
    Stage stage;
    auto& system = stage.scene().add<ParticleSystem>({}, "SurprizeGiftCompleteParticle.plist");
    stage.advance(100ms);
    system.stop();
    const std::size_t emitted = system.particleCount();
    stage.advance(200ms);
    // Stopping ends the emission but not the particles already in the air: none is added, and none
    // has died yet.
    EXPECT_EQ(system.particleCount(), emitted);
    stage.advance(2s);
    EXPECT_EQ(system.particleCount(), 0);

    system.restart();
    system.setRemovesWhenFinished(true);
    stage.advance(300ms);
    EXPECT_GT(system.particleCount(), emitted);
    stage.advance(2s);
    // The system has removed itself, so its reference may no longer be used and the scene is asked
    // instead.
    EXPECT_TRUE(stage.scene().children().empty());
}

TEST(Skeletons, PlayReplacesQueueAppendsAndAFinishedAnimationStays) {
    Stage stage;
    auto& figure = stage.scene().add<Skeleton>({}, "Woman-1.json", "Woman-1.atlas");
    // The dots mean that something is still queued after the current animation.
    const auto track = [&] { return figure.currentAnimation() + (figure.hasQueued() ? "..." : ""); };
    figure.queue("Idle");
    figure.queue("Happy");
    // On an empty track the first queued animation starts at once, and only the second waits.
    EXPECT_EQ(track(), "Idle...");
    stage.advance(20s);
    EXPECT_EQ(track(), "Happy");

    figure.queue("Idle");
    // The looping animation drops the queued Idle as well, which would otherwise show within the
    // next 5 seconds.
    figure.play("Walk", Skeleton::Repeat::Looping);
    stage.advance(5s);
    EXPECT_EQ(track(), "Walk");
    figure.queue("Idle");
    stage.advance(kFrame);
    // What is queued behind a loop waits for the current round to end and doesn't cut it off.
    EXPECT_EQ(track(), "Walk...");
    stage.advance(1s);
    EXPECT_EQ(track(), "Idle");
}

}  // namespace
}  // namespace parvola
