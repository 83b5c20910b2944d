/*
 * Keeps the game's values in memory and passes changes on to the save file in batches. A write
 * updates the values at once and notes the change as unsaved; the end of the outermost batch, or
 * the store's destruction, hands the noted changes to the file together.
 */
#include "engine/services/store.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "engine/base/saturated.h"
#include "engine/services/platform.h"

namespace parvola {
namespace {

template <class T>
T valueOr(const SavedValues& values, const std::string& key) {
    const auto found = values.find(key);
    const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : T{};
}

}  // namespace

Store::Batch::~Batch() {
    // An inner batch ending takes the count from 2 to 1 and writes nothing.
    if (--store_.openBatches_ == 0 && store_.flushWanted_) store_.flush();
}

Store::Store(const std::filesystem::path& folder, Platform& player) : player_(player) {
    if (!folder.empty()) values_ = file_.emplace(folder).load(player);
}

Store::~Store() { flush(); }

int Store::getInt(const std::string& key) const { return valueOr<int>(values_, key); }

std::optional<int> Store::findInt(const std::string& key) const {
    const auto found = values_.find(key);
    const int* value = found == values_.end() ? nullptr : std::get_if<int>(&found->second);
    return value ? std::optional{*value} : std::nullopt;
}

float Store::getFloat(const std::string& key) const { return valueOr<float>(values_, key); }

std::string Store::getString(const std::string& key) const { return valueOr<std::string>(values_, key); }

void Store::add(const std::string& key, int amount) {
    // The sum is formed in a wider type, so adding 1 to the largest int cannot overflow before it
    // is clamped.
    setInt(key, saturated(static_cast<long long>(getInt(key)) + amount));
}

void Store::set(const std::string& key, SavedValue value) {
    // Set even when the value turns out unchanged, so that changes left over from a failed save
    // are tried again.
    flushWanted_ = true;
    const auto [entry, isNew] = values_.try_emplace(key, value);
    if (!isNew && entry->second == value) return;
    entry->second = value;
    if (file_) unsaved_[key] = std::move(value);
}

void Store::flush() {
    flushWanted_ = false;
    if (!file_ || unsaved_.empty()) return;
    const auto failure = file_->write(unsaved_);
    // The player is told at the first failure of a run of failures; a successful write makes the
    // next failure news again. Meanwhile the unsaved changes are kept and grow with later ones.
    const bool alreadyReported = std::exchange(failing_, failure.has_value());
    if (!failure) {
        unsaved_.clear();
    } else if (!alreadyReported) {
        player_.showMessage({"Cannot save",
                             "Your progress cannot be written to {} ({}). You can play on; "
                             "it will be saved as soon as that is possible again.",
                             {file_->path().string(), *failure}});
    }
}

}  // namespace parvola
