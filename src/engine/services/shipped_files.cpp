/*
 * Looks up shipped files on disk and caches what it parses from them; a file that cannot be read
 * yields an empty value, so callers get a usable result either way.
 */
#include "engine/services/shipped_files.h"

#include "engine/base/log.h"
#include "engine/services/file_headers.h"

namespace parvola {

bool ShippedFiles::exists(const std::string& name) const {
    std::error_code ignored;
    return std::filesystem::is_regular_file(pathOf(name), ignored);
}

const PropertyList& ShippedFiles::propertyList(const std::string& name) {
    const auto [entry, isNew] = propertyLists_.try_emplace(name);
    // A failed load stays in the map as an empty list, so a broken file is not parsed again on the
    // next request.
    if (isNew) {
        auto loaded = PropertyList::load(pathOf(name));
        if (!loaded) reportBroken(name);
        entry->second = std::move(loaded).value_or(PropertyList{});
    }
    return entry->second;
}

Seconds ShippedFiles::soundLength(const std::string& name) {
    const auto [entry, isNew] = soundLengths_.try_emplace(name);
    // An empty name gives zero without being reported as broken.
    if (isNew && !name.empty()) {
        const auto length = lengthOfMp3(pathOf(name));
        if (!length) reportBroken(name);
        entry->second = length.value_or(Seconds{});
    }
    return entry->second;
}

void ShippedFiles::reportBroken(const std::string& name) {
    const std::scoped_lock guard{brokenGuard_};
    if (broken_.insert(name).second) logWarning("missing or malformed resource: {}", name);
}

}  // namespace parvola
