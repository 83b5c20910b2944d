/*
 * Builds the window, the sound and the engine, then drives them one frame at a time. The members
 * are built in the order of their declaration, which matters here: the window takes its icon from
 * the checked resource folder, and the engine is given the window and the speaker. A frame passes
 * events to the application before the game advances, and draws last.
 */
#include "app/runtime.h"

#include <utility>

#include "app/application.h"
#include "engine/base/log.h"
#include "engine/base/startup_error.h"

namespace parvola {
namespace {

std::filesystem::path existing(const std::filesystem::path& resourceFolder) {
    std::error_code ignored;
    // With the error code overload, a folder that cannot be examined counts as missing and ends in
    // the same StartupError, not in a filesystem_error.
    if (std::filesystem::is_directory(resourceFolder, ignored)) return resourceFolder;
    throw StartupError(fmt::format("the game's resources are missing: there is no folder {}", resourceFolder.string()));
}

}  // namespace

Runtime::Runtime(const RuntimeOptions& options)
    : resourceFolder_(existing(options.resourceFolder)),
      window_({.title = kGameTitle,
               .fullscreen = options.fullscreen,
               .icon = resourceFolder_ / "parvola_icon.png",
               .surface = application().surfaceFormat()}),
      speaker_(openSystemSpeaker()),
      engine_({.resourceFolder = resourceFolder_,
               .dataFolder = options.dataFolder,
               .platform = window_,
               .speaker = *speaker_,
               .clock = std::chrono::system_clock::now,
               .seed = std::random_device{}()}) {
    application().finishLaunching();
    // Runs one step of zero length while the window is still hidden, so no game time passes before
    // the player sees it.
    engine_.advance(0s);
    window_.show();
}

bool Runtime::frame(Seconds frameTime) {
    {
        // Ends with this block, so whatever the input and the game step store is saved together
        // and before drawing begins.
        const Store::Batch inputAndTime{engine_.store};
        follow(window_.pumpEvents());
        engine_.advance(frameTime);
    }
    window_.draw(engine_.director);
    window_.present();
    return activity_ != Window::Activity::Closed;
}

void Runtime::follow(Window::Activity activity) {
    // Stores the new activity and compares the old one with it, so only a change has an effect:
    // two Background reports in a row call enterBackground once.
    if (std::exchange(activity_, activity) == activity) return;
    if (activity == Window::Activity::Background) {
        logDebug("background");
        application().enterBackground();
    } else if (activity == Window::Activity::Foreground) {
        logDebug("foreground");
        application().enterForeground();
    }
}

}  // namespace parvola
