/*
 * Plays effects and music through SDL_mixer, or falls back to the silent base class when the
 * device does not open. The device is opened before the mixer object is built, because allocating
 * channels and loading clips rely on it. Effects are decoded once per file and then played from
 * memory, and a table from channel to effect id lets a caller stop an effect by its id.
 */
#include "engine/services/speaker.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <array>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <map>

#include "engine/base/log.h"
#include "engine/base/owned.h"

namespace parvola {
namespace {

constexpr int kChannels = 32;
constexpr int kAllChannels = -1;
constexpr int kEndlessly = -1;

/// ALSA prints a page of complaints when it finds no device: they go to the debug log.
void logAlsaLine(const char* file, int line, const char* /*function*/, int /*error*/, const char* format, ...) {
    std::array<char, 512> text{};
    va_list values;
    va_start(values, format);
    std::vsnprintf(text.data(), text.size(), format, values);
    va_end(values);
    logDebug("sound: {} ({}:{})", text.data(), file, line);
}

/// The sound library opens ALSA's library later and finds it loaded, with its complaints set aside. The process's
/// descriptors stay as they are: a host that shares the process may be writing to stderr meanwhile.
void quietenAlsa() {
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    // The handle is not closed, so the library stays loaded with this handler in place when the
    // sound library opens it.
    void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (!alsa) return;
    if (auto* setHandler = reinterpret_cast<int (*)(Handler)>(dlsym(alsa, "snd_lib_error_set_handler"))) {
        setHandler(&logAlsaLine);
    }
}

bool openDevice() {
    quietenAlsa();
    return Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) == 0;
}

class MixerSpeaker final : public Speaker {
public:
    MixerSpeaker() { Mix_AllocateChannels(kChannels); }
    MixerSpeaker(const MixerSpeaker&) = delete;
    ~MixerSpeaker() override {
        // Clips and music must be freed while the mixer is still open; left to the members' own
        // destructors, they would go after Mix_CloseAudio.
        clips_.clear();
        music_.reset();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool startEffect(EffectId id, const std::filesystem::path& file, bool loops) override {
        auto& clip = clips_[file];
        if (!clip) clip.reset(Mix_LoadWAV(file.c_str()));
        if (!clip) return false;
        const int channel = Mix_PlayChannel(kAllChannels, clip.get(), loops ? kEndlessly : 0);
        // With all 32 channels busy the mixer returns -1: the effect is dropped, yet the result is
        // true, since false is kept for files that do not decode.
        if (channel >= 0) effectOn_.at(channel) = id;
        return true;
    }

    bool startMusic(const std::filesystem::path& file) override {
        // The previous piece is released even if the new file fails to load, so a failure leaves
        // no music playing.
        music_.reset(Mix_LoadMUS(file.c_str()));
        return music_ && Mix_PlayMusic(music_.get(), kEndlessly) == 0;
    }

    void stopEffect(EffectId id) override {
        for (int channel = 0; channel < kChannels; ++channel) {
            // An id stays in the table after its sound has ended, until the channel is reused;
            // halting an idle channel does nothing.
            if (effectOn_.at(channel) == id) Mix_HaltChannel(channel);
        }
    }

    void stopAllEffects() override { Mix_HaltChannel(kAllChannels); }

    void setEffectsPaused(bool paused) override { paused ? Mix_Pause(kAllChannels) : Mix_Resume(kAllChannels); }

    void setVolumes(float music, float effects) override {
        // The mixer counts volume from 0 to 128, so 0.5 becomes 64.
        Mix_VolumeMusic(static_cast<int>(std::lround(music * MIX_MAX_VOLUME)));
        Mix_Volume(kAllChannels, static_cast<int>(std::lround(effects * MIX_MAX_VOLUME)));
    }

private:
    std::map<std::filesystem::path, Owned<Mix_Chunk, Mix_FreeChunk>> clips_;
    Owned<Mix_Music, Mix_FreeMusic> music_;
    std::array<EffectId, kChannels> effectOn_{};
};

}  // namespace

std::unique_ptr<Speaker> openSystemSpeaker() {
    if (openDevice()) return std::make_unique<MixerSpeaker>();
    logWarning("no audio device ({}); playing without sound", Mix_GetError());
    return std::make_unique<Speaker>();
}

}  // namespace parvola
