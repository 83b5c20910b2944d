#pragma once

#include "engine/window/window.h"

namespace parvola {

/// The game as the engine's surroundings see it.
class Application {
public:
    SurfaceFormat surfaceFormat() const;
    /// Once the engine and the host stand: starts the splash.
    void finishLaunching() const;
    void enterBackground() const;
    void enterForeground() const;
};

/// Makes the one application object, in place of any earlier one.
void createApplication();
Application& application();

}  // namespace parvola
