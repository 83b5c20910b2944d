#include "engine/services/audio.h"

#include "engine/services/resources.h"

namespace parvola {

bool Audio::isPlayable(const std::string& name) const { return resources_.soundLength(name) > 0s; }

EffectId Audio::start(const std::string& name, bool loops) {
    if (!isPlayable(name)) return kNoEffect;
    if (!speaker_.startEffect(++lastId_, resources_.pathOf(name), loops)) resources_.reportBroken(name);
    return lastId_;
}

void Audio::playMusic(const std::string& name) {
    if (name == music_ || !isPlayable(name)) return;
    music_ = name;
    if (!speaker_.startMusic(resources_.pathOf(name))) resources_.reportBroken(name);
}

void Audio::setMusicVolume(float volume) {
    musicVolume_ = volume;
    speaker_.setVolumes(musicVolume_, effectsVolume_);
}

void Audio::setEffectsVolume(float volume) {
    effectsVolume_ = volume;
    speaker_.setVolumes(musicVolume_, effectsVolume_);
}

}  // namespace parvola
