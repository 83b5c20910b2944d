#include <gmock/gmock.h>

#include <chrono>
#include <csignal>
#include <thread>

#include "support/process.h"

namespace parvola {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using namespace std::chrono_literals;

const std::string kProgram = buildFolder() / "parvola";
constexpr auto kTitleShown = "Orbelin : MainScreen";

void expectRefusal(Process&& program, const std::string& advice) {
    EXPECT_GT(program.waitForExit(), 0);
    EXPECT_THAT(program.output(), HasSubstr(advice));
    EXPECT_EQ(std::ranges::count(program.output(), '\n'), 1) << program.output();
}

TEST(Program, RefusesInOneLineThatSaysWhatToDo) {
    const TempFolder folder;
    expectRefusal(Process{{kProgram, "--cheat"}}, "--help");
    expectRefusal(Process{{kProgram, "--data-dir", folder.path()}}, "graphical desktop");

    // A build without its resources, beside the build's own cache.
    fs::copy(kProgram, folder / "parvola");
    folder.write("CMakeCache.txt", "");
    expectRefusal(Process{{folder / "parvola", "--data-dir", folder.path()}, {"SDL_VIDEODRIVER=offscreen"}},
                  "build them with ./dev build");

    Process first = startParvola(folder.path());
    ASSERT_TRUE(first.waitForOutput("first frame shown"));
    expectRefusal(startParvola(folder.path()), "another copy");
}

TEST(Program, AnswersHelpAndVersionWithoutADisplay) {
    for (const auto& [option, answer] : {std::pair{"--help", "--data-dir"}, {"--version", "Parvola "}}) {
        Process program{{kProgram, option}};
        EXPECT_EQ(program.waitForExit(), 0);
        EXPECT_THAT(program.output(), HasSubstr(answer));
    }
}

TEST(Program, SavesInTheUsersDataFolderSaysNothingAndExitsCleanlyOnASignal) {
    for (const int signal : {SIGINT, SIGTERM}) {
        const TempFolder home;
        Process program{{kProgram}, {"SDL_VIDEODRIVER=offscreen", "XDG_DATA_HOME=" + home.path().string()}};
        ASSERT_TRUE(program.waitUntil([&] { return fs::exists(home / "parvola/save.db"); })) << program.output();
        program.signal(signal);
        EXPECT_EQ(program.waitForExit(), 0);
        EXPECT_THAT(program.output(), testing::Not(HasSubstr("parvola:")));
        EXPECT_EQ(runSql(home / "parvola/save.db", "SELECT value FROM kv WHERE key = 'GameCoin'"), "1000\n");
    }
}

// The box of a message about a 4 KB path is laid out within a frame, so that the frame ends and the signal is heard.
// Leaving takes a tenth of a second on a quiet machine and over a second on a loaded one, the box none of it; the box
// once held the frame for 15 s. What the layout costs is held exactly by the labels' own test.
TEST(Program, ASignalEndsItWithinAFrameWhileAMessageAboutALongPathShows) {
    const TempFolder data;
    fs::path deep = data.path();
    while (deep.string().size() < 3900) deep /= "a-folder-with-a-long-name";
    Process program = startParvola(deep);
    ASSERT_TRUE(program.waitForOutput("Cannot save")) << program.output();
    // The box opens at the end of the next frame, which logs nothing.
    std::this_thread::sleep_for(300ms);
    const auto signalled = std::chrono::steady_clock::now();
    program.signal(SIGTERM);
    EXPECT_EQ(program.waitForExit(), 0) << program.output();
    EXPECT_LT(std::chrono::steady_clock::now() - signalled, 5s);
}

TEST(Program, PlaysOnWithADamagedSaveAndWithoutASoundDevice) {
    const TempFolder data;
    data.write("save.db", std::string(5000, 'x'));
    Process program = startParvola(data.path(), {"SDL_AUDIODRIVER=none"});
    ASSERT_TRUE(program.waitForOutput(kTitleShown)) << program.output();
    EXPECT_THAT(program.output(), testing::AllOf(HasSubstr("save.db.damaged-1"), HasSubstr("without sound")));
}

TEST(Program, TheTitleMusicReachesTheSoundDevice) {
    const TempFolder data;
    Process program =
        startParvola(data.path(), {"SDL_AUDIODRIVER=disk", "SDL_DISKAUDIOFILE=" + (data / "out").string()});
    ASSERT_TRUE(program.waitForOutput(kTitleShown));
    EXPECT_TRUE(program.waitUntil([&] { return data.read("out").find_first_not_of('\0') != std::string::npos; }));
}

TEST(Program, AKillDuringTheFirstRunLeavesAllOfItOrNothing) {
    const auto finish = [](const TempFolder& data) {
        Process program = startParvola(data.path());
        EXPECT_TRUE(program.waitForOutput(kTitleShown));
        program.signal(SIGTERM);
        EXPECT_EQ(program.waitForExit(), 0);
        EXPECT_THAT(program.output(), testing::Not(HasSubstr("warning")));
        return runSql(
            data / "save.db",
            "SELECT * FROM kv WHERE key NOT GLOB '*DailyChallenge*' AND key NOT GLOB 'GlobalTimer*' ORDER BY key");
    };
    const std::string whole = finish(TempFolder{});
    ASSERT_THAT(whole, HasSubstr("INIT_SHOP_3|1"));

    // At several depths of the write: a first run's log grows to about 150 kB.
    for (const auto& [file, size] :
         {std::pair{"save.db", 0U}, {"save.db-wal", 1U}, {"save.db-wal", 40'000U}, {"save.db-wal", 110'000U}}) {
        const TempFolder data;
        Process program = startParvola(data.path());
        ASSERT_TRUE(program.waitUntil([&, &file = file, &size = size] {
            std::error_code absent;
            return fs::file_size(data / file, absent) >= size && !absent;
        }));
        program.signal(SIGKILL);
        program.waitForExit();
        EXPECT_TRUE(finish(data) == whole) << "killed at " << size << " bytes of " << file;
    }
}

TEST(Program, InARealWindowTheMouseTouchesFocusPausesAndEscapeLeaves) {
    Process server{{"sh", "-c", "exec Xvfb -displayfd 1 -noreset -screen 0 1600x900x24 2>/dev/null"}};
    ASSERT_TRUE(server.waitForOutput("\n"));
    const std::string display = "DISPLAY=:" + std::to_string(std::stoi(server.output()));
    const auto xdotool = [&](Process::Words words) {
        words.insert(words.begin(), "xdotool");
        Process tool{words, {display}};
        EXPECT_EQ(tool.waitForExit(), 0) << tool.output();
        return tool.output().substr(0, tool.output().find_last_not_of('\n') + 1);
    };

    const TempFolder data;
    Process program{{kProgram, "--verbose", "--data-dir", data.path()}, {display}};
    ASSERT_TRUE(program.waitForOutput(kTitleShown)) << program.output();
    const std::string window = xdotool({"search", "--onlyvisible", "--name", "^Parvola$"});
    EXPECT_THAT(xdotool({"getwindowgeometry", window}), HasSubstr("1280x720"));

    // In a 4:3 window the picture keeps its shape between bars of 96 pixels. A click on a bar touches nothing; one a
    // quarter of the way in from the picture's lower left corner lands there, and the title's squeeze turns it into
    // x = 192.
    xdotool({"windowfocus", "--sync", window, "windowsize", "--sync", window, "1024", "768"});
    ASSERT_TRUE(program.waitForOutput("drawing on 1024 x 768 pixels")) << program.output();
    for (const char* y : {"40", "700"}) xdotool({"mousemove", "--window", window, "256", y, "click", "1"});
    EXPECT_TRUE(program.waitUntil([&] {
        xdotool({"mousemove", "--window", window, "256", "528", "click", "1"});
        return program.output().find("Vec2(192, 192)") != std::string::npos;
    })) << program.output();
    EXPECT_EQ(program.output().find("Vec2("), program.output().find("Vec2(192, 192)")) << program.output();

    xdotool({"mousemove", "0", "0", "windowunmap", "--sync", window});
    EXPECT_TRUE(program.waitForOutput("background"));
    xdotool({"windowmap", "--sync", window, "windowfocus", "--sync", window});
    EXPECT_TRUE(program.waitForOutput("foreground"));

    // The back key comes alive only after the title's first second.
    program.waitUntil([&] { return xdotool({"key", "Escape"}), false; });
    EXPECT_EQ(program.waitForExit(), 0);
    server.signal(SIGTERM);
    server.waitForExit();
}

}  // namespace
}  // namespace parvola
