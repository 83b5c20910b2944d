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
#include "engine/video/message_window.h"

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

/// Beside the program, where it is built, or in the share folder of the prefix that it is installed in.
std::filesystem::path resourceFolder() {
    const auto folder = programFolder();
    std::error_code ignored;
    for (const auto& candidate : {folder / "resources", folder.parent_path() / "share/parvola"}) {
        if (std::filesystem::is_regular_file(candidate / "Multilanguage.plist", ignored)) return candidate;
    }
    return folder / "resources";
}

/// The error also goes to a box, since a game started from a desktop's menu has no terminal to read it in.
void refuseToStart(const StartupError& error) {
    std::fprintf(stderr, "parvola: %s\n", error.what());
    const auto resources = resourceFolder();
    showMessageWindow({"Parvola cannot start", error.what()},
                      {resources / "Arial Rounded MT Bold.ttf", resources / "Fallback.ttf",
                       "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"},
                      [] { return signalled != 0; });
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
    } catch (const parvola::StartupError& error) {
        parvola::refuseToStart(error);
        return 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "parvola: %s\n", error.what());
        return 1;
    }
}
