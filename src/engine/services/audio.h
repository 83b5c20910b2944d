#pragma once

#include <string>

#include "engine/services/speaker.h"

namespace parvola {

class ShippedFiles;

constexpr EffectId kNoEffect = 0;

/// Sound effects and the one music track. An unknown id or an empty name is harmless.
class Audio {
public:
    Audio(Speaker& speaker, ShippedFiles& files) : speaker_(speaker), files_(files) {}

    EffectId playEffect(const std::string& name) { return start(name, false); }
    EffectId loopEffect(const std::string& name) { return start(name, true); }
    void stopEffect(EffectId id) { speaker_.stopEffect(id); }
    void stopAllEffects() { speaker_.stopAllEffects(); }
    void pauseAllEffects() { speaker_.setEffectsPaused(true); }
    void resumeAllEffects() { speaker_.setEffectsPaused(false); }

    /// Loops. Asking for the track that is playing lets it play on, so a tune carries over from screen to screen.
    void playMusic(const std::string& name);
    const std::string& music() const { return music_; }

    // From 0 to 1. They outlive tracks and effects.
    float musicVolume() const { return musicVolume_; }
    float effectsVolume() const { return effectsVolume_; }
    void setMusicVolume(float volume);
    void setEffectsVolume(float volume);

private:
    EffectId start(const std::string& name, bool loops);
    bool isPlayable(const std::string& name) const;

    Speaker& speaker_;
    ShippedFiles& files_;
    EffectId lastId_ = kNoEffect;
    std::string music_;
    float musicVolume_ = 1;
    float effectsVolume_ = 1;
};

Audio& audio();

}  // namespace parvola
