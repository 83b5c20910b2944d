/*
 * Gives short feedback for taps and finished steps: squashes, tints, particles and a marker. Each
 * function starts actions on a node or adds a child to one, and returns without waiting for them
 * to end.
 */
#include "kit/effects.h"

#include "engine/services/audio.h"
#include "engine/widgets/sprite.h"

namespace parvola {
namespace {

void wobble(Node& node, Scale squashed, Scale stretched, Scale base) {
    node.run(scaleTo(100ms, squashed), scaleTo(100ms, stretched), scaleTo(100ms, base));
}

}  // namespace

// The factors multiply `base`: 0.6 goes through 0.66 by 0.54 and back to 0.6. A node that rests at
// another scale than 1 must pass it, or it ends at 1.
void TapEffect(Node& node, Scale base) {
    wobble(node, {1.1f * base.x, 0.9f * base.y}, {0.9f * base.x, 1.1f * base.y}, base);
}

void ItemEffect1(Node& node) {
    const Scale base = node.scales();
    wobble(node, {base.x + 0.1f, base.y - 0.1f}, {base.x - 0.1f, base.y + 0.1f}, base);
}

void TapEffectWrong(Node& node) { node.run(tintTo(200ms, kGrey), tintTo(200ms, kWhite)); }

void ScaleInOutEffect(Node& node) {
    // Both scales are read once, at the call, so the pulse does not drift.
    node.runTagged(kPulseActionTag, forever(scaleTo(500ms, node.scale() + 0.1f), scaleTo(500ms, node.scale())));
}

ParticleSystem& AddParticle(Node& parent, const std::string& file, Vec2 position, ParticleOptions options) {
    auto& particles = parent.add<ParticleSystem>({.at = position, .z = options.z}, file);
    particles.setRemovesWhenFinished(options.removesWhenFinished);
    if (options.stopped) particles.stop();
    return particles;
}

void PlayParticleToolComplete(Node& parent, Vec2 position, bool withSound) {
    if (withSound) audio().playEffect("PARTICLE 1.mp3");
    AddParticle(parent, "ToolApplyParticle.plist", position, {.removesWhenFinished = true, .z = 100000});
}

void noSpaceShow(Node& node, bool onParent, int kind) {
    audio().playEffect("wrong tap.mp3");
    // With `onParent` the node must have a parent, and the marker goes by the node's position
    // there instead of its centre.
    Node& holder = onParent ? *node.parent() : node;
    auto& marker = holder.add<Sprite>({.at = onParent ? node.position() : node.center(), .z = 10},
                                      kind == 1 ? "CommonPanel_ItemNoSpace.png" : "CommonPanel_ItemNoSpace2.png");
    marker.setGlobalZ(1);
    marker.run(wait(200ms), removeSelf());
}

}  // namespace parvola
