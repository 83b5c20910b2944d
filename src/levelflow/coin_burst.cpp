#include "levelflow/coin_burst.h"

#include "engine/services/random.h"
#include "engine/widgets/sprite.h"
#include "kit/effects.h"
#include "kit/sounds.h"

namespace parvola {
namespace {

constexpr int kCoins = 3;
constexpr int kCoinZ = 100;
constexpr Seconds kStagger = 50ms;

}  // namespace

void burstCoins(Node& layer, Vec2 from, Vec2 to, const std::function<void()>& onLastLanding) {
    Sound_CoinAdd();
    const bool round = (rng().next() & 1U) != 0;
    AddParticle(layer, round ? "CoinGenParticleRound.plist" : "CoinGenParticle.plist", from,
                {.removesWhenFinished = true, .z = kCoinZ});

    for (int k = 0; k < kCoins; ++k) {
        auto& coin = layer.add<Sprite>({.at = from, .z = kCoinZ - k, .scale = 0}, "CommonCoinOnDesk.png");
        if (k == 0) AddParticle(coin, "CoinGenTail.plist", coin.center(), {.z = -1});
        Action landing = [] {};
        if (k == 0) landing = Sound_StarGoInPanel;
        if (k == kCoins - 1 && onLastLanding) landing = onLastLanding;
        coin.run(wait(kStagger * k), together(scaleTo(200ms, 0.5f, bounceOut), jumpBy(300ms, {}, {.height = 20})),
                 wait(kStagger * (k + 1)), together(moveTo(1s, to), sequence(scaleTo(300ms, 2), scaleTo(700ms, 0.5f))),
                 fadeOut(100ms), landing, removeSelf());
    }
}

}  // namespace parvola
