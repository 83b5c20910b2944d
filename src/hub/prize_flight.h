#pragma once

#include <string>

#include "engine/scene/node.h"

namespace parvola {

// The flights of prizes to the wallet. They show a payment that has been made already, so that a popup that
// closes in mid-flight loses nothing.

/// The wallet's counters, where flights end.
constexpr Vec2 kCoinCounter{218, 747};
constexpr Vec2 kDiamondCounter{420, 747};
constexpr Vec2 kToolsCounter{621, 747};

/// A trail of particles that goes from `from` to `to` in half a second, on `layer`, and chimes as it lands.
void flyParticle(Node& layer, const std::string& particles, Vec2 from, Vec2 to, int z = 50);

/// Three coins, or three diamonds, that leap at `from` and fly one after the other to their counter, on `layer`.
void flyThreeCoins(Node& layer, Vec2 from);
void flyThreeDiamonds(Node& layer, Vec2 from);

}  // namespace parvola
