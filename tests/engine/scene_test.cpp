/*
 * Checks the scene tree and the input that runs through it, on a Stage that supplies the current
 * scene and moves time on by hand. The first tests fix the order, transforms, hit boxes and
 * pictures of nodes. The others attach listeners that write their names into one shared list, so
 * that the order of the names shows who got a touch, who was passed over and who was cancelled.
 * Changes of scene are tested with the same list.
 */
#include "support/stage.h"

namespace parvola {
namespace {

using testing::ElementsAre;

constexpr auto kMarker = "CommonPanel_ItemNoSpace.png";  // 76 x 76

TEST(Nodes, ChildrenStaySortedByZThenByAddition) {
    const Stage stage;
    Node& parent = stage.scene().add<Node>();
    const auto tags = [&] {
        std::vector<int> inOrder;
        for (const auto& child : parent.children()) inOrder.push_back(child->tag());
        return inOrder;
    };
    Node& first = parent.add<Node>({.z = 5, .tag = 0});
    // The tag 9 and the name "deep" belong to a grandchild, which the searches below must not
    // find.
    parent.add<Node>({.tag = 1}).add<Node>({.tag = 9, .name = "deep"});
    parent.add<Node>({.z = -1, .tag = 2});
    parent.add<Node>();
    EXPECT_THAT(tags(), ElementsAre(2, 1, -1, 0));
    // Among equals the order of addition decides, not the time of the change: first was added
    // before the others, so at z 0 it comes ahead of tags 1 and -1.
    first.setZ(0);
    EXPECT_THAT(tags(), ElementsAre(2, 0, 1, -1));

    EXPECT_EQ(parent.childWithTag(0), &first);
    EXPECT_EQ(parent.childWithTag(9), nullptr);
    EXPECT_EQ(parent.childNamed("deep"), nullptr);
}

TEST(Nodes, LayersScaleAboutTheirCentreAndChildrenCountFromTheCorner) {
    const Stage stage;
    auto& layer = stage.scene().add<Layer>({.at = {10, 0}, .scale = {0.5f, 1}});
    auto& sprite = layer.add<Sprite>({.at = {112, 100}, .rotation = 90}, kMarker);
    // The layer scales about x = 512, so 112 goes to 512 + (112 - 512) * 0.5 = 312, and the
    // layer's own offset of 10 makes 322.
    EXPECT_EQ(sprite.windowPosition(), Vec2(322, 100));
    // A quarter turn clockwise takes the lower-left corner to the upper left.
    EXPECT_LT(distance(sprite.add<Node>().positionIn(layer), {112 - 38, 100 + 38}), 0.01f);
}

TEST(Nodes, TheHitBoxHasEdgesAndScaleButNoChildrenOrVisibility) {
    const Stage stage;
    auto& layer = stage.scene().add<Layer>();
    auto& sprite = layer.add<Sprite>({.at = kWindowCenter, .scale = {-2, 1}, .visible = false}, kMarker);
    sprite.add<Sprite>({.at = {38, 200}}, kMarker);
    // Scaled by -2, the 76 x 76 picture reaches 76 to each side and 38 up and down. This point is
    // its very corner, which counts as inside.
    EXPECT_TRUE(sprite.contains(kWindowCenter + Vec2{76, -38}));
    // The child's centre: local (38, 200) lies 200 - 38 = 162 above the middle of the sprite.
    EXPECT_FALSE(sprite.contains(kWindowCenter + Vec2{0, 162}));
    EXPECT_FALSE(sprite.contains(kWindowCenter + Vec2{0, 50}));
    sprite.setRotation(45);
    // Turned by 45 degrees, the point 50 above the centre lies about 35 along each axis of the
    // box, within both 76 and 38.
    EXPECT_TRUE(sprite.contains(kWindowCenter + Vec2{0, 50}));

    // A sprite without a picture has no area, so it doesn't even contain its own position.
    EXPECT_FALSE(layer.add<Sprite>({.at = kWindowCenter}).contains(kWindowCenter));
    layer.setScale(0);
    EXPECT_FALSE(sprite.contains(kWindowCenter));
    // A scale of 0 can't be inverted, yet the local point must still be a finite number.
    EXPECT_TRUE(std::isfinite(sprite.toLocal(kWindowCenter).x));
}

TEST(Nodes, ANewPictureResetsOnlyTheCropAndTheSize) {
    const Stage stage;
    auto& sprite = stage.scene().add<Sprite>({.tag = 4, .scale = 2, .opacity = 253}, "MS_Play.png");
    sprite.add<Node>();
    sprite.crop({{}, {40, 19}});
    // The crop travels with the Picture, so a second sprite made from it has the cropped size.
    EXPECT_EQ(Sprite{sprite.picture()}.size(), Size(40, 19));

    sprite.setPicture(kMarker);
    EXPECT_EQ(sprite.size(), Size(76, 76));
    sprite.setPicture("");
    EXPECT_EQ(sprite.size(), Size());
    EXPECT_EQ(std::tuple(sprite.tag(), sprite.scale(), sprite.opacity(), sprite.children().size()),
              std::tuple(4, 2.0f, 253, 1U));
}

struct Touches : testing::Test {
    Stage stage;
    Texts events;

    TouchListener& listen(Node& node, const std::string& name, bool claims = true) {
        // The lambdas copy name and claims, since they run long after the caller's string may be
        // gone. The comma expression records the touch and then returns claims.
        return node.listenForTouches({.began = [=, this](Vec2) { return events.push_back(name), claims; },
                                      .ended = [=, this](Vec2) { events.push_back(name + " ended"); },
                                      .cancelled = [=, this] { events.push_back(name + " cancelled"); }});
    }
    Texts tap() {
        // Clears what earlier steps recorded, so each result holds the events of one tap only.
        events.clear();
        stage.tap(kWindowCenter);
        return events;
    }
};

TEST_F(Touches, GoInReverseDrawingOrder) {
    Node& parent = stage.scene().add<Node>();
    Node& raised = stage.scene().add<Node>({.z = -5});
    // The global z outranks the local -5 and carries over to the child that listens.
    raised.setGlobalZ(1);
    listen(raised.add<Node>(), "raised", false);
    listen(parent, "parent", false);
    listen(parent.add<Node>({.z = -1}), "behind", false);
    listen(parent.add<Node>({.z = 1, .visible = false}), "front", false);
    listen(parent.add<Node>(), "child", false);
    // No listener claims the touch, so it visits them all. Being invisible doesn't keep "front"
    // out.
    EXPECT_THAT(tap(), ElementsAre("raised", "front", "child", "parent", "behind"));
}

TEST_F(Touches, StopOnlyAtAListenerThatIsEnabledClaimsAndSwallows) {
    listen(stage.scene(), "below");
    TouchListener& top = listen(stage.scene().add<Node>(), "top");
    // Swallowing has no effect without a claim: the touch goes on to "top", and this listener
    // hears of no end.
    listen(stage.scene().add<Node>(), "unclaiming", false).swallows = true;
    EXPECT_THAT(tap(), ElementsAre("unclaiming", "top", "below", "top ended", "below ended"));
    top.swallows = true;
    EXPECT_THAT(tap(), ElementsAre("unclaiming", "top", "top ended"));
    top.enabled = false;
    EXPECT_THAT(tap(), ElementsAre("unclaiming", "below", "below ended"));
}

TEST_F(Touches, SkipListenersThatWereAddedRemovedOrPausedMeanwhile) {
    Node& removed = stage.scene().add<Node>();
    Node& paused = stage.scene().add<Node>();
    Node& actor = stage.scene().add<Node>();
    listen(removed, "removed");
    listen(paused, "paused", false);
    // The actor was added last and so is asked first, while the other listeners still wait for the
    // same touch. Its claim leads to nothing either, as it has removed itself.
    actor.listenForTouches({.began = [&](Vec2) {
        removed.removeFromParent();
        actor.removeFromParent();
        paused.pause();
        listen(stage.scene().add<Node>({.z = -1}), "added", false);
        return true;
    }});
    EXPECT_THAT(tap(), ElementsAre());
    paused.resume();
    EXPECT_THAT(tap(), ElementsAre("paused", "added"));
}

TEST_F(Touches, TheGlobalSwitchIsABooleanThatCoversKeysAndOutlivesScenes) {
    listen(stage.scene(), "old");
    input().touchBegan(kWindowCenter);
    input().setEnabled(false);
    // The second call must neither cancel the touch again nor need a second switching on later.
    input().setEnabled(false);
    input().touchEnded(kWindowCenter);
    EXPECT_THAT(events, ElementsAre("old", "old cancelled"));

    director().replaceScene(std::make_shared<Scene>(), fadeThroughBlack(100ms));
    stage.advance(1s);
    listen(stage.scene(), "new", false);
    stage.scene().listenForKeys({.released = [&](int) { return events.emplace_back("key"), false; }});
    EXPECT_THAT(tap(), ElementsAre());
    // The switch is still off, so this press must leave no event; only the one after
    // setEnabled(true) counts.
    stage.key(kBackKey);
    input().setEnabled(true);
    stage.key(kBackKey);
    EXPECT_THAT(events, ElementsAre("key"));
}

TEST_F(Touches, ATransitionRunsBothScenesBlocksInputAndMayBeCutShort) {
    const auto sceneNamed = [&](const std::string& name) {
        auto scene = std::make_shared<Scene>();
        listen(*scene, name, false);
        scene->after(200ms, [=, this] { events.push_back(name + " ran"); });
        return scene;
    };
    const Handle<Scene> first = handleOf(stage.scene());
    stage.scene().after(200ms, [&] { events.emplace_back("first ran"); });
    director().replaceScene(sceneNamed("second"), roundFade(1s));
    // The old scene stays the current one while the transition runs, though both scenes' timers go
    // on.
    EXPECT_EQ(director().scene(), first.lock().get());
    stage.advance(300ms);
    EXPECT_THAT(events, ElementsAre("first ran", "second ran"));
    EXPECT_THAT(tap(), ElementsAre());
    // The transition blocks input by itself and leaves the global switch as it was.
    EXPECT_TRUE(input().isEnabled());

    director().replaceScene(sceneNamed("skipped"));
    // Both calls come before time moves on, so "skipped" gives way before its 200 ms timer can
    // run, and the unfinished round fade is cut short.
    director().replaceScene(sceneNamed("third"), fadeThroughBlack(500ms));
    stage.advance(600ms);
    EXPECT_THAT(events, ElementsAre("third ran"));
    EXPECT_THAT(tap(), ElementsAre("third"));
    EXPECT_TRUE(first.expired());
}

}  // namespace
}  // namespace parvola
