/*
 * Replaces the process's `TZ` while an object lives, then restores the old value or unsets it.
 */
#pragma once

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace parvola {

/// The machine's time zone, set for one test.
class TimeZone {
public:
    explicit TimeZone(const char* zone) {
        // Copied, because `setenv` may invalidate the pointer that `getenv` returned.
        if (const char* old = std::getenv("TZ")) old_ = old;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~TimeZone() {
        old_ ? setenv("TZ", old_->c_str(), 1) : unsetenv("TZ");
        tzset();
    }
    TimeZone(const TimeZone&) = delete;
    TimeZone& operator=(const TimeZone&) = delete;

private:
    std::optional<std::string> old_;
};

}  // namespace parvola
