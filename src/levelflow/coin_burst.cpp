/*
 * Runs the shared prize flight with its default look, which is coins.
 */
#include "levelflow/coin_burst.h"

#include "kit/prize_flight.h"

namespace parvola {

void burstCoins(Node& layer, Vec2 from, Vec2 to, const std::function<void()>& onLastLanding) {
    flyPrizes(layer, from, to, {}, onLastLanding);
}

}  // namespace parvola
