/*
 * Runs the `parvola_resources` tool on small asset folders and checks what it reports, what it
 * writes and how the engine reads the results. The fixture provides a stylesheet and a shape that
 * sheets can share; each picture test writes sheets from `picture` and `writeSheet`, then calls
 * `build`, which checks the exit status and returns the output. Builds within one test use the
 * same folders, so a later one shows what the tool keeps, remakes or deletes.
 */
#include <fmt/core.h>

#include "support/process.h"
#include "support/stage.h"

namespace parvola {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

struct ResourceBuild : testing::Test {
    TempFolder folder;

    ResourceBuild() {
        folder.write("assets/pictures/shared.css", ".red { fill: #f00 }");
        // At 99 by 99 the block is larger than a picture of 30 by 20, so it fills one to its
        // edges.
        folder.write("assets/pictures/shared.svg",
                     R"(<svg><defs><rect id="block" width="99" height="99"/></defs></svg>)");
    }

    static std::string picture(const std::string& name,
                               const std::string& content = R"(<use href="shared.svg#block" class="red"/>)") {
        return fmt::format(R"(<svg data-name="{}" x="50" y="20" width="30" height="20">{}</svg>)", name, content);
    }
    void writeSheet(const std::string& name, const std::string& pictures) const {
        folder.write(
            "assets/pictures/" + name,
            R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="100"><style>@import url(shared.css);</style>)" +
                pictures + "</svg>");
    }
    std::string build(int expectedStatus = 0) const {
        Process tool{{buildFolder() / "parvola_resources", folder / "assets", folder / "out"}};
        EXPECT_EQ(tool.waitForExit(), expectedStatus) << tool.output();
        return tool.output();
    }
};

TEST_F(ResourceBuild, RemakesOnlyWhatChangedAndDeletesWhatIsGone) {
    // The space and brackets must survive into the file's name, by which it is loaded below.
    writeSheet("a.svg", picture("a (1).png"));
    writeSheet("b.svg", picture("b.png"));
    EXPECT_THAT(build(), HasSubstr("made 2 of 2"));
    // With nothing changed, the tool prints nothing.
    EXPECT_EQ(build(), "");

    writeSheet("b.svg", picture("c.png"));
    EXPECT_THAT(build(), HasSubstr("made 1 of 2"));
    // No sheet defines `b.png` any longer, so its old output must go.
    EXPECT_FALSE(fs::exists(folder / "out/b.png"));

    // Neither sheet is touched here, only the stylesheet that both import, and that must be enough
    // to remake both.
    folder.write("assets/pictures/shared.css", ".red { fill: #00f }");
    EXPECT_THAT(build(), HasSubstr("made 2 of 2"));
    // A file that cannot be loaded becomes a 1 by 1 image, so the size check fails instead of the
    // test crashing.
    const Image made = Image::load(folder / "out/a (1).png").value_or(Image{1, 1});
    // Two pixels to each unit: 30 by 20 becomes 60 by 40.
    EXPECT_EQ(Size(made.width, made.height), Size(60, 40));
    EXPECT_EQ(made.at(0, 0), (Color{0, 0, 255}));
}

TEST_F(ResourceBuild, FramesOfSeveralSheetsReachTheGameThroughOneList) {
    const auto block = [](const char* color) {
        return fmt::format(R"(<rect width="30" height="20" fill="{}"/>)", color);
    };
    // Both sheets name `all.plist`, so loading that one list must bring in the frames of both.
    writeSheet("a.svg", R"(<g data-frames="all.plist">)" + picture("r.png") + picture("g.png", block("#0f0")) + "</g>");
    writeSheet("b.svg", R"(<g data-frames="all.plist">)" + picture("b.png", block("#00f")) + "</g>");
    build();

    Stage stage{{.draws = true, .resourceFolder = folder / "out"}};
    resources().loadSpriteFrames("all.plist");
    for (const auto& [name, color] :
         {std::pair{"r.png", Color{255, 0, 0}}, {"g.png", {0, 255, 0}}, {"b.png", {0, 0, 255}}}) {
        EXPECT_EQ(stage.scene().add<Sprite>({.at = kWindowCenter}, name).size(), Size(30, 20));
        // Each sprite covers the one before at the same place. The sample lies 12 right and 8 down
        // from the centre of a 30 by 20 frame, 3 and 2 units inside its corner, so a frame cut
        // short or shifted would show.
        EXPECT_EQ(pixelAt(stage.draw(), kWindowCenter + Vec2{12, -8}), color);
    }
}

TEST_F(ResourceBuild, APictureOfOneColourIsKnownWithoutDecodingAndDecodesAlike) {
    writeSheet("a.svg", picture("red.png") +
                            picture("dim.png", R"(<rect width="30" height="20" fill="#204060" fill-opacity="0.6"/>)") +
                            picture("two.png", R"(<rect width="15" height="20" fill="#0f0"/>)"));
    build();

    Stage stage{{.draws = true, .resourceFolder = folder / "out"}};
    // An opacity of 0.6 gives an alpha of 0.6 * 255 = 153.
    for (const auto& [name, alpha] : {std::pair{"red.png", 255}, {"dim.png", 153}}) {
        SCOPED_TRACE(name);
        const Picture known = resources().picture(name);
        EXPECT_EQ(known.size(), Size(30, 20));
        const Image decoded = Image::load(folder / "out" / name).value_or(Image{1, 1});
        EXPECT_EQ(Size(decoded.width, decoded.height), Size(60, 40));
        EXPECT_EQ(std::ranges::count(decoded.pixels, decoded.at(0, 0)), 60 * 40);
        // The colour known for the texture must equal the file's decoded pixels, all 2400 of which
        // were just found alike.
        EXPECT_EQ(known.texture->onlyColor, decoded.at(0, 0));
        EXPECT_EQ(decoded.at(0, 0).a, alpha);
    }
    // Only the left half is green and the rest is clear, so there is no single colour to know.
    EXPECT_EQ(resources().picture("two.png").texture->onlyColor, std::nullopt);
    // The centre is black before any sprite is added, so the red found below must come from the
    // sprite.
    EXPECT_EQ(pixelAt(stage.draw(), kWindowCenter), kBlack);
    stage.scene().add<Sprite>({.at = kWindowCenter}, "red.png");
    stage.scene().add<Sprite>({.at = kWindowCenter + Vec2{100, 0}, .scale = 0.2f}, "two.png");
    const Image drawn = stage.draw();
    EXPECT_EQ(pixelAt(drawn, kWindowCenter), (Color{255, 0, 0}));
    // At scale 0.2 the picture is 6 units wide, from 97 to 103, and its green half ends at 100;
    // 98.5 is the middle of that half.
    EXPECT_EQ(pixelAt(drawn, kWindowCenter + Vec2{98.5, 0}), (Color{0, 255, 0}));
}

TEST_F(ResourceBuild, FailsByNameAndAgainUntilMended) {
    // This sheet stays valid throughout and owns `a.png`, which the first two cases define again,
    // once as a picture and once as a frame of a list.
    writeSheet("a.svg", picture("a.png"));
    for (const auto& [pictures, complaint] :
         {std::pair{picture("a.png"), "\"a.png\" is defined twice"},
          {"<g data-frames='l.plist'>" + picture("a.png") + "</g>", "\"a.png\" is defined twice"},
          {picture("b.png", "<g/>"), "\"b.png\" is blank"},
          {picture("b.png", "<use href='#blok'/>"), "\"#blok\" is neither"}}) {
        writeSheet("b.svg", pictures);
        EXPECT_THAT(build(1), HasSubstr(complaint));
        // The second run changes nothing, and must fail again: a failed build may not be taken for
        // finished work.
        EXPECT_THAT(build(1), HasSubstr(complaint));
    }
}

TEST_F(ResourceBuild, SoundsAreLevelledAlikeAndALoopJoinsWithoutAClick) {
    // The two tones differ only in volume. The hum makes 110.3 cycles in a second, so a plain cut
    // there would end 0.3 of a cycle in, far from where it began.
    folder.write("assets/sounds/a.txt",
                 "soft.mp3 | synth 0.5 sine C5 vol 0.01\n"
                 "loud.mp3 | synth 0.5 sine C5\n"
                 "hum.mp3 | synth 1.1 sine 110.3 | loop\n");
    build();
    const auto decode = [&](const std::string& name) {
        // `-t` leaves out the WAV header, so the file holds bare 16-bit samples, two bytes each.
        Process{{"lame", "--quiet", "--decode", "-t", folder / ("out/" + name), folder / "raw"}}.waitForExit();
        const std::string bytes = folder.read("raw");
        std::vector<std::int16_t> samples(bytes.size() / 2);
        bytes.copy(reinterpret_cast<char*>(samples.data()), samples.size() * 2);
        return samples;
    };
    // Peaks are compared on the 16-bit scale, where 100 is about 0.3 percent of the full range.
    EXPECT_NEAR(std::ranges::max(decode("soft.mp3")), std::ranges::max(decode("loud.mp3")), 100);

    const auto hum = decode("hum.mp3");
    // The source lasts 1.1 s, but the loop must come out as 44100 samples, the one second that
    // `soundLength` reports.
    ASSERT_EQ(hum.size(), 44100);
    // On repeat the first sample follows the last, so a large step between them would be heard as
    // a click.
    EXPECT_NEAR(hum.back(), hum.front(), 200);
    EXPECT_EQ(Resources{folder / "out"}.soundLength("hum.mp3"), 1s);
}

}  // namespace
}  // namespace parvola
