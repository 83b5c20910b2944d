#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace parvola::tools {

namespace fs = std::filesystem;

/// One step of the resource build. Planning a job is cheap; `make` runs only if its input has changed.
struct Job {
    std::string source;               ///< for messages
    std::string input;                ///< everything that the result depends on
    std::vector<std::string> files;   ///< what it writes
    std::vector<std::string> frames;  ///< further names that it gives to the game
    std::function<void(const fs::path& folder)> make;
};

using Jobs = std::vector<Job>;

/// Brings the folder up to date, in parallel, and deletes what no job makes. Throws with every fault that it met.
/// Returns how many jobs had to run.
int build(const Jobs& jobs, const fs::path& folder);

/// A job that writes a text that is already known.
Job writing(const std::string& source, const std::string& file, const std::string& text);

// The planners, one for each kind of source.

Jobs planPictures(const fs::path& assets);
/// Each sheet as one picture, to look at.
Jobs planContactSheets(const fs::path& assets);
Jobs planSounds(const fs::path& assets);
Jobs planMusic(const fs::path& assets);
Jobs planParticles(const fs::path& assets);
Jobs planTexts(const fs::path& assets);
Jobs planFonts(const fs::path& assets);

}  // namespace parvola::tools
