#pragma once

#include <optional>
#include <string>

#include "engine/services/save_file.h"

namespace parvola {

/// Everything that the game remembers: typed values under flat keys. Reads come from memory.
/// A key that is absent, or holds another type, reads as 0, false or the empty text.
class Store {
public:
    /// Every write asks for a flush. It is carried out, as one transaction, when the outermost batch ends, so
    /// whatever one frame or one host call writes is saved whole or not at all.
    class Batch {
    public:
        explicit Batch(Store& store) : store_(store) { ++store_.openBatches_; }
        Batch(const Batch&) = delete;
        ~Batch();

    private:
        Store& store_;
    };

    /// With an empty folder name, nothing is kept beyond the run.
    Store(const std::filesystem::path& folder, Platform& player);
    ~Store();

    int getInt(const std::string& key) const;
    /// None where the key is absent or holds another type, so that every int, 0 too, tells itself from none.
    std::optional<int> findInt(const std::string& key) const;
    bool getBool(const std::string& key) const { return getInt(key) == 1; }
    float getFloat(const std::string& key) const;
    std::string getString(const std::string& key) const;

    void setInt(const std::string& key, int value) { set(key, value); }
    void setBool(const std::string& key, bool value) { set(key, value ? 1 : 0); }
    void setFloat(const std::string& key, float value) { set(key, value); }
    void setString(const std::string& key, std::string value) { set(key, std::move(value)); }
    /// Stops at the ends of the range.
    void add(const std::string& key, int amount);

    const SavedValues& values() const { return values_; }

private:
    void set(const std::string& key, SavedValue value);
    void flush();

    Platform& player_;
    std::optional<SaveFile> file_;
    SavedValues values_;
    SavedValues unsaved_;
    int openBatches_ = 0;
    bool flushWanted_ = false;
    bool failing_ = false;
};

Store& store();

}  // namespace parvola
