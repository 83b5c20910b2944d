/*
 * Checks what the shared services for pictures, fonts, property lists, sound and web addresses do
 * with bad input, and how long they keep textures. The broken files are written into a temporary
 * folder that the Stage takes as its resource folder, and the services are then used in the way a
 * scene would use them. The texture tests hold weak pointers, which show when a texture is freed
 * without keeping it alive.
 */
#include "engine/widgets/label.h"
#include "engine/widgets/particle_system.h"
#include "engine/widgets/skeleton.h"
#include "support/stage.h"

namespace parvola {
namespace {

using testing::ElementsAre;

void useEveryKind(Stage& stage) {
    Scene& scene = stage.scene();
    EXPECT_EQ(scene.add<Sprite>({}, "a.png").size(), Size());
    scene.add<Label>({}, "text", TextStyle{.font = "a.ttf", .box = {50, 50}});
    scene.add<ParticleSystem>({}, "a.plist");
    scene.add<Skeleton>({}, "a.json", "a.atlas").play("Walk", Skeleton::Repeat::Looping);
    EXPECT_EQ(audio().playEffect("a.mp3"), kNoEffect);
    audio().playMusic("a.mp3");
    stage.advance(1s);
}

TEST(BrokenResources, AreLoggedOnceByNameAndDoNoHarm) {
    const std::set<std::string> names{"a.png", "a.ttf", "Fallback.ttf", "a.plist", "a.json", "a.atlas", "a.mp3"};
    for (const char* content :
         {"", "\x89PNG rubbish", "<plist><dict><key>frames", R"({"bones": [{"name": "a", "parent": "a"}]})"}) {
        const TempFolder folder;
        // Empty content writes no files, so that round is about names that don't exist. The others
        // feed one and the same text to every reader, whatever the kind of file.
        if (*content) {
            for (const std::string& name : names) folder.write(name, content);
        }
        Stage stage{{.resourceFolder = folder.path()}};
        stage.expectBroken(names);
        testing::internal::CaptureStderr();
        useEveryKind(stage);
        // The second use asks for the same names again and must add nothing to the log.
        useEveryKind(stage);
        const std::string log = testing::internal::GetCapturedStderr();
        // One line for each of the seven names, though useEveryKind ran twice. The fallback font
        // is among them because the label turns to it when a.ttf fails.
        EXPECT_EQ(std::ranges::count(log, '\n'), names.size()) << log;
    }
}

TEST(BrokenResources, APropertyListNestedTooDeepAndAPictureTooLargeAreRefusedByName) {
    const TempFolder folder;
    // A reader that called itself once a level would need 300000 nested calls here, far more than
    // a usual stack holds.
    const int depth = 300000;
    std::string nested;
    for (int i = 0; i < depth; ++i) nested += "<array>";
    for (int i = 0; i < depth; ++i) nested += "</array>";
    folder.write("deep.plist", "<plist><dict><key>frames</key>" + nested + "</dict></plist>");
    folder.write("fine.plist",
                 "<plist><dict><key>a</key><array><dict><key>b</key><array><string>c</string>"
                 "</array></dict></array></dict></plist>");
    // Whole pictures, which would be read but for their size.
    ASSERT_TRUE(Image(1, 16385, kWhite).savePng(folder / "tall.png"));
    ASSERT_TRUE(Image(16385, 1, kWhite).savePng(folder / "wide.png"));

    Stage stage{{.resourceFolder = folder.path()}};
    stage.expectBroken({"deep.plist", "tall.png", "wide.png"});
    stage.scene().add<ParticleSystem>({}, "deep.plist");
    resources().loadSpriteFrames("deep.plist");
    // Refusing the deep list must not cost ordinary nesting, here an array in a dictionary in an
    // array.
    EXPECT_EQ(resources().propertyList("fine.plist")["a"].at(0)["b"].at(0).text(), "c");
    for (const char* picture : {"tall.png", "wide.png"}) {
        EXPECT_EQ(stage.scene().add<Sprite>({}, picture).size(), Size()) << picture;
    }
    stage.advance(1s);
}

TEST(Textures, DroppingThemSparesLiveSpritesAndLoadedFrames) {
    const Stage stage;
    resources().loadSpriteFrames("CommonForPopup1.plist");
    const Sprite live{"MS_Play.png"};
    // The Picture is a temporary, so after this line nothing in the test owns the texture.
    const std::weak_ptr unused = resources().picture("MS_title.png").texture;
    resources().dropUnusedTextures();

    EXPECT_TRUE(unused.expired());
    // The same pointer as the live sprite's, so the texture was kept and not read a second time.
    EXPECT_EQ(resources().picture("MS_Play.png").texture, live.picture().texture);
    EXPECT_FALSE(resources().picture("CWF_close-button.png").texture->makeImage().pixels.empty());
}

TEST(Textures, AFramesPageGoesWithItsLastPictureAndIsReadAgainWhenAskedFor) {
    const Stage stage;
    resources().loadSpriteFrames("CommonForPopup1.plist");
    auto shown = std::make_unique<Sprite>("CWF_close-button.png");
    const std::weak_ptr page = shown->picture().texture;
    resources().dropUnusedTextures();
    // The sprite on screen still holds the page, so the first drop must spare it.
    EXPECT_FALSE(page.expired());

    shown.reset();
    resources().dropUnusedTextures();
    EXPECT_TRUE(page.expired());
    // The frame is still known by name after its page has gone, so the property list needn't be
    // loaded again.
    const Picture again = resources().picture("CWF_close-button.png");
    ASSERT_TRUE(again.texture);
    EXPECT_FALSE(again.texture->makeImage().pixels.empty());
}

TEST(Textures, AreDroppedWithTheSceneThatUsedThem) {
    Stage stage;
    const std::weak_ptr title = stage.scene().add<Sprite>({}, "MS_title.png").picture().texture;
    director().replaceScene(std::make_shared<Scene>());
    // The test never calls dropUnusedTextures: one frame after the change of scene the old texture
    // must be gone by itself.
    stage.advance(kFrame);
    EXPECT_TRUE(title.expired());
}

TEST(Sound, AnEmptyNameIsHarmlessAndAPlayingTrackPlaysOn) {
    const Stage stage;
    EXPECT_EQ(audio().playEffect(""), kNoEffect);
    audio().playMusic("level screen music.mp3");
    audio().playMusic("level screen music.mp3");
    // The second request for the track already playing must not reach the speaker, or the music
    // would start over.
    EXPECT_THAT(stage.speaker.tracks, ElementsAre("level screen music.mp3"));
    EXPECT_NEAR(resources().soundLength("level screen music.mp3").count(), 64, 0.001);
}

TEST(WebAddresses, OnlyHttpsIsOpened) {
    Stage stage;
    for (const char* address :
         {"http://a.example", "file:///etc/passwd", "--help", "https://a.example --x", "https://a.example/p"}) {
        stage.platform.openWebAddress(address);
    }
    // Beginning with https isn't enough: the fourth address has a space and an option after it and
    // is refused as well.
    EXPECT_THAT(stage.platform.addresses, ElementsAre("https://a.example/p"));
}

}  // namespace
}  // namespace parvola
