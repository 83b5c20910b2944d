#pragma once

#include <functional>

#include "engine/scene/node.h"

namespace parvola {

/// A puff of coins at `from` and three coins that fly from there to `to`, all on `layer`. The first to land rings
/// the wallet; `onLastLanding` runs as the third lands, 1.65 s after the call.
void burstCoins(Node& layer, Vec2 from, Vec2 to, const std::function<void()>& onLastLanding = {});

}  // namespace parvola
