/*
 * Shows a payment as a puff and a few sprites that follow one path, slightly apart in time. The
 * first sprite leads: it alone carries the tail and the landing sound. The last one carries the
 * caller's callback, which therefore depends on that sprite's action running to its end.
 */
#include "kit/prize_flight.h"

#include "engine/services/random.h"
#include "engine/widgets/sprite.h"
#include "kit/effects.h"
#include "kit/sounds.h"

namespace parvola {
namespace {

constexpr int kPrizes = 3;
constexpr int kPrizeZ = 100;
constexpr Seconds kStagger = 50ms;

}  // namespace

void flyPrizes(Node& layer, Vec2 from, Vec2 to, const PrizeLook& look, const std::function<void()>& onLastLanding) {
    Sound_CoinAdd();
    const bool round = (rng().next() & 1U) != 0;
    AddParticle(layer, round ? "CoinGenParticleRound.plist" : "CoinGenParticle.plist", from,
                {.removesWhenFinished = true, .z = kPrizeZ});

    for (int k = 0; k < kPrizes; ++k) {
        auto& prize = layer.add<Sprite>({.at = from, .z = kPrizeZ - k, .scale = 0}, look.picture);
        if (k == 0) AddParticle(prize, look.tail, prize.center(), {.z = -1});
        Action landing = [] {};
        if (k == 0) landing = Sound_StarGoInPanel;
        if (k == kPrizes - 1 && onLastLanding) landing = onLastLanding;
        const Action takeOff = k == 0 && look.whooshes ? Action(Sound_CoinGo) : Action([] {});
        // Prize k lands after 50k + 300 + 50(k + 1) + 1000 + 100 ms: 1450, 1550 and 1650 ms for k
        // = 0, 1 and 2.
        prize.run(wait(kStagger * k), together(scaleTo(200ms, 0.5f, bounceOut), jumpBy(300ms, {}, {.height = 20})),
                  wait(kStagger * (k + 1)), takeOff,
                  together(moveTo(1s, to), sequence(scaleTo(300ms, 2), scaleTo(700ms, 0.5f))), fadeOut(100ms), landing,
                  removeSelf());
    }
}

}  // namespace parvola
