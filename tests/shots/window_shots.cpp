/*
 * Photographs the game in windows of several shapes, in full screen, and with a message box in
 * three languages. The full-screen test runs the program as a separate process and follows it by
 * what it prints; the others draw through a Game in this process.
 */
#include <thread>

#include "engine/services/platform.h"
#include "state/globals.h"
#include "support/game.h"
#include "support/real_window.h"

namespace parvola {
namespace {

// The picture keeps its shape in any window: as large as fits, centred, between plain bars.
TEST(Shots, window_of_any_shape) {
    for (const auto& [name, size] :
         {std::pair{"window_4x3", Size{1024, 768}}, {"window_21x9", Size{1680, 720}}, {"window_3x4", Size{720, 960}}}) {
        Game game{{.draws = true, .windowSize = size}};
        game.advance(1.5s);
        game.screenshot(name);
    }
}

// F11 on a screen of 1600 x 900 without a window manager, as the screen shows it.
TEST(Shots, window_full_screen) {
    RealWindow screen;
    const TempFolder data;
    Process program = screen.start(data.path());
    ASSERT_TRUE(program.waitForOutput("Orbelin : MainScreen")) << program.output();
    // With no window manager to give the window the focus, xdotool does it, and --sync waits for
    // that before F11 is sent.
    screen.xdotool({"windowfocus", "--sync", screen.gameWindow(), "key", "F11"});
    ASSERT_TRUE(program.waitForOutput("drawing on 1600 x 900 pixels")) << program.output();
    // Real time, since the other process does not follow a Game's clock.
    std::this_thread::sleep_for(500ms);
    const auto folder = buildFolder().parent_path() / "shots";
    std::filesystem::create_directories(folder);
    EXPECT_TRUE(screen.screen().savePng(folder / "window_full_screen.png"));
}

TEST(Shots, message_box) {
    for (const auto& [name, language] :
         {std::pair{"message_box_english", 13}, {"message_box_german", 19}, {"message_box_russian", 29}}) {
        Game game{{.draws = true}};
        globals.LanguageID = language;
        // The language is set before this call. The path is over 70 characters long without a
        // space, which the box has to fit.
        platform().showMessage(
            {"Cannot save",
             "Your progress cannot be written to {} ({}). You can play on; it will be saved as soon "
             "as that is possible again.",
             {"/home/player/.local/share/parvola-with-a-long-folder-name/saved-games/save.db", "disk I/O error"}});
        game.advance(1s);
        game.screenshot(name);
    }
}

}  // namespace
}  // namespace parvola
