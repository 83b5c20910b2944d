#pragma once

#include <fmt/core.h>

#include <string_view>

namespace parvola {

enum class LogLevel { Debug, Warning };

/// Warnings always reach stderr; debug lines only when this is on.
void setVerboseLog(bool verbose);
void writeLog(LogLevel level, std::string_view line);

template <class... Args>
void logDebug(fmt::format_string<Args...> format, Args&&... args) {
    writeLog(LogLevel::Debug, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void logWarning(fmt::format_string<Args...> format, Args&&... args) {
    writeLog(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace parvola
