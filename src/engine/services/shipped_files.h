#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <set>
#include <string>

#include "engine/base/seconds.h"
#include "engine/services/property_list.h"

namespace parvola {

/// The files that ship with the game, by name, and those of them found missing or malformed, each logged once.
/// Pictures are made of them one floor up, by `Resources`.
class ShippedFiles {
public:
    explicit ShippedFiles(std::filesystem::path folder) : folder_(std::move(folder)) {}

    std::filesystem::path pathOf(const std::string& name) const { return folder_ / name; }
    bool exists(const std::string& name) const;

    /// Parsed once.
    const PropertyList& propertyList(const std::string& name);
    /// Zero for a sound that cannot be played.
    Seconds soundLength(const std::string& name);

    /// Also from the threads that decode pictures.
    void reportBroken(const std::string& name);
    const std::set<std::string>& broken() const { return broken_; }

private:
    std::filesystem::path folder_;
    std::map<std::string, PropertyList> propertyLists_;
    std::map<std::string, Seconds> soundLengths_;
    std::set<std::string> broken_;
    std::mutex brokenGuard_;
};

}  // namespace parvola
