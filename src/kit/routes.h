#pragma once

#include "engine/scene/director.h"

namespace parvola {

/// The scenes that a screen can lead to without knowing their classes. `app/` says what builds each.
enum class Route { Title, ShopSelection };

using SceneFactory = std::shared_ptr<Scene> (*)();

void setRoute(Route route, SceneFactory factory);
/// Builds the scene now; it replaces the running one at the end of the frame.
void goTo(Route route, Transition transition = {});

}  // namespace parvola
