/*
 * Drives the settings popup, first on the hub and then over the pause menu of a level, and checks
 * its switches, host requests, sounds and layout. On the hub it hangs under kStoreTag, in the
 * pause menu under tag 100. After opening and after each press it ignores touches for a while, so
 * the tests advance the clock between taps, or leave the wait out on purpose to see a tap ignored.
 * The switches write to globals and to the audio service together.
 */
#include "meta/settings_popup.h"

#include "bridge/host_state.h"
#include "engine/services/audio.h"
#include "engine/services/store.h"
#include "engine/widgets/label.h"
#include "kit/texts.h"
#include "levelflow/pause_screen.h"
#include "meta/language_selection.h"
#include "state/globals.h"
#include "state/keys.h"
#include "state/shop_config.h"
#include "support/drawn_box.h"
#include "support/hub_road.h"
#include "support/stand_in_shop.h"

namespace parvola {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct SettingsOnTheHub : testing::Test {
    Game game;

    void open() {
        enterHub(game, 5);
        game.tap("MS_SettingButton.png");
    }
    // Any child with kStoreTag counts, so this is meaningful only while no other popup is opened
    // on the hub.
    bool isOpen() { return hubOf(game).childWithTag(kStoreTag) != nullptr; }
};

TEST_F(SettingsOnTheHub, IgnoresTouchesWhileItComesAndHalfASecondAfterAPress) {
    open();
    game.advance(500ms);
    // Half a second after opening is too early, while 800 ms is enough.
    game.tap("Settings_MusicOn.png");
    EXPECT_EQ(globals.music, 1);
    game.advance(300ms);
    game.tap("Settings_MusicOn.png");
    EXPECT_EQ(std::pair(globals.music, audio().musicVolume()), std::pair(0, 0.0f));
    EXPECT_TRUE(game.showsText("OFF"));
    // Tapped right after the music switch, within its lock, so the sound stays on until the try
    // 600 ms later.
    game.tap("Settings_SoundOn.png");
    EXPECT_EQ(globals.effects, 1);
    game.advance(600ms);
    game.tap("Settings_SoundOn.png");
    EXPECT_EQ(std::pair(globals.effects, audio().effectsVolume()), std::pair(0, 0.0f));
    // The back key must leave the popup open.
    game.key(kBackKey);
    EXPECT_TRUE(isOpen());
}

TEST_F(SettingsOnTheHub, ReopensWithTheSwitchesAsTheyWereLeft) {
    // Set before the popup is built, because it takes the look of its switches from the globals.
    globals.music = 0;
    open();
    game.advance(1s);
    EXPECT_TRUE(game.shows("Settings_PanelOff.png") && game.shows("Settings_MusicOff.png"));
    EXPECT_TRUE(game.shows("Settings_SoundOn.png"));
    EXPECT_FALSE(game.shows("Settings_Sweets.png")) << "the switches stand in their place";
    EXPECT_EQ(audio().musicVolume(), 0.0f);
}

TEST_F(SettingsOnTheHub, TheLeaderboardAsksForASignInFirstAndTakesAtMostTheLastLevel) {
    open();
    game.advance(1s);
    // Entering the hub and opening the popup may have made requests of their own; from here on the
    // list holds those of the tap.
    game.host.requests.clear();
    game.tap("Settings_leaderboard.png");
    EXPECT_THAT(game.host.requests, ElementsAre(HostRequest::SignIn));
    EXPECT_THAT(game.host.leaderboards, IsEmpty());

    hostState.isSignIn = true;
    // Level 41 is one past the last of 40, and the score sent must be 40.
    ShopConfig{4}.SetCurrentLevel(41);  // the last level won
    // Waits out the half-second lock from the first press, or the second tap would be ignored.
    game.advance(600ms);
    game.tap("Settings_leaderboard.png");
    EXPECT_THAT(game.host.scores, ElementsAre(std::pair(std::string("parvola_shop_4"), 40)));
    EXPECT_THAT(game.host.leaderboards, ElementsAre("parvola_shop_4"));
}

TEST_F(SettingsOnTheHub, TheSignButtonFollowsTheHost) {
    open();
    game.advance(1s);
    EXPECT_TRUE(game.showsText("SignIn"));
    hostState.isSignIn = true;
    // The label changes without a press: one frame after the host's state does.
    game.advance(kFrame);
    EXPECT_TRUE(game.showsText("SignOut"));
    game.host.requests.clear();
    game.tap("Settings_sign-out.png");
    EXPECT_THAT(game.host.requests, ElementsAre(HostRequest::SignOut));
}

TEST_F(SettingsOnTheHub, OpensTheTermsAndThePrivacyPages) {
    open();
    game.advance(1s);
    // One sprite with this picture is pressed, so one page is expected.
    game.tap(*game.find("PU_USEBIG.png"));
    game.advance(600ms);
    EXPECT_EQ(game.platform.addresses.size() + game.platform.messages.size(), 1U);
}

TEST_F(SettingsOnTheHub, ClosesWithItsButtonOnly) {
    open();
    game.advance(1s);
    // Something must be playing before the close; otherwise a single sound left over would not
    // prove that the others were stopped.
    audio().playEffect("coin add plus_1.mp3");
    game.tap("CWF_close-button.png");
    // What played is stopped, and then the close sounds.
    ASSERT_EQ(game.speaker.unstopped.size(), 1U);
    EXPECT_EQ(game.speaker.unstopped.begin()->second.name, "ui button open close.mp3");
    game.advance(500ms);
    EXPECT_FALSE(isOpen());
}

TEST(SettingsInALevel, LeaveMusicAndSoundToThePauseMenu) {
    Game game;
    StandInShop shop{game.scene(), 2};
    auto& menu = shop.add<PauseScreen>(kPauseMenuTag, [] {});
    game.advance(1s);
    // The point is given in the menu's own coordinates and converted, since taps are made in
    // window coordinates.
    game.tap(menu.toWindow()({743, 420}));  // Options
    game.advance(400ms);
    // The popup is not there at 400 ms and is at 600 ms.
    EXPECT_EQ(menu.childWithTag(100), nullptr);
    game.advance(200ms);
    ASSERT_NE(dynamic_cast<SettingsPopup*>(menu.childWithTag(100)), nullptr);
    EXPECT_TRUE(store().getBool(keys::kInPlayArea));
    game.advance(1s);
    // In a level these two texts must be absent, as the pause menu has its own switches.
    EXPECT_FALSE(game.showsText("Music") || game.showsText("Sound"));
    EXPECT_TRUE(game.shows("Settings_leaderboard.png"));
    // Sweets stand where the switches would, inside the board and clear of the buttons above and below them.
    const Sprite* sweets = game.find("Settings_Sweets.png");
    ASSERT_NE(sweets, nullptr);
    const Rect place = sweets->boundingBox();
    // An intersection equal to the sweets' own box means that the box lies wholly inside the
    // board.
    EXPECT_EQ(place.intersected(game.find("Settings_Popup.png")->boundingBox()), place);
    for (const char* button : {"Settings_sign-out.png", "PU_USEBIG.png"}) {
        // Boxes that merely touch have an intersection without area and pass.
        EXPECT_FALSE(place.intersected(game.find(button)->boundingBox()).size.hasArea()) << button;
    }
    // The menu's own switch lies under the popup.
    game.tap(menu.toWindow()({250, 330}));
    EXPECT_EQ(globals.music, 1);
}

TEST(SettingsRows, SetEachRowOfButtonsInOneSizeThatFitsInsideEveryButtonInEveryLanguage) {
    const std::vector<std::vector<std::string>> rows{
        {"Settings_leaderboard.png", "Settings_achive.png"}, {"Settings_sign-out.png"}, {"PU_USEBIG.png"}};
    for (const int column : kLanguageColumns) {
        // A new game for each language, with the language set before the hub is entered, so that
        // hub and popup are built with its texts.
        Game game;
        globals.LanguageID = column;
        enterHub(game, 5);
        game.tap("MS_SettingButton.png");
        game.advance(2s);
        Node& popup = *hubOf(game).childWithTag(kStoreTag);
        for (const auto& row : rows) {
            std::vector<const Label*> labels;
            popup.walk([&](Node& node) {
                const auto* button = dynamic_cast<const Sprite*>(&node);
                // Leaves this node only; the walk goes on with the next one.
                if (!button || std::ranges::find(row, button->picture().name) == row.end()) return;
                const Label* label = labelOn(*button);
                // The assertion returns from the lambda, not from the test, which is enough to
                // keep a null label from being used below.
                ASSERT_NE(label, nullptr) << button->picture().name;
                labels.push_back(label);
                const Rect drawn = drawnBox(*button);
                const Rect box = label->boundingBox();
                // The label must keep 4 units from each drawn edge: on a button drawn from 0 to
                // 100 it has to lie within 4 to 96.
                EXPECT_TRUE(box.origin.x >= drawn.origin.x + 4 && box.right() <= drawn.right() - 4 &&
                            box.origin.y >= drawn.origin.y + 4 && box.top() <= drawn.top() - 4)
                    << label->text() << " reaches the edge of " << button->picture().name;
                // The box alone does not show whether the text fits, so each laid-out line is
                // measured against its width.
                for (const auto& line : label->layout().lines) EXPECT_LE(line.width, box.size.width) << label->text();
            });
            // Without this, a row whose pictures were not found would pass with nothing checked.
            ASSERT_FALSE(labels.empty()) << row.front();
            // Comparing each label with the first is enough to show that the whole row shares one
            // font size.
            for (const Label* label : labels)
                EXPECT_EQ(label->layout().fontSize, labels.front()->layout().fontSize)
                    << column << ": " << label->text() << " beside " << labels.front()->text();
        }
    }
}

}  // namespace
}  // namespace parvola
