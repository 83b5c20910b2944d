/*
 * Runs a particle effect from a recipe read out of a property list. Each frame ages the particles,
 * drops those past their life and then emits as many as the elapsed time calls for. A particle
 * stores its values at birth and its age, so painting works out position, size and fading from
 * these instead of moving it step by step. The clock and the emitted count belong together, since
 * their comparison tells how many are still due.
 */
#include "engine/widgets/particle_system.h"

#include <cmath>
#include <cstdlib>

#include "engine/services/random.h"
#include "engine/video/canvas.h"
#include "engine/video/resources.h"

namespace parvola {
namespace {

constexpr float kMostParticlesAtOnce = 2000;
constexpr float kFadingShare = 0.35f;  // the end of a particle's life, over which it fades

/// "#rrggbb"
Color colorOf(const PropertyList& value) {
    const std::string text = value.text().value_or("");
    if (!text.starts_with('#')) return kWhite;
    // "#ff8000" reads as 0xff8000, and each cast keeps the lowest eight bits of its shift: 255,
    // 128 and 0.
    const unsigned long rgb = std::strtoul(text.c_str() + 1, nullptr, 16);
    return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8), static_cast<std::uint8_t>(rgb)};
}

}  // namespace

ParticleSystem::ParticleSystem(const std::string& file) : chance_(rng().next()) {
    const PropertyList& keys = resources().propertyList(file);
    const auto varying = [&](std::string_view key) {
        // A pair such as 10 and 2 means 8 to 12; a value without a first item is itself the mean.
        return Varying{keys[key].at(0).number(keys[key].number()), keys[key].at(1).number()};
    };
    const auto amount = [&](std::string_view key) {
        return std::clamp(keys[key].number(), 0.0f, kMostParticlesAtOnce);
    };
    recipe_ = {.burst = static_cast<int>(amount("burst")),
               .rate = amount("rate"),
               .duration = keys["duration"].number(),
               .life = varying("life"),
               .x = varying("x"),
               .y = varying("y"),
               .angle = varying("angle"),
               .speed = varying("speed"),
               .startSize = varying("startSize"),
               .endSize = varying("endSize"),
               .rotation = varying("rotation"),
               .spin = varying("spin"),
               .gravity = {keys["gravityX"].number(), keys["gravityY"].number()},
               .drag = keys["drag"].number(),
               .additive = keys["additive"].number() != 0};
    for (const PropertyList& color : keys["colors"].items()) recipe_.colors.push_back(colorOf(color));
    // A single colour may stand without a list. The colours must not stay empty, as emit takes a
    // remainder by their number.
    if (recipe_.colors.empty()) recipe_.colors.push_back(colorOf(keys["colors"]));

    setPicture(keys["picture"].text().value_or(""));
    if (picture_.name.empty() || recipe_.life.mean <= 0) resources().reportBroken(file);
    everyFrame("particles", [this](Seconds frameTime) { advance(static_cast<float>(frameTime.count())); });
}

void ParticleSystem::restart() {
    particles_.clear();
    elapsed_ = 0;
    emitted_ = 0;
    emitting_ = true;
}

void ParticleSystem::setPicture(const std::string& name) { picture_ = resources().picture(name); }

void ParticleSystem::setParticleSizes(float start, float end) {
    // The spread becomes zero, so later particles get exactly these sizes while living ones keep
    // theirs.
    recipe_.startSize = {start};
    recipe_.endSize = {end};
}

void ParticleSystem::advance(float seconds) {
    // Ageing comes before emission because a newborn already starts with its proper age.
    for (Particle& particle : particles_) particle.age += seconds;
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });

    if (emitting_) {
        elapsed_ += seconds;
        emitting_ = recipe_.duration < 0 || elapsed_ < recipe_.duration;
        // A total since the start, so fractions carry over between frames: a burst of 5 and a rate
        // of 10 give 7 after 0.25 seconds. When the duration runs out it replaces the elapsed
        // time, so a long last frame emits no extra.
        const int due = recipe_.burst + static_cast<int>(recipe_.rate * (emitting_ ? elapsed_ : recipe_.duration));
        for (; emitted_ < due; ++emitted_) {
            // A stream's particles are born between frames; otherwise they would leave in clumps.
            const int ofStream = emitted_ + 1 - recipe_.burst;
            // In that example the two stream particles were due at 0.1 and 0.2 seconds, so they
            // start 0.15 and 0.05 old.
            emit(ofStream > 0 ? elapsed_ - static_cast<float>(ofStream) / recipe_.rate : 0);
        }
    } else if (removesWhenFinished_ && particles_.empty()) {
        removeFromParent();
    }
}

float ParticleSystem::pick(Varying value) {
    return value.mean + value.spread * std::uniform_real_distribution<float>{-1, 1}(chance_);
}

void ParticleSystem::emit(float age) {
    const Vec2 heading = Transform::placing({}, 1, -pick(recipe_.angle)).xAxis;
    const Particle born{.birthplace = windowPosition(),
                        .start = {pick(recipe_.x), pick(recipe_.y)},
                        .velocity = heading * pick(recipe_.speed),
                        .life = pick(recipe_.life),
                        .startSize = pick(recipe_.startSize),
                        .endSize = pick(recipe_.endSize),
                        .rotation = pick(recipe_.rotation),
                        .spin = pick(recipe_.spin),
                        .color = recipe_.colors[chance_() % recipe_.colors.size()],
                        .age = age};
    // After a long frame a particle may have outlived itself already.
    if (born.age < born.life) particles_.push_back(born);
}

void ParticleSystem::paint(Canvas& canvas, const Transform& toWindow) const {
    const Size whole = picture_.size();
    if (!whole.hasArea()) return;
    for (const Particle& particle : particles_) {
        const float age = particle.age;
        const float lived = age / particle.life;
        // Drag slows the speed exponentially, and this is the time that counts for the distance:
        // about 0.43 seconds after 1 second at a drag of 2. A drag of zero needs its own case, as
        // it would be the divisor.
        const float coasted = recipe_.drag > 0 ? (1 - std::exp(-recipe_.drag * age)) / recipe_.drag : age;
        const Vec2 at = particle.start + particle.velocity * coasted + recipe_.gravity * (age * age / 2);
        const float size = std::max(std::lerp(particle.startSize, particle.endSize, lived), 0.0f);
        const float strength = std::min((1 - lived) / kFadingShare, 1.0f);

        // The origin is the birthplace but the axes are the current ones, so turning or scaling
        // the emitter still affects living particles.
        const Transform emitter{toWindow.xAxis, toWindow.yAxis, particle.birthplace};
        // Each side has its own scale, so a 64 by 32 picture at size 16 is drawn 16 by 16.
        const Transform placed = Transform::placing(at, {size / whole.width, size / whole.height},
                                                    particle.rotation + particle.spin * age, whole.center());
        const Color color = particle.color.faded(static_cast<int>(strength * static_cast<float>(opacity())));
        canvas.draw(picture_, emitter * placed, {.tint = color, .additive = recipe_.additive});
    }
}

}  // namespace parvola
