#include <fstream>

#include "bridge/host_state.h"
#include "engine/services/store.h"
#include "kit/routes.h"
#include "meta/more_app_button.h"
#include "meta/rate_us_popup.h"
#include "meta/update_app_popup.h"
#include "state/globals.h"
#include "state/keys.h"
#include "support/files.h"
#include "support/hub_road.h"

namespace parvola {
namespace {

using enum HostRequest;

// Looks at direct children only and returns the first of the type, or null when there is none.
template <class Child>
Child* onHub(Game& game) {
    for (const auto& child : hubOf(game).children()) {
        if (auto* found = dynamic_cast<Child*>(child.get())) return found;
    }
    return nullptr;
}

// The state is written before goTo, since the hub decides about the prompt as it opens; one frame
// later the answer can be read. LevelReach is indexed from 0, hence shop - 1.
bool hubAsks(Game& game, int shop, int reach, bool fromRetry = false) {
    store().setBool(keys::kFromRetry, fromRetry);
    globals.WHICHPARVOLA = shop;
    globals.LevelReach.at(shop - 1) = reach;
    goTo(Route::Hub);
    game.advance(kFrame);
    return onHub<RateUsPopup>(game) != nullptr;
}

TEST(RateUs, AsksOnceForEachShopAtEachTenthLevelButNotOnARetry) {
    Game game;
    struct Entry {
        int shop;
        int reach;
        bool fromRetry;
        bool asks;
    };
    // The entries share one game, so their order matters. Shop 4 asks at 10 once and is silent the
    // second time. The retry at 20 is silent without using up the question, which the next entry
    // still gets. Shop 2 asks at 10 although shop 4 has done so.
    for (const auto& [shop, reach, fromRetry, asks] : {
             Entry{4, 9, false, false},
             Entry{4, 10, false, true},
             Entry{4, 10, false, false},
             Entry{4, 15, false, false},
             Entry{4, 20, true, false},
             Entry{4, 20, false, true},
             Entry{2, 10, false, true},
             Entry{2, 40, false, true},
         }) {
        EXPECT_EQ(hubAsks(game, shop, reach, fromRetry), asks) << "shop " << shop << " at " << reach;
    }
}

TEST(RateUs, FiveStarOpensTheStorePageAndLaterOnlyCloses) {
    for (const bool rates : {true, false}) {
        Game game;
        ASSERT_TRUE(hubAsks(game, 4, 30));
        RateUsPopup& prompt = *onHub<RateUsPopup>(game);
        game.advance(1.5s);
        game.tap(prompt.rateButton());
        EXPECT_FALSE(store().getBool(keys::kUserRatingDone)) << "not popped in yet";
        game.advance(1.5s);
        const Sprite& button = rates ? prompt.rateButton() : prompt.laterButton();
        game.tap(button);
        // The opposite button is tapped straight after the first. It must change nothing, so the
        // flag and the page count below still follow the first press.
        game.tap(rates ? prompt.laterButton() : prompt.rateButton());
        game.advance(200ms);
        // The prompt outlives the press by more than 200 ms and is gone by 400 ms.
        EXPECT_NE(onHub<RateUsPopup>(game), nullptr);
        game.advance(200ms);
        EXPECT_EQ(onHub<RateUsPopup>(game), nullptr);
        EXPECT_EQ(store().getBool(keys::kUserRatingDone), rates);
        EXPECT_EQ(game.platform.addresses.size() + game.platform.messages.size(), rates ? 1U : 0U);
    }
}

TEST(UpdateApp, YesOpensTheStorePageOnceAndEveryTouchIsSwallowed) {
    for (const bool yes : {true, false}) {
        Game game;
        auto& prompt = game.scene().add<UpdateAppPopup>({.z = 10001});
        // This tap comes before the prompt is ready and must not count; otherwise the No case
        // would end with a page opened.
        game.tap(prompt.yesButton());
        game.advance(1.2s);
        game.tap(Vec2{20, 20});
        game.tap(yes ? prompt.yesButton() : prompt.noButton());
        // Pressing Yes twice must still open a single page.
        game.tap(yes ? prompt.yesButton() : prompt.noButton());
        game.advance(500ms);
        EXPECT_FALSE(game.shows("Update_Popup.png"));
        EXPECT_EQ(game.platform.addresses.size() + game.platform.messages.size(), yes ? 1U : 0U);
    }
}

TEST(MoreApps, ShowsOnlyForAPictureThatTheHostAllowsAndPassesOtherTouchesOn) {
    const TempFolder folder;
    Game game;
    auto& layer = addMoreAppButton(game.scene(), 100, {900, 600});
    const auto picture = buildFolder() / "resources" / "MS_Play.png";
    const auto path = folder.path() / "button.png";
    // The path is set before any file exists there. The button follows the path and the flag while
    // the game runs, so each state below gets one frame before it is checked.
    hostState.MoreAppPath = path.string();

    std::filesystem::copy_file(picture, path);
    game.advance(kFrame);
    EXPECT_FALSE(layer.button().isVisible()) << "not allowed yet";

    hostState.isMoreAppShowFromService = true;
    std::filesystem::remove(path);
    // A folder passes a plain test for existence, so the button has to look closer than that.
    std::filesystem::create_directory(path);
    game.advance(kFrame);
    EXPECT_FALSE(layer.button().isVisible()) << "a folder";
    std::filesystem::remove(path);
    // The temporary stream is closed at the end of this statement, so the text is on disk before
    // the next frame.
    std::ofstream{path} << "not a picture";
    game.advance(kFrame);
    EXPECT_FALSE(layer.button().isVisible()) << "no picture";

    std::filesystem::remove(path);
    std::filesystem::copy_file(picture, path);
    game.advance(kFrame);
    ASSERT_TRUE(layer.button().isVisible());
    // Cleared so that the list holds just what the two taps cause; the second misses the button
    // and must add nothing.
    game.host.requests.clear();
    game.tap(layer.button());
    game.tap(Vec2{20, 20});
    EXPECT_THAT(game.host.requests, testing::ElementsAre(OpenMoreApps));
}

TEST(MoreApps, TheTitleTheShopSelectionAndTheGridCarryTheButton) {
    Game game;
    const auto carries = [&game] {
        bool found = false;
        // Searches the whole scene tree, because the button may hang at a different depth in each
        // scene.
        game.scene().walk([&found](Node& node) { found = found || dynamic_cast<MoreAppBTNCommon*>(&node); });
        return found;
    };
    EXPECT_TRUE(carries());
    goTo(Route::ShopSelection);
    game.advance(1s);
    EXPECT_TRUE(carries());
    enterHub(game);
    EXPECT_TRUE(carries());
}

}  // namespace
}  // namespace parvola
