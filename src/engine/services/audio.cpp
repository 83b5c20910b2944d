/*
 * Turns sound names into speaker calls, and drops names whose sound has no length. Both volumes
 * are kept here because the speaker takes them as a pair.
 */
#include "engine/services/audio.h"

#include "engine/services/shipped_files.h"

namespace parvola {

bool Audio::isPlayable(const std::string& name) const { return files_.soundLength(name) > 0s; }

EffectId Audio::start(const std::string& name, bool loops) {
    if (!isPlayable(name)) return kNoEffect;
    if (!speaker_.startEffect(++lastId_, files_.pathOf(name), loops)) files_.reportBroken(name);
    return lastId_;
}

void Audio::playMusic(const std::string& name) {
    if (name == music_ || !isPlayable(name)) return;
    // Set before the start is tried, so repeated requests for a track that fails do not report it
    // again.
    music_ = name;
    if (!speaker_.startMusic(files_.pathOf(name))) files_.reportBroken(name);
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
