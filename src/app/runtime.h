#pragma once

#include "engine/engine.h"
#include "engine/window/window.h"

namespace parvola {

/// The game's name on its windows.
constexpr const char* kGameTitle = "Parvola";

struct RuntimeOptions {
    std::filesystem::path resourceFolder;
    std::filesystem::path dataFolder;
    bool fullscreen = false;
};

/// The launched game in its window, with the system's clock and sound. Whichever host owns it calls `frame`.
class Runtime {
public:
    static constexpr Seconds kFrameInterval = 1.0s / 60;

    /// Needs the host and the application object. Throws `StartupError`.
    explicit Runtime(const RuntimeOptions& options);

    /// Takes the input, advances, saves and draws. Returns false once the window has been closed.
    bool frame(Seconds frameTime);
    bool isInBackground() const { return activity_ == Window::Activity::Background; }

private:
    void follow(Window::Activity activity);

    std::filesystem::path resourceFolder_;
    Window window_;
    std::unique_ptr<Speaker> speaker_;
    Engine engine_;
    Window::Activity activity_ = Window::Activity::Foreground;
};

}  // namespace parvola
