/*
 * Sends log lines to stderr through one spdlog logger, built on first use so that logging needs no
 * set-up. Until `setVerboseLog` turns them on, debug lines are dropped.
 */
#include "engine/base/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

namespace parvola {
namespace {

spdlog::logger& logger() {
    static spdlog::logger instance = [] {
        spdlog::logger made{"parvola", std::make_shared<spdlog::sinks::stderr_sink_mt>()};
        // A line reads like `parvola: warning: text`.
        made.set_pattern("%n: %l: %v");
        made.set_level(spdlog::level::warn);
        return made;
    }();
    return instance;
}

}  // namespace

void setVerboseLog(bool verbose) { logger().set_level(verbose ? spdlog::level::debug : spdlog::level::warn); }

void writeLog(LogLevel level, std::string_view line) {
    logger().log(level == LogLevel::Debug ? spdlog::level::debug : spdlog::level::warn, line);
}

}  // namespace parvola
