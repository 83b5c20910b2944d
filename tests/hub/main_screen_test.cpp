/*
 * Checks the title: what it reports to the host, how the back key and Play leave it, and how the
 * logo and the privacy link answer taps. The tests read the host's lists of requests and screens,
 * often clearing them first so that a comparison covers one step only.
 */
#include "bridge/natives.h"
#include "kit/routes.h"
#include "support/game.h"

namespace parvola {
namespace {

using testing::ElementsAre;
using enum HostRequest;

TEST(Title, TellsTheHostAboutItselfAndTakesTheBackKeyAfterASecond) {
    Game game{{.staysOnSplash = true}};
    game.host.requests.clear();
    // Nothing in the test turns input on again, yet the back key works further down, so the title
    // must do it. The key pressed after this first second adds no Leave to the requests.
    input().setEnabled(false);
    game.advance(1s);
    game.key(kBackKey);
    // The achievements popup that the loading keeps announces itself too, though nothing shows it.
    EXPECT_THAT(game.host.screens,
                ElementsAre("pellumar : AchievementPopup", "Orbelin : MainScreen", "Wendrithe : MoreAppBTNCommon"));
    EXPECT_THAT(game.host.requests, ElementsAre(PromotionOff, HideMoreButton, ShowBanner, PromotionOff, HideMoreButton,
                                                PromotionOff, HideMoreButton));

    game.host.requests.clear();
    game.advance(1s);
    // Another key adds nothing: the exact list below holds only what the back key causes.
    game.key(kBackKey + 1);
    game.key(kBackKey);
    EXPECT_THAT(game.host.requests, ElementsAre(PromotionOn, Leave));
}

TEST(Title, PlayLeavesOnceWithAShortFadeBehindAnInterstitial) {
    for (const auto& [withAd, fade] : {std::pair{false, 500ms}, {true, 100ms}}) {
        Game game;
        // A bare sprite takes the place of the shop selection, so its picture shows when the
        // change of scene has begun.
        setRoute(Route::ShopSelection, [] { return sceneOf<Sprite>("Splash.png"); });
        natives::isshowFullAdAtLevelScreenFromService(withAd);
        // The place is kept because the button is gone by the second tap. That tap must add no
        // sounds, and the back key must not leave the game.
        const Vec2 play = game.find("MS_Play.png")->windowPosition();
        game.tap(play);
        game.advance(1.2s);
        game.tap(play);
        game.key(kBackKey);
        EXPECT_FALSE(game.shows("MS_Play.png"));
        EXPECT_THAT(game.speaker.effects,
                    ElementsAre("Other button.mp3", "button_1.mp3", "play button tap_sparkle.mp3"));
        EXPECT_THAT(game.host.requests, testing::Not(testing::Contains(Leave)));

        game.host.requests.clear();
        game.advance(250ms - 3 * kFrame);
        EXPECT_TRUE(game.shows("Splash.png"));
        // A vector of one request with the ad and of none without it.
        EXPECT_EQ(game.host.requests, std::vector(withAd ? 1 : 0, ShowInterstitial));
        // One frame short of the fade the transition still runs, and a frame later it is over,
        // which pins its length to the frame.
        game.advance(fade - kFrame);
        EXPECT_TRUE(director().isInTransition());
        game.advance(kFrame);
        EXPECT_FALSE(director().isInTransition());
    }
}

TEST(Title, TheLogoIgnoresTapsWhileItBounces) {
    Game game;
    const Sprite& logo = *game.find("MS_title.png");
    game.tap(logo);
    game.advance(600ms);
    // Falls 600 ms into the bounce. Had it started the bounce anew, the logo would still be busy
    // 500 ms later.
    game.tap(logo);
    game.advance(500ms);
    EXPECT_FALSE(logo.isBusy());
    EXPECT_EQ(logo.scale(), 1);
}

TEST(Title, ThePrivacyLinkOpensItsPageOrSaysThatThereIsNone) {
    Game game;
    game.tap(Vec2{118, 720});
    // Either a page is opened or a message is shown, never both and never neither, so the sum
    // holds whichever applies.
    EXPECT_EQ(game.platform.messages.size() + game.platform.addresses.size(), 1);
    EXPECT_TRUE(game.showsText("Privacy Policy"));
}

}  // namespace
}  // namespace parvola
