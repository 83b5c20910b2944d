#pragma once

#include "engine/scene/director.h"

namespace parvola {

/// The scenes that a screen can lead to without knowing their classes. `app/` says what builds each.
enum class Route {
    Title,
    ShopSelection,
    Hub,   ///< the level grid and the screens around it
    Shop,  ///< the play scene of the current shop
};

using SceneFactory = std::shared_ptr<Scene> (*)();

void setRoute(Route route, SceneFactory factory);
/// Builds the scene now; it replaces the running one at the end of the frame. A route that leads nowhere, or to
/// no scene, leads to the title.
void goTo(Route route, Transition transition = {});

}  // namespace parvola
