#pragma once

#include <filesystem>
#include <optional>

namespace parvola {

struct Options {
    std::filesystem::path dataFolder;
    bool fullscreen = false;
    bool verbose = false;
};

/// None if the command line only asked for the help or the version, which have then been printed.
/// Throws `StartupError` for one that it does not understand.
std::optional<Options> parseOptions(int argc, const char* const* argv);

}  // namespace parvola
