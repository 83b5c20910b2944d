#pragma once

#include <filesystem>
#include <memory>

namespace parvola {

using EffectId = int;

/// The sound device under `Audio`. This base class is the silent one.
class Speaker {
public:
    virtual ~Speaker() = default;

    // The two that start a sound return false for a file that does not decode.
    virtual bool startEffect(EffectId, const std::filesystem::path&, bool /*loops*/) { return true; }
    virtual bool startMusic(const std::filesystem::path&) { return true; }

    virtual void stopEffect(EffectId) {}
    virtual void stopAllEffects() {}
    virtual void setEffectsPaused(bool) {}
    virtual void setVolumes(float /*music*/, float /*effects*/) {}
};

/// The system's sound output, or the silent speaker if there is none.
std::unique_ptr<Speaker> openSystemSpeaker();

}  // namespace parvola
