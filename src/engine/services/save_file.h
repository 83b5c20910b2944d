#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <variant>

struct sqlite3;

namespace parvola {

class Platform;

using SavedValue = std::variant<int, float, std::string>;
using SavedValues = std::unordered_map<std::string, SavedValue>;

/// `save.db` in the data folder, which it keeps to itself for as long as it lives.
class SaveFile {
public:
    /// Throws `StartupError` if another copy of the game holds the folder.
    explicit SaveFile(const std::filesystem::path& folder);
    SaveFile(const SaveFile&) = delete;
    ~SaveFile();

    /// A damaged save is moved aside and the player told. Throws `StartupError` rather than put a save at risk.
    SavedValues load(Platform& player);
    /// All or nothing. Returns what went wrong, if anything did.
    std::optional<std::string> write(const SavedValues& values);

    const std::filesystem::path& path() const { return path_; }

private:
    /// Returns false if another copy has the folder.
    bool lockFolder();
    std::filesystem::path moveAside() const;

    std::filesystem::path path_;
    int folderLock_ = -1;
    std::shared_ptr<sqlite3> writer_;
};

}  // namespace parvola
