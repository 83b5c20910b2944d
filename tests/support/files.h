#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace parvola {

/// Where the programs and `resources/` of this build lie.
std::filesystem::path buildFolder();

/// A new, empty folder that goes with this object.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    ~TempFolder();

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

    /// Makes the folders on the way.
    void write(const std::string& name, const std::string& bytes) const;
    /// Empty for a file that is not there.
    std::string read(const std::string& name) const;

private:
    std::filesystem::path path_;
};

/// The first chunks of a PNG whose header claims this size, as far as its pixels: a picture that only its header
/// says is large.
std::string pngHeaderOf(std::uint32_t width, std::uint32_t height);

/// Runs SQL on a database through a connection of its own. Returns the rows as lines, with '|' between the values.
std::string runSql(const std::filesystem::path& database, const std::string& sql);

}  // namespace parvola
