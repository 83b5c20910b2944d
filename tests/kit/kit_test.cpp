/*
 * Tests the shared helpers for translated text, sounds, effects, hit tests and timed actions on a
 * bare stage, without any screen of the game. Time moves only when a test advances the stage, so
 * effects can be checked on the exact frame where they should end. Sounds go to a recording
 * speaker that lists what was played and what has not been stopped.
 */
#include "kit/effects.h"
#include "kit/factories.h"
#include "kit/sounds.h"
#include "kit/texts.h"
#include "kit/timed_actions.h"
#include "state/globals.h"
#include "support/stage.h"

namespace parvola {
namespace {

using testing::ElementsAre;

TEST(TextLookup, GivesTheColumnOfTheLanguageAndItsFont) {
    const Stage stage;
    for (const auto& [language, text, font] :
         {std::tuple{13, "Tips", "comicbd_0.ttf"}, {54, "Gorjeta", kSystemFont}, {29, "Чаевые", kSystemFont}}) {
        globals.LanguageID = language;
        const Label& label = addTranslatedLabel(stage.scene(), {}, "Tips", {.font = "comicbd_0.ttf"});
        EXPECT_EQ(label.text(), text);
        EXPECT_EQ(label.style().font, font);
        EXPECT_EQ(MultiLanguage("not in the table"), "not in the table");
    }
}

TEST(TextLookup, ReturnsTheKeyForAShortOrMalformedEntryAndParsesOnce) {
    const TempFolder folder;
    // With language 1 the second string is wanted. The entries fail in turn by having one string,
    // a number, no array and no value at all, and each must give back its key.
    folder.write("Multilanguage.plist", R"(<plist><dict>
        <key>sound</key><array><string> </string><string>gut</string></array>
        <key>short</key><array><string>kurz</string></array>
        <key>number</key><array><string/><integer>3</integer></array>
        <key>no array</key><string>nein</string>
        <key>no value</key></dict></plist>)");
    const Stage stage{{.resourceFolder = folder.path()}};
    globals.LanguageID = 1;
    for (const char* key : {"short", "number", "no array", "no value"}) EXPECT_EQ(MultiLanguage(key), key);
    // The file is emptied after the first lookup, so a right answer now can only come from the
    // table kept in memory.
    folder.write("Multilanguage.plist", "");
    EXPECT_EQ(MultiLanguage("sound"), "gut");
}

TEST(Sounds, PlaySFXReturnsTheHostsLengthAndStopsThePreviousOnlyWhenAsked) {
    const Stage stage;
    EXPECT_EQ(PlaySFX("ui tap.mp3", false, 500ms), resources().soundLength("ui tap.mp3") + 500ms);
    PlaySFX("wrong tap.mp3");
    PlaySFX("button_1.mp3", true);
    Texts sounding;
    for (const auto& [id, effect] : stage.speaker.unstopped) sounding.push_back(effect.name);
    // The third call stops the sound just before it and leaves the older one playing.
    EXPECT_THAT(sounding, ElementsAre("ui tap.mp3", "button_1.mp3"));
}

TEST(Sounds, EverySharedOneShipsWithTheGame) {
    const Stage stage;
    for (const auto play :
         {TapSound, TapButtonSound, ButtonSound, UIBtnTapSound, Sound_TapSound, Sound_CoinAdd, Sound_CoinGo,
          Sound_ExtraCoinAdd, Sound_StarFill, Sound_StarGoInPanel, PopupOpenSFX, PopupCloseSFX}) {
        play();
    }
    // Twelve functions and twelve different names: two that shared a file would make the set
    // smaller.
    EXPECT_EQ(std::set(stage.speaker.effects.begin(), stage.speaker.effects.end()).size(), 12);
}

struct Kit : testing::Test {
    Stage stage;
    // The stage must be declared first, since this initializer already adds to its scene.
    Sprite& sprite = createSprite(stage.scene(), "CommonPanel_ItemNoSpace.png", {100, 100});  // 76 x 76
};

TEST_F(Kit, PulsesKeepTheirNodeBusyAndEndOnItsBase) {
    sprite.setScale(0.8f);
    // The second argument is the scale to end on, so the sprite finishes at 2 and not at the 0.8
    // it had.
    TapEffect(sprite, 2);
    stage.advance(300ms - kFrame);
    EXPECT_TRUE(sprite.isBusy());
    stage.advance(kFrame);
    EXPECT_EQ(sprite.scales(), Scale(2));

    // A mirrored sprite must stay mirrored, and two effects at once must still end on its own
    // scale and colour.
    sprite.setScale({-0.4f, 0.4f});
    ItemEffect1(sprite);
    TapEffectWrong(sprite);
    stage.advance(200ms);
    EXPECT_EQ(sprite.color(), kGrey);
    stage.advance(200ms);
    EXPECT_EQ(sprite.scales(), Scale(-0.4f, 0.4f));
    EXPECT_EQ(sprite.color(), kWhite);

    sprite.setScale(0.8f);
    ScaleInOutEffect(sprite);
    // This pulse does not end by itself; the node stays busy until the action is stopped by its
    // tag.
    stage.advance(10.5s);
    EXPECT_FLOAT_EQ(sprite.scale(), 0.9f);
    sprite.stopActions(kPulseActionTag);
    EXPECT_FALSE(sprite.isBusy());
}

TEST_F(Kit, MarkersAndSparklesLieOnTheirNodeAndGoByThemselves) {
    for (const bool onParent : {true, false}) {
        noSpaceShow(sprite, onParent, 0);
        const Sprite& marker = *stage.find("CommonPanel_ItemNoSpace2.png");
        EXPECT_EQ(marker.windowPosition(), Vec2(100, 100));
        // On the parent the marker is a sibling of the sprite, otherwise its child; the place in
        // the window is the same.
        EXPECT_EQ(marker.parent() == &sprite, !onParent);
        stage.advance(200ms);
        EXPECT_FALSE(stage.shows("CommonPanel_ItemNoSpace2.png"));
    }
    PlayParticleToolComplete(sprite, {}, false);
    PlayParticleToolComplete(sprite, {}, true);
    stage.advance(2s);
    EXPECT_TRUE(sprite.children().empty());
    EXPECT_THAT(stage.speaker.effects, ElementsAre("wrong tap.mp3", "wrong tap.mp3", "PARTICLE 1.mp3"));
}

TEST_F(Kit, ALabelHangsLowOnItsPositionAndKeepsItsFontWhenBoxed) {
    const Label& label = createLabel(sprite, "10", "upcjb.ttf", {50, 100}, 20, 0).restyle({.box = {80, 50}});
    // The 80 wide box is centred on x 50 and so starts at 10. Its vertical centre is 65 + 25 = 90,
    // ten below the position given.
    EXPECT_EQ(label.boundingBox(), (Rect{{10, 65}, {80, 50}}));
    EXPECT_EQ(std::pair(label.layout().face, label.layout().fontSize), std::pair(std::string{"upcjb.ttf"}, 20.0f));
}

TEST_F(Kit, TheHitTestIgnoresTheScaleOfADeeperNode) {
    sprite.setScale(2);
    EXPECT_TRUE(isObjectIntersect({170, 100}, &sprite, stage.scene()));
    stage.scene().add<Node>({.at = {500, 0}}).adopt(sprite.shared_from_this());
    // Scaled by 2 the sprite reaches 76 to each side, so 170 was a hit. Below another node its
    // centre is at 600 and only the unscaled 38 count: 670 misses, and 638 is the edge, which
    // still hits.
    EXPECT_FALSE(isObjectIntersect({670, 100}, &sprite, stage.scene()));
    EXPECT_TRUE(isObjectIntersect({638, 100}, &sprite, stage.scene()));
    EXPECT_FALSE(isObjectIntersect({}, nullptr, stage.scene()));
}

TEST_F(Kit, ChangesInASequenceComeInTheirOrderAndInTheFrameThatReachesThem) {
    // Changes without a delay take no frame of their own, so all of them land together after 1 s
    // and the last picture wins.
    sprite.run(FxImageChange("MS_title.png", 1s), FxImageChange("MS_Play.png"), FxZorderLocal(-1), FxTagChange(7));
    stage.advance(1s - kFrame);
    EXPECT_TRUE(stage.shows("CommonPanel_ItemNoSpace.png"));
    stage.advance(kFrame);
    EXPECT_EQ(std::tuple(sprite.picture().name, sprite.z(), sprite.tag()), std::tuple("MS_Play.png", -1, 7));
    stage.advance(1s);
    EXPECT_TRUE(stage.shows("MS_Play.png"));
}

TEST_F(Kit, AnImageChangeThatHasBegunOutlivesItsSequence) {
    sprite.runTagged(1, FxImageChange("MS_Play.png", 1s));
    stage.advance(500ms);
    // Stopped halfway, yet the picture still changes at 1 s: stopping the sequence does not call
    // off a change that has begun.
    sprite.stopActions(1);
    stage.advance(600ms);
    EXPECT_TRUE(stage.shows("MS_Play.png"));
}

TEST_F(Kit, ATimedSoundIsCutAtItsEndAndALoopNeverOutlivesItsNode) {
    sprite.run(wait(1s), FxSoundAction("ui tap.mp3", 2s), FxSoundAction("wrong tap.mp3", 9s, true));
    stage.advance(900ms);
    EXPECT_TRUE(stage.speaker.effects.empty());
    // Reaches 3 s in all: 1 s of waiting and 2 s of the first sound, which is cut just as the loop
    // begins. Removing the node must then silence the loop.
    stage.advance(2.1s);
    ASSERT_EQ(stage.speaker.unstopped.size(), 1);
    EXPECT_TRUE(stage.speaker.unstopped.begin()->second.loops);
    sprite.removeFromParent();
    EXPECT_TRUE(stage.speaker.unstopped.empty());
}

}  // namespace
}  // namespace parvola
