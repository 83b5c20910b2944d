/*
 * Builds a layer that takes touches and keeps a node moving as a level would, without running a
 * shop. The constructor sets the shop number, squeezes the layer to match, and adds the scenery
 * before the moving node starts.
 */
#include "support/stand_in_shop.h"

#include "engine/widgets/skeleton.h"
#include "engine/widgets/sprite.h"
#include "state/globals.h"

namespace parvola {
namespace {

/// Wider and taller than any shop shows: a calm corner of the splash, a counter and the panel of a level.
void addScenery(Layer& layer) {
    auto& wall = layer.add<Sprite>({.at = {512, 384}}, "Splash.png");
    wall.crop({{0, 0}, {96, 72}});
    // The crop of 96 by 72 is stretched to 1500 by 800.
    wall.setScale({1500.0f / 96, 800.0f / 72});
    for (const float x : {300.0f, 720.0f}) {
        layer.add<Skeleton>({.at = {x, 250}, .scale = 0.8f}, "Woman-1.json", "Woman-1.atlas").play("Idle");
    }
    auto& counter = layer.add<Sprite>({.at = {512, 110}}, "Splash.png");
    counter.crop({{0, 640}, {96, 40}});
    counter.setScale({1500.0f / 96, 220.0f / 40});
    layer.add<Sprite>({.at = {407, 770}, .anchor = {0.5f, 1}}, "PA_TopPanel_BG.png");
}

}  // namespace

StandInShop::StandInShop(Scene& scene, int shop, bool withScenery)
    : layer_(scene.add<Layer>({.z = 100})), clockwork_(layer_.add<Node>()) {
    globals.WHICHPARVOLA = shop;
    if (shop == 4) {
        layer_.setAnchor({0, 0.5f});
        layer_.setScale({0.90140843f, 1.2f});
    } else {
        layer_.setScaleX(0.8f);
    }
    if (withScenery) addScenery(layer_);
    // One unit to the right each second, so a frozen layer shows as an x that stands still.
    clockwork_.run(forever(moveBy(1s, {1, 0})));
    layer_.listenForTouches({.began =
                                 [touches = touches_](Vec2) {
                                     ++*touches;
                                     return true;
                                 },
                             .swallows = true});
}

}  // namespace parvola
