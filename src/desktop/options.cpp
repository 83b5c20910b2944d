/*
 * Parses the command line with CLI11 into the settings for one run, and turns the library's
 * exceptions into an empty result or a `BadOption`. The data folder is settled last, so help and
 * the version are answered even where no home folder is set.
 */
#include "desktop/options.h"

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <cstdlib>

#include "app/runtime.h"
#include "engine/base/startup_error.h"

namespace parvola {
namespace {

// An unset, empty or relative value counts as missing: the empty path sends the caller on to its
// next choice.
std::filesystem::path folderIn(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value == '/' ? value : "";
}

std::filesystem::path defaultDataFolder() {
    if (const auto data = folderIn("XDG_DATA_HOME"); !data.empty()) return data / "parvola";
    if (const auto home = folderIn("HOME"); !home.empty()) return home / ".local/share/parvola";
    throw StartupError("there is no home folder to save in; name a folder with --data-dir");
}

}  // namespace

std::optional<Options> parseOptions(int argc, const char* const* argv) {
    Options options;
    std::string dataFolder;
    CLI::App command{fmt::format("{}: run four dessert shops against the clock.", kGameTitle), "parvola"};
    command.add_option("--data-dir", dataFolder, "Where the game is saved (default: $XDG_DATA_HOME/parvola)")
        ->type_name("DIR");
    command.add_flag("--fullscreen", options.fullscreen, "Start in full screen (F11 switches)");
    command.add_flag("--verbose", options.verbose, "Write the debug log to stderr");
    command.set_version_flag("--version", fmt::format("{} {}", kGameTitle, PARVOLA_VERSION));
    try {
        // CLI11 answers help and version by throwing `Success`, which is itself a `ParseError`, so
        // it has to be caught first.
        command.parse(argc, argv);
    } catch (const CLI::Success& answered) {
        command.exit(answered);
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        throw BadOption(std::string{error.what()} + "; see parvola --help");
    }
    options.dataFolder = dataFolder.empty() ? defaultDataFolder() : std::filesystem::path{dataFolder};
    return options;
}

}  // namespace parvola
