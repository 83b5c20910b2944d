#pragma once

#include "engine/widgets/particle_system.h"

namespace parvola {

/// The squash and stretch of a tapped node, which ends at `base`. The node is busy for 0.3 s.
void TapEffect(Node& node, Scale base = 1);
/// The same about the node's present scale.
void ItemEffect1(Node& node);
/// The grey flash of a refused tap. The node is busy for 0.4 s.
void TapEffectWrong(Node& node);

constexpr int kPulseActionTag = 5556;
/// An endless pulse that draws the eye.
void ScaleInOutEffect(Node& node);

struct ParticleOptions {
    bool stopped = false;
    bool removesWhenFinished = false;
    int z = 0;
};

ParticleSystem& AddParticle(Node& parent, const std::string& file, Vec2 position, ParticleOptions options = {});
/// The sparkle of something done.
void PlayParticleToolComplete(Node& parent, Vec2 position, bool withSound);

/// Buzzes and flashes a marker over the node, as its sibling or as its child.
/// Kind 1 says that there is no room; any other that the thing does not go there.
void noSpaceShow(Node& node, bool onParent, int kind);

}  // namespace parvola
