/*
 * Calls the natives directly, without a JVM, on a staged game, and checks the save, the shared
 * host state and the scene.
 */
#include "bridge/natives.h"

#include "bridge/demo_class.h"
#include "bridge/host_state.h"
#include "support/stage.h"

namespace parvola {
namespace {

TEST(Natives, ARewardGoesToTheVideoAskedForLastAndIsSavedWithTheCall) {
    const TempFolder data;
    const Stage stage{{.dataFolder = data.path()}};
    demoClass::showVideoAd("Item1");
    demoClass::showVideoAd("Item2");
    EXPECT_FALSE(demoClass::checkInApp("Item2"));
    natives::getReward();
    // TempItem keeps the item asked for last, so Item1 gets no row.
    EXPECT_EQ(runSql(data / "save.db", "SELECT * FROM kv ORDER BY key"), "Item2|1\nTempItem|Item2\n");
}

TEST(Natives, FewerExtrasLeaveTheOtherRatesAlone) {
    const Stage stage;
    natives::getMoreAppExtras({7, 8});
    // Two values fill the first two rates; the third keeps its 3.
    EXPECT_EQ(std::tuple(hostState.MoreInterstitialDisplayRate, hostState.MoreInterstitialRefreshRate,
                         hostState.MoreBTNRefreshRate),
              std::tuple(7, 8, 3));
    natives::getMoreAppExtras({1, 2, 4, 5});
    EXPECT_EQ(hostState.MoreBTNRefreshRate, 4);
}

TEST(Natives, TheBannerShrinksTheSceneFromItsTop) {
    const Stage stage;
    // Text after the number changes nothing, and text without a number still gives a scale.
    for (const auto& [pixels, scale] :
         {std::pair{"50", 0.755f}, {"50px", 0.755f}, {"none", 0.505f}, {"99", 1.0f}, {"119", 1.2f}}) {
        natives::ScaleMyView(pixels);
        EXPECT_FLOAT_EQ(stage.scene().scales().y, scale) << pixels;
        // The point at y 768 stays put at each scale.
        EXPECT_FLOAT_EQ(stage.scene().toWindow()(Vec2{0, 768}).y, 768);
    }
}

}  // namespace
}  // namespace parvola
