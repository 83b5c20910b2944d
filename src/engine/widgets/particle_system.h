#pragma once

#include <random>

#include "engine/scene/node.h"
#include "engine/video/picture.h"

namespace parvola {

/// An emitter described by a property list (the keys are explained in `assets/particles.ini`).
/// It runs from the start. Emitted particles stay behind when it moves.
class ParticleSystem : public Node {
public:
    explicit ParticleSystem(const std::string& file);

    /// Ends the emission; live particles finish.
    void stop() { emitting_ = false; }
    /// Starts afresh, without the live particles.
    void restart();
    bool isEmitting() const { return emitting_; }
    std::size_t particleCount() const { return particles_.size(); }
    void setRemovesWhenFinished(bool removes) { removesWhenFinished_ = removes; }

    void setPicture(const std::string& name);
    void setSpeed(float speed) { recipe_.speed.mean = speed; }
    void setParticleSizes(float start, float end);

private:
    /// A number that is drawn anew for each particle.
    struct Varying {
        float mean = 0;
        float spread = 0;
    };

    struct Recipe {
        int burst = 0;
        float rate = 0;
        float duration = 0;
        Varying life, x, y, angle, speed, startSize, endSize, rotation, spin;
        Vec2 gravity;
        float drag = 0;
        std::vector<Color> colors;
        bool additive = false;
    };

    /// All that a particle was born with; its state follows from its age.
    struct Particle {
        Vec2 birthplace;  ///< the emitter's, in window coordinates
        Vec2 start;
        Vec2 velocity;
        float life = 0;
        float startSize = 0;
        float endSize = 0;
        float rotation = 0;
        float spin = 0;
        Color color;
        float age = 0;
    };

    void advance(float seconds);
    void emit(float age);
    float pick(Varying value);
    void paint(Canvas& canvas, const Transform& toWindow) const override;

    Recipe recipe_;
    Picture picture_;
    std::minstd_rand chance_;  ///< its own, so that retouching an effect does not change the game's draws
    std::vector<Particle> particles_;
    float elapsed_ = 0;
    int emitted_ = 0;
    bool emitting_ = true;
    bool removesWhenFinished_ = false;
};

}  // namespace parvola
