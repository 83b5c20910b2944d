#include <csignal>
#include <cstdio>
#include <thread>
#include <utility>

#include "app/application.h"
#include "app/runtime.h"
#include "desktop/desktop_host.h"
#include "desktop/options.h"
#include "engine/base/log.h"

namespace parvola {
namespace {

using Clock = std::chrono::steady_clock;

constexpr Seconds kBackgroundInterval = 100ms;

volatile std::sig_atomic_t signalled = 0;

void watchSignals() {
    for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { signalled = 1; });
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

void play(const Options& options) {
    setVerboseLog(options.verbose);
    DesktopHost desktop;
    setHost(desktop);
    createApplication();

    const auto programFolder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    Runtime runtime{{programFolder / "resources", options.dataFolder, options.fullscreen}};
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
    } catch (const std::exception& error) {
        std::fprintf(stderr, "parvola: %s\n", error.what());
        return 1;
    }
}
