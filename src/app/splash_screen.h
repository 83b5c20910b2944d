#pragma once

#include "engine/scene/director.h"

namespace parvola {

/// Shows the logo for a second, loads the saved state and gives way to the title.
class SplashScreen final : public Layer {
public:
    static std::shared_ptr<Scene> createScene() { return sceneOf<SplashScreen>(); }

    SplashScreen();

private:
    static void RunMyScene();
};

}  // namespace parvola
