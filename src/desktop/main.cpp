#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <cstdio>
#include <thread>
#include <utility>

#include "app/application.h"
#include "app/runtime.h"
#include "desktop/desktop_host.h"
#include "desktop/options.h"
#include "engine/base/log.h"
#include "engine/base/startup_error.h"
#include "engine/window/message_window.h"
#include "kit/palette.h"

namespace parvola {
namespace {

using Clock = std::chrono::steady_clock;

constexpr Seconds kBackgroundInterval = 100ms;

volatile std::sig_atomic_t signalled = 0;

// A signal ends the program at the end of the frame, whatever it shows, and the save is written on the way out.
void watchSignals() {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, [](int) { signalled = 1; });
    std::signal(SIGXFSZ, SIG_IGN);  // a file-size limit is then a failed write, which the store survives
}

void runFrames(Runtime& runtime, DesktopHost& desktop) {
    auto lastFrame = Clock::now();
    auto nextFrame = lastFrame;
    while (!signalled && !desktop.wantsToQuit()) {
        const auto start = Clock::now();
        const Seconds frameTime = boundedFrameTime(start - std::exchange(lastFrame, start));
        desktop.advance(frameTime);
        if (!runtime.frame(frameTime)) return;

        const Seconds interval = runtime.isInBackground() ? kBackgroundInterval : Runtime::kFrameInterval;
        nextFrame = std::max(nextFrame + std::chrono::duration_cast<Clock::duration>(interval), Clock::now());
        std::this_thread::sleep_until(nextFrame);
    }
}

std::filesystem::path programFolder() { return std::filesystem::read_symlink("/proc/self/exe").parent_path(); }

/// Beside the program, where the build leaves them, and where the install put them.
std::array<std::filesystem::path, 2> resourceFolders() {
    const auto folder = programFolder();
    return {folder / "resources", (folder / PARVOLA_INSTALLED_RESOURCES).lexically_normal()};
}

bool holdsResources(const std::filesystem::path& folder) {
    std::error_code ignored;
    return std::filesystem::is_regular_file(folder / "Multilanguage.plist", ignored);
}

std::filesystem::path resourceFolder() {
    const auto folders = resourceFolders();
    if (const auto found = std::ranges::find_if(folders, holdsResources); found != folders.end()) return *found;
    std::error_code ignored;
    const bool isBuilt = std::filesystem::is_regular_file(programFolder() / "CMakeCache.txt", ignored);
    throw StartupError(fmt::format("the game's resources are in neither {} nor {}; {}", folders[0].string(),
                                   folders[1].string(),
                                   isBuilt ? "build them with ./dev build" : "install the game again"));
}

/// The error also goes to a box, since a game started from a desktop's menu has no terminal to read it in.
void refuseToStart(const StartupError& error) {
    std::fprintf(stderr, "parvola: %s\n", error.what());
    // In the colours of the game's boards: cream, under a band of icing, with an orange button.
    MessageWindowLook look{.windowTitle = kGameTitle,
                           .background = {255, 250, 240},
                           .titleBand = {255, 157, 184},
                           .text = kBoardInk,
                           .button = {255, 162, 58},
                           .buttonText = kWhite};
    for (const auto& folder : resourceFolders()) {
        look.fonts.insert(look.fonts.end(), {folder / "Arial Rounded MT Bold.ttf", folder / "Fallback.ttf"});
    }
    look.fonts.emplace_back("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf");
    showMessageWindow({fmt::format("{} cannot start", kGameTitle), error.what()}, look, [] { return signalled != 0; });
}

void play(const Options& options) {
    setVerboseLog(options.verbose);
    DesktopHost desktop;
    setHost(desktop);
    createApplication();

    Runtime runtime{{resourceFolder(), options.dataFolder, options.fullscreen}};
    runtime.frame(0s);
    logDebug("first frame shown");
    runFrames(runtime, desktop);
}

}  // namespace
}  // namespace parvola

int main(int argc, char** argv) {
    parvola::tuneAllocatorForDrawing();
    parvola::watchSignals();
    try {
        if (const auto options = parvola::parseOptions(argc, argv)) parvola::play(*options);
        return 0;
    } catch (const parvola::BadOption& error) {
        // A script that mistypes an option hears of it at once, and no window waits for a click.
        std::fprintf(stderr, "parvola: %s\n", error.what());
        return 2;
    } catch (const parvola::StartupError& error) {
        parvola::refuseToStart(error);
        return 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "parvola: %s\n", error.what());
        return 1;
    }
}
