#pragma once

#include <memory>

#include "engine/scene/director.h"

namespace parvola {

/// The play scene of the current shop, or none for a shop that has no scene.
std::shared_ptr<Scene> createShopScene();

}  // namespace parvola
