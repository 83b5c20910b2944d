#pragma once

#include <functional>
#include <string>

#include "engine/scene/node.h"

namespace parvola {

/// What flies: coins by default.
struct PrizeLook {
    std::string picture = "CommonCoinOnDesk.png";
    std::string tail = "CoinGenTail.plist";
    /// The first one whooshes as it sets off.
    bool whooshes = false;
};

/// A puff at `from` and three prizes that fly from there to `to`, all on `layer`. The first to land rings the
/// wallet; `onLastLanding` runs as the third lands, 1.65 s after the call. The flight only shows a payment: what it
/// shows is paid before it starts.
void flyPrizes(Node& layer, Vec2 from, Vec2 to, const PrizeLook& look = {},
               const std::function<void()>& onLastLanding = {});

}  // namespace parvola
