/*
 * Takes the place of the game's host, platform and speaker, and keeps what they are asked in
 * public members for a test to read. The lists only grow here, in the order of the calls, while
 * `unstopped` also shrinks as effects are stopped.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "bridge/host.h"
#include "engine/services/platform.h"
#include "engine/services/speaker.h"
#include "engine/video/resources.h"

// Stand-ins for the world around the game. They note what is asked of them.

namespace parvola {

using Texts = std::vector<std::string>;

struct RecordingHost final : Host {
    void request(HostRequest what) override { requests.push_back(what); }
    void submitScore(const std::string& leaderboard, int score) override { scores.emplace_back(leaderboard, score); }
    void showLeaderboard(const std::string& leaderboard) override { leaderboards.push_back(leaderboard); }
    void sendScreen(const std::string& name) override { screens.push_back(name); }
    // Answered from the resources, so that timing based on a sound's length follows the sound
    // itself.
    Seconds soundDuration(const std::string& file) override { return resources().soundLength(file); }
    bool hasNewerVersion() override { return newerVersion; }

    std::vector<HostRequest> requests;
    std::vector<std::pair<std::string, int>> scores;
    Texts leaderboards;
    Texts screens;
    bool newerVersion = false;
};

// The using-declaration keeps any other `showMessage` overloads of the base callable, which the
// override would otherwise hide.
struct RecordingPlatform final : Platform {
    using Platform::showMessage;
    void showMessage(Message message) override {
        // Noted before the call below, which moves the message away. A title "Shop" with the text
        // "Closed" is kept as "Shop: Closed".
        messages.push_back(message.title + ": " + filledIn(message.text, message.values));
        Platform::showMessage(std::move(message));
    }
    void openInBrowser(const std::string& address) override { addresses.push_back(address); }

    Texts messages;
    Texts addresses;
};

struct RecordingSpeaker final : Speaker {
    // Returning true reports the effect as started, though nothing is played.
    bool startEffect(EffectId id, const std::filesystem::path& file, bool loops) override {
        effects.push_back(file.filename());
        unstopped[id] = {file.filename(), loops};
        return true;
    }
    bool startMusic(const std::filesystem::path& file) override {
        tracks.push_back(file.filename());
        return true;
    }
    void stopEffect(EffectId id) override { unstopped.erase(id); }
    void stopAllEffects() override { unstopped.clear(); }
    void setEffectsPaused(bool paused) override { effectsPaused = paused; }

    struct Effect {
        std::string name;
        bool loops = false;
    };

    Texts effects;  ///< every one that was started
    Texts tracks;
    // An effect that does not loop also stays until it is stopped, as nothing here notices the end
    // of a sound; a check for lasting noise must look at `loops`.
    std::map<EffectId, Effect> unstopped;
    bool effectsPaused = false;
};

}  // namespace parvola
