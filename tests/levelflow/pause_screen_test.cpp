#include "levelflow/pause_screen.h"

#include "engine/services/audio.h"
#include "state/globals.h"
#include "support/game.h"
#include "support/stand_in_shop.h"

namespace parvola {
namespace {

using testing::Contains;
using testing::Not;

// These points are in the menu's own coordinates; tap() converts them, so they hold wherever the
// menu is placed in the window.
constexpr Vec2 kLevelButton{262, 421};
constexpr Vec2 kResume{507, 445};
constexpr Vec2 kMusic{250, 330};
constexpr Vec2 kSound{743, 330};
constexpr Vec2 kYes{415, 314};
constexpr Vec2 kNo{611, 314};

struct PauseMenu : testing::Test {
    Game game;
    StandInShop shop{game.scene(), 2};
    Handle<PauseScreen> menu;
    int resumed = 0;

    /// As the pause button does it.
    PauseMenu() {
        // The tree is paused before the menu joins it; in the opposite order the menu would be
        // stopped together with the level.
        shop.layer().pauseTree();
        menu = handleOf(shop.add<PauseScreen>(kPauseMenuTag, [this] {
            ++resumed;
            shop.layer().resumeTree();
        }));
        game.advance(1s);
    }

    /// A point on the menu, as the window has it.
    void tap(Vec2 onMenu) { game.tap(menu.lock()->toWindow()(onMenu)); }
    // Counts from the start of the fixture, so an entrance sound of the menu itself would be
    // included.
    int opened() const { return static_cast<int>(std::ranges::count(game.speaker.effects, "well come pop up in.mp3")); }
};

TEST_F(PauseMenu, ResumesTheLevelWhereItStoppedASecondLater) {
    const float stopped = shop.clockwork().position().x;
    tap(kResume);
    EXPECT_EQ(game.host.requests.back(), HostRequest::HideBanner);
    game.advance(500ms);
    tap(kMusic);
    // 900 ms after the press nothing has resumed and the music tap has had no effect; 200 ms later
    // the callback has run once and the menu is gone.
    game.advance(400ms);
    EXPECT_EQ(std::tuple(resumed, globals.music, shop.clockwork().position().x), std::tuple(0, 1, stopped));
    EXPECT_FALSE(menu.expired());

    game.advance(200ms);
    EXPECT_EQ(resumed, 1);
    EXPECT_TRUE(menu.expired());
    game.advance(1s);
    EXPECT_GT(shop.clockwork().position().x, stopped);
}

TEST_F(PauseMenu, AsksOnceBeforeLeavingAndAnswersAgainAfterNo) {
    // The question is not open yet, so a press where its Yes will be must do nothing.
    tap(kYes);
    game.advance(300ms);
    EXPECT_FALSE(director().isInTransition());

    tap(kLevelButton);
    game.advance(500ms);
    tap(kLevelButton);
    game.advance(500ms);
    EXPECT_EQ(opened(), 1);
    tap(kMusic);
    EXPECT_EQ(globals.music, 1);

    tap(kNo);
    // The menu is still deaf 400 ms after No and answers again at 500 ms.
    game.advance(400ms);
    tap(kMusic);
    EXPECT_EQ(globals.music, 1);
    game.advance(100ms);
    tap(kMusic);
    EXPECT_EQ(globals.music, 0);
    EXPECT_EQ(shop.touches(), 0);
}

TEST_F(PauseMenu, YesLeavesTheLevelAfterAnAd) {
    tap(kLevelButton);
    game.advance(1s);
    tap(kYes);
    game.advance(150ms);
    EXPECT_THAT(game.host.requests, Not(Contains(HostRequest::ShowInterstitial)));
    game.advance(100ms);
    EXPECT_THAT(game.host.requests, Contains(HostRequest::ShowInterstitial));
    EXPECT_TRUE(director().isInTransition());
    EXPECT_EQ(resumed, 0);
}

TEST_F(PauseMenu, SwitchesMusicAndSoundForTheRestOfTheRun) {
    struct Case {
        Vec2 at;
        // A reference, so that the flag read after a tap is the current one and not a copy made
        // when the list was built.
        int& flag;
        float (Audio::*volume)() const;
    };
    for (const auto& [at, flag, volume] :
         {Case{kMusic, globals.music, &Audio::musicVolume}, Case{kSound, globals.effects, &Audio::effectsVolume}}) {
        tap(at);
        EXPECT_EQ(std::pair(flag, (audio().*volume)()), std::pair(0, 0.0f));
        EXPECT_TRUE(game.showsText("OFF"));
        game.advance(700ms);
        tap(at);
        EXPECT_EQ(std::pair(flag, (audio().*volume)()), std::pair(1, 1.0f));
        game.advance(700ms);
    }
    EXPECT_FALSE(game.shows("Settings_PanelOff.png"));
}

TEST_F(PauseMenu, IgnoresTheBackKeyAndEverythingUnderTheSettings) {
    game.key(kBackKey);
    EXPECT_THAT(game.host.requests, Not(Contains(HostRequest::Leave)));

    // A bare node with tag 100 counts as the open settings. It handles no touches itself, so it is
    // the menu that must refuse them.
    menu.lock()->add<Node>({.tag = 100});
    tap(kMusic);
    tap(kResume);
    // Longer than the 1.1 s within which a working press of Resume calls back.
    game.advance(1.5s);
    EXPECT_EQ(std::pair(globals.music, resumed), std::pair(1, 0));
}

}  // namespace
}  // namespace parvola
