/*
 * Animates prizes travelling to a counter. Coins and diamonds share one routine, which takes its
 * pictures, goal and first delay from a Flight, while a lone particle trail has a shorter sequence
 * of its own. Each flying node ends by removing itself, so callers get nothing back to clean up.
 */
#include "hub/prize_flight.h"

#include "engine/services/random.h"
#include "engine/widgets/sprite.h"
#include "kit/effects.h"
#include "kit/sounds.h"

namespace parvola {
namespace {

constexpr int kPieces = 3;
constexpr int kPieceZ = 100;
constexpr Seconds kStagger = 50ms;

struct Flight {
    const char* picture;
    const char* trail;
    Vec2 to;
    Seconds firstLeap;
};

// The stagger counts twice, before the leap and again before the flight. With firstLeap at 0, the
// pieces set off at 350, 450 and 550 ms, that is 100 ms apart. Only the first carries the trail
// and sounds the landing, so three pieces chime once.
void flyThree(Node& layer, Vec2 from, const Flight& flight) {
    audio().playEffect("pot first tap.mp3");
    Sound_CoinAdd();
    for (int k = 0; k < kPieces; ++k) {
        auto& piece = layer.add<Sprite>({.at = from, .z = kPieceZ - k, .scale = 0}, flight.picture);
        if (k == 0) AddParticle(piece, flight.trail, piece.center(), {.z = -1});
        const Action landing = k == 0 ? Action(Sound_StarGoInPanel) : Action([] {});
        piece.run(wait(k == 0 ? flight.firstLeap : kStagger * k),
                  together(scaleTo(200ms, 0.5f, bounceOut), jumpBy(300ms, {}, {.height = 20})),
                  wait(kStagger * (k + 1)),
                  together(moveTo(1s, flight.to), sequence(scaleTo(300ms, 2), scaleTo(700ms, 0.5f))), fadeOut(100ms),
                  landing, removeSelf());
    }
}

}  // namespace

void flyParticle(Node& layer, const std::string& particles, Vec2 from, Vec2 to, int z) {
    auto& flight = AddParticle(layer, particles, from, {.z = z});
    flight.setRotation(20);
    // The callback may hold flight by reference because it runs within that node's own sequence,
    // ahead of removeSelf.
    flight.run(
        moveTo(500ms, to),
        [&flight] {
            flight.stop();
            Sound_StarGoInPanel();
        },
        wait(100ms), removeSelf());
}

void flyThreeCoins(Node& layer, Vec2 from) {
    const bool round = (rng().next() & 1U) != 0;
    AddParticle(layer, round ? "CoinGenParticleRound.plist" : "CoinGenParticle.plist", from,
                {.removesWhenFinished = true, .z = kPieceZ});
    flyThree(layer, from, {"CommonCoinOnDesk.png", "CoinGenTail.plist", kCoinCounter, 2.5ms});
}

void flyThreeDiamonds(Node& layer, Vec2 from) {
    flyThree(layer, from, {"ShopTopPanel_Diamond.png", "DiamondMoveParticle.plist", kDiamondCounter, 0s});
}

}  // namespace parvola
