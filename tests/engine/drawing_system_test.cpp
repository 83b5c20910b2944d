/*
 * Draws small scenes off screen and reads back pixels to check order, clipping, text, particles
 * and transitions. Most pictures are painted in code with plain colours, so a few sampled points,
 * turned into letters by colorsAt, tell which node won at each place. Stage time stands still
 * between draws unless a test advances it, and positions are in window units with y up.
 */
#include "engine/widgets/clipping_node.h"
#include "engine/widgets/label.h"
#include "engine/widgets/particle_system.h"
#include "engine/widgets/progress_display.h"
#include "engine/widgets/scroll_view.h"
#include "support/stage.h"

namespace parvola {
namespace {

constexpr Color kRed{255, 0, 0};
constexpr Color kBlue{0, 0, 255};

/// A picture of 200 x 200 units; the painter gets each pixel's offset from the centre, in units, y up.
Picture painted(const std::function<Color(Vec2)>& painter) {
    constexpr Size kSize{200, 200};
    // The painter is captured by value, so the function stays usable after painted has returned.
    const auto paint = [painter] {
        Image image{400, 400};
        for (int y = 0; y < image.height; ++y) {
            // Two pixels make a unit: column 0 gives x = -100 and column 399 gives 99, while row
            // 0, the top, gives y = 100.
            for (int x = 0; x < image.width; ++x) image.at(x, y) = painter({x / 2 - 100, 100 - y / 2}).premultiplied();
        }
        return image;
    };
    return {"painted", std::make_shared<Texture>(Texture{kSize, paint}), {{}, kSize}};
}

Picture square(Color color) {
    return painted([color](Vec2) { return color; });
}

/// Its alpha falls from full at the centre to nothing at a radius of 100.
Picture softDisc() {
    return painted(
        [](Vec2 at) { return kWhite.faded(static_cast<int>(std::max(0.0f, 255 - 2.55f * distance({}, at)))); });
}

/// The box around the pixels that pass a test, in window coordinates.
Rect boundsOf(const Image& frame, const std::function<bool(Color)>& passes) {
    // The size of one pixel in window units, so that the result does not depend on the resolution
    // of the frame.
    const Size pixel{kWindowSize.width / static_cast<float>(frame.width),
                     kWindowSize.height / static_cast<float>(frame.height)};
    Rect bounds;
    for (int y = 0; y < frame.height; ++y) {
        for (int x = 0; x < frame.width; ++x) {
            // Image rows count from the top and window coordinates from the bottom, so the row is
            // flipped. When nothing passes, the box keeps no area.
            if (passes(frame.at(x, y))) bounds = bounds.united({pixel.at({x, frame.height - 1 - y}), pixel});
        }
    }
    return bounds;
}

struct Drawing : testing::Test {
    static constexpr Vec2 kSpot{300, 500};  // off centre both ways, so that a mirrored result shows

    Stage stage{{.draws = true}};
    Scene& scene = stage.scene();

    /// The colours at offsets from `kSpot`, as letters: Red, Blue, White, '.' for black and '?' for any other.
    std::string colorsAt(std::initializer_list<Vec2> offsets) {
        const Image frame = stage.draw();
        std::string letters;
        for (const Vec2 offset : offsets) {
            const Color color = pixelAt(frame, kSpot + offset);
            // The match is exact, so a blended colour gives '?'.
            letters += color == kRed ? 'R' : color == kBlue ? 'B' : color == kWhite ? 'W' : color == kBlack ? '.' : '?';
        }
        return letters;
    }
};

// Off screen there is no screen to fit: the driver's made-up display, 1024 x 768, must not shrink the frame.
TEST_F(Drawing, OffScreenAtTheWindowsOwnSize) {
    if (std::getenv("PARVOLA_SHOTS_SIZE")) GTEST_SKIP() << "drawn at the size asked for";
    const Image frame = stage.draw();
    EXPECT_EQ(frame.width, 1280);
    EXPECT_EQ(frame.height, 720);
}

TEST_F(Drawing, FollowsZAndVisibilityWhileOpacityAndTintStayWithTheirNode) {
    auto& parent = scene.add<Sprite>({.at = kSpot}, square(kWhite));
    parent.setColor(kRed);
    // A child's position counts from the lower left corner of its parent, so this one is centred
    // 100 to the right of kSpot and covers offsets 0 to 200. The sample at 50 lies on both squares
    // and shows which is in front.
    auto& child = parent.add<Sprite>({.at = {200, 100}, .z = -1}, square(kBlue));
    const auto row = [&] { return colorsAt({{-50, 0}, {50, 0}, {150, 0}}); };
    EXPECT_EQ(row(), "RRB");
    child.setGlobalZ(1);
    EXPECT_EQ(row(), "RBB");
    parent.setOpacity(128);
    EXPECT_EQ(pixelAt(stage.draw(), kSpot - Vec2{50, 0}), (Color{128, 0, 0}));
    // The child stays pure blue: neither the red tint nor the half opacity of its parent reaches
    // it, whereas hiding the parent below hides it too.
    EXPECT_EQ(row(), "?BB");
    parent.hide();
    EXPECT_EQ(row(), "...");
}

TEST_F(Drawing, ACropCountsFromTheTopLeftAndAFlipMirrors) {
    auto& sprite = scene.add<Sprite>({.at = kSpot}, painted([](Vec2 at) {
                                         return at.y < 0 ? kWhite : at.x < 0 ? kRed : kBlue;
                                     }));
    // Keeps the top 90 units, which hold only red and blue; a crop counted from the bottom would
    // show white. The remaining strip is centred on kSpot and reaches 45 up and down, so the
    // sample at 50 misses it.
    sprite.crop({{}, {200, 90}});
    EXPECT_EQ(colorsAt({{-50, -40}, {50, 40}, {50, 50}}), "RB.");
    sprite.setFlipped(true);
    EXPECT_EQ(colorsAt({{-50, -40}, {50, 40}}), "BR");
}

TEST_F(Drawing, ProgressDisplaysShowTheirShare) {
    using enum ProgressDisplay::Fill;
    for (const auto& [fill, percentage, expected] : {std::tuple{Rightwards, 30, "..RR"},
                                                     {Upwards, 30, ".RR."},
                                                     {Clockwise, 30, "R..."},
                                                     {Clockwise, 70, "RRR."},
                                                     {Anticlockwise, 45, "..RR"},
                                                     {Clockwise, 100, "RRRR"},
                                                     {Upwards, 0, "...."}}) {
        scene.removeChildren();
        auto& display = scene.add<ProgressDisplay>({.at = kSpot}, "", fill);
        display.setPicture(square(kRed));
        display.setPercentage(static_cast<float>(percentage));
        // The corners are read clockwise from the top right, at 45, 135, 225 and 315 degrees from
        // the top. Clockwise 70 sweeps 252 degrees and so covers the first three; Anticlockwise 45
        // sweeps 162 the other way and covers the two on the left.
        EXPECT_EQ(colorsAt({{95, 95}, {95, -95}, {-95, -95}, {-95, 95}}), expected) << percentage;
    }
}

TEST_F(Drawing, AStencilIsItsAlphaAgainstTheThresholdWithItsChildren) {
    scene.add<Sprite>({.at = kSpot, .scale = 10}, square(kBlue));
    auto& stencil = scene.add<Sprite>({.at = kSpot, .z = 1, .opacity = 0}, softDisc());
    // Centred 200 below kSpot and 40 units wide, so the sample at -200 is inside and the one at
    // -150 is not. Its mirror image at +200 would reveal a stencil turned upside down. Both
    // stencil nodes have opacity 0 and must cut all the same.
    stencil.add<Sprite>({.at = {100, -100}, .scale = 0.2f, .opacity = 0}, square(kWhite));

    for (const auto& [keep, expected] :
         {std::pair{ClippingNode::Keep::Inside, "RRBBRBB"}, {ClippingNode::Keep::Outside, "BBRRBRR"}}) {
        auto& clip = scene.add<ClippingNode>({}, stencil.shared_from_this(), keep);
        clip.add<Sprite>({.at = kSpot, .scale = 10}, square(kRed));
        // The disc's alpha is 140 at a distance of 45 and 114 at 55, so the edge at half of 255
        // falls between these two samples.
        EXPECT_EQ(colorsAt({{0, 0}, {45, 0}, {55, 0}, {0, -150}, {0, -200}, {400, 0}, {0, 200}}), expected);
        clip.removeFromParent();
    }
}

TEST_F(Drawing, AScrollViewClipsUnderAScaledAncestorAndAroundAStencil) {
    auto& view = scene.add<Node>({.at = kSpot, .scale = 0.5f}).add<ScrollView>({}, ScrollOptions{.view = {200, 200}});
    view.content().add<Sprite>({.scale = 10}, square(kBlue));
    view.content().add<ClippingNode>({}, std::make_shared<Sprite>(softDisc())).add<Sprite>({}, square(kRed));
    // At half scale the view covers 0 to 100 from kSpot, so 95 is inside and 105 outside. The
    // point at 5, 5 is about 14 units from the disc's centre after undoing the scale, hence red;
    // the one at 95, 95 is about 269 away, hence blue.
    EXPECT_EQ(colorsAt({{5, 5}, {-5, 5}, {5, -5}, {95, 95}, {105, 95}, {95, 105}}), "R..B..");
}

TEST_F(Drawing, AnOutlineSurroundsItsTextEvenlyAndTheTextIsCentredInItsBox) {
    for (const auto& [font, text] : {std::pair{"comicbd_0.ttf", "HEH"}, {"upcjb.ttf", "HEH"}, {"Arial", "НЕН"}}) {
        scene.removeChildren();
        scene.add<Label>({.at = kSpot}, text,
                         TextStyle{.font = font, .size = 80, .color = kRed, .outline = {kBlue, 6}, .box = {400, 200}});
        const Image frame = stage.draw();
        // Fill and outline use separate colour channels, so each can be measured alone. The
        // letters have no descenders, which lets the centre of the ink stand for the centre of the
        // text.
        const Rect fill = boundsOf(frame, [](Color color) { return color.r > 128; });
        const Rect outline = boundsOf(frame, [](Color color) { return color.b > 128; });
        EXPECT_LT(distance(fill.center(), kSpot), 4) << font;
        // The lower left corner must lie 6 units further out; with the shared centre checked next,
        // the same holds for the opposite sides.
        EXPECT_LT(distance(outline.origin, fill.origin - Vec2{6, 6}), 2) << font;
        EXPECT_LT(distance(outline.center(), fill.center()), 1.5f) << font;
    }
}

TEST_F(Drawing, EmittedParticlesStayBehindWhenTheirEmitterMoves) {
    Node& carrier = scene.add<Node>({.at = kSpot});
    carrier.add<ParticleSystem>({}, "ToolApplyParticle.plist");
    const auto cloud = [&] { return boundsOf(stage.draw(), [](Color color) { return color != kBlack; }); };
    stage.advance(200ms);
    const Rect before = cloud();
    EXPECT_TRUE(before.contains(kSpot));
    carrier.setPosition({800, 200});
    // No time passes between the move and this draw, so particles tied to the carrier would show
    // up at its new place.
    EXPECT_EQ(cloud(), before);
    stage.advance(1s);
    EXPECT_FALSE(cloud().size.hasArea());
}

TEST_F(Drawing, TransitionsCloseOverTheOldSceneAndOpenOnTheNew) {
    const auto filledWith = [](Color color) {
        auto filled = std::make_shared<Scene>();
        // Twenty times 200 units, centred on the window's corner, still reaches 2000 in each
        // direction and covers the whole window.
        filled->add<Sprite>({.scale = 20}, square(color));
        return filled;
    };
    const auto middleAndCorner = [&] { return colorsAt({kWindowCenter - kSpot, Vec2{5, 5} - kSpot}); };
    director().replaceScene(filledWith(kRed));
    stage.advance(kFrame);
    director().replaceScene(filledWith(kBlue), roundFade(1s));
    // The extra frame lets the change of scene begin. At 250 ms the circle is closing over the old
    // scene, and at 750 ms it is opening on the new one; the corner is black both times.
    stage.advance(kFrame + 250ms);
    EXPECT_EQ(middleAndCorner(), "R.");
    stage.advance(500ms);
    EXPECT_EQ(middleAndCorner(), "B.");

    director().replaceScene(filledWith(kRed), fadeThroughBlack(1s));
    stage.advance(kFrame + 250ms);
    // A quarter of the way through, the old blue has faded by half, from 255 to about 128.
    EXPECT_NEAR(pixelAt(stage.draw(), kSpot).b, 128, 2);
    stage.advance(750ms);
    EXPECT_EQ(middleAndCorner(), "RR");
}

TEST(BrokenPictures, AWindowIconLongerThanARendererHoldsIsRefusedByName) {
    const TempFolder folder;
    ASSERT_TRUE(Image(16385, 1, kWhite).savePng(folder / "icon.png"));
    // The icon is read while the window is constructed, so capturing has to start before that.
    testing::internal::CaptureStderr();
    { const Window window{{.offscreen = true, .icon = folder / "icon.png"}}; }
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                testing::HasSubstr("the window has no icon: " + (folder / "icon.png").string()));
}

TEST(BrokenPictures, OneThatEndsAfterItsHeaderIsReportedWhenDrawn) {
    const TempFolder folder;
    std::filesystem::copy(buildFolder() / "resources/MS_Play.png", folder / "cut.png");
    // The first 100 bytes still hold the PNG header with the picture's size, but the pixel data is
    // cut short. The fault therefore appears only when the pixels are needed.
    std::filesystem::resize_file(folder / "cut.png", 100);
    Stage stage{{.draws = true, .resourceFolder = folder.path()}};
    stage.expectBroken({"cut.png"});
    stage.scene().add<Sprite>({.at = kWindowCenter}, "cut.png");
    EXPECT_EQ(pixelAt(stage.draw(), kWindowCenter), kBlack);
}

}  // namespace
}  // namespace parvola
