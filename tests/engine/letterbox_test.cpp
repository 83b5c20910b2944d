/*
 * Checks where a 16:9 picture lies in windows of other shapes, and how points pass between window
 * pixels and design coordinates.
 */
#include "engine/video/letterbox.h"

#include <gmock/gmock.h>

#include "support/stage.h"

namespace parvola {
namespace {

TEST(Letterbox, ThePictureKeepsItsShapeAsLargeAsFitsAndCentred) {
    struct Case {
        Size window;
        Rect frame;
    };
    // The smaller scale wins: 1024 x 768 gives 1024 / 1280 = 0.8, hence 576 rows and a bar of (768
    // - 576) / 2 = 96. Half pixels are dropped, so 277.5 becomes 277.
    for (const auto& [window, frame] : {
             Case{{1280, 720}, {{0, 0}, {1280, 720}}},
             Case{{1024, 768}, {{0, 96}, {1024, 576}}},   // 4:3: bars above and below
             Case{{1680, 720}, {{200, 0}, {1280, 720}}},  // 21:9: bars beside
             Case{{720, 960}, {{0, 277}, {720, 405}}},    // 3:4, tall
             Case{{1921, 1080}, {{0, 0}, {1920, 1080}}},  // a pixel to spare goes to a bar
         }) {
        EXPECT_EQ(Letterbox{window}.frame(), frame) << window.width << " x " << window.height;
    }
}

TEST(Letterbox, TouchesMapThroughTheSameTransformAndABarShowsNothing) {
    const Letterbox letterbox{{1024, 768}};
    // Window y runs down and design y up, and 576 rows stand for 768 units: row 96 + 576 = 672 is
    // design 0.
    EXPECT_EQ(letterbox.toDesign({0, 96}), (Vec2{0, 768}));
    EXPECT_EQ(letterbox.toDesign({1024, 672}), (Vec2{1024, 0}));
    EXPECT_EQ(letterbox.toDesign({512, 384}), kWindowCenter);
    EXPECT_EQ(letterbox.toPixels()(kWindowCenter), (Vec2{512, 384}));
    EXPECT_EQ(letterbox.toPixels()({0, 0}), (Vec2{0, 672}));
    for (const Vec2 onBar : {Vec2{512, 40}, Vec2{512, 700}}) EXPECT_FALSE(letterbox.shows(onBar)) << onBar;
    EXPECT_TRUE(letterbox.shows({512, 100}));
}

}  // namespace
}  // namespace parvola
