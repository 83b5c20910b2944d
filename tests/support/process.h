#pragma once

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "support/files.h"

namespace parvola {

/// Another program, running beside the test. It is killed with this object.
class Process {
public:
    using Words = std::vector<std::string>;

    /// It starts in the root folder, with neither a display nor a sound device unless `environment` (NAME=value)
    /// gives it one.
    explicit Process(Words command, const Words& environment = {});
    Process(const Process&) = delete;
    ~Process();

    /// Both of its streams so far.
    std::string output() const { return scratch_.read("output"); }
    /// False if it ended without printing the text.
    bool waitForOutput(const std::string& text);
    /// False if it ended, or `patience` passed, before the condition held.
    bool waitUntil(const std::function<bool()>& holds, std::chrono::seconds patience = std::chrono::minutes{1});
    /// Its exit status, or minus the signal that ended it; it is killed if it takes longer than `patience`.
    int waitForExit(std::chrono::seconds patience = std::chrono::minutes{1});
    void signal(int number) const;

private:
    bool hasEnded();

    TempFolder scratch_;
    pid_t id_ = 0;
    std::optional<int> status_;
};

/// The real program, drawing off screen, with its debug log on.
Process startParvola(const std::filesystem::path& dataFolder, Process::Words environment = {});

}  // namespace parvola
