#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>

namespace parvola {

struct Options {
    std::filesystem::path dataFolder;
    bool fullscreen = false;
    bool verbose = false;
};

/// An option that the program does not understand, with the hint to its usage.
struct BadOption : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// None if the command line only asked for the help or the version, which have then been printed.
/// Throws `BadOption` for one that it does not understand, and `StartupError` if there is nowhere to save.
std::optional<Options> parseOptions(int argc, const char* const* argv);

}  // namespace parvola
