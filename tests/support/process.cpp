/*
 * Runs another program through `env`, with both its streams going to one scratch file, and follows
 * it by polling. The other waits rest on `waitUntil`, which also gives up once the child has
 * ended. `hasEnded` collects the exit status once and keeps it; from then on `signal` does
 * nothing, since the system may have given the number to another process.
 */
#include "support/process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <thread>

namespace parvola {

using namespace std::chrono_literals;

Process::Process(Words command, const Words& environment) {
    // The caller's words end up after the defaults, and `env` lets the later one win: `DISPLAY=:5`
    // holds in spite of `--unset=DISPLAY`.
    command.insert(command.begin(), environment.begin(), environment.end());
    command.insert(command.begin(), {"env", "--chdir=/", "--unset=DISPLAY", "--unset=WAYLAND_DISPLAY",
                                     "--unset=SDL_VIDEODRIVER", "SDL_AUDIODRIVER=dummy"});
    // The extra element stays null and ends the list, as `posix_spawnp` requires. The pointers
    // lead into `command`, which must not change from here on.
    std::vector<char*> argv(command.size() + 1);
    std::ranges::transform(command, argv.begin(), [](std::string& word) { return word.data(); });

    posix_spawn_file_actions_t streams;
    posix_spawn_file_actions_init(&streams);
    posix_spawn_file_actions_addopen(&streams, STDOUT_FILENO, (scratch_ / "output").c_str(), O_WRONLY | O_CREAT, 0600);
    posix_spawn_file_actions_adddup2(&streams, STDOUT_FILENO, STDERR_FILENO);
    const int error = posix_spawnp(&id_, "env", &streams, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&streams);
    if (error != 0) throw std::runtime_error("cannot start a process");
}

Process::~Process() {
    signal(SIGKILL);
    waitForExit();
}

bool Process::hasEnded() {
    int status = 0;
    // `waitpid` gives 0 while the child runs. An exit with status 3 is kept as 3, a death by
    // SIGKILL as -9.
    if (!status_ && waitpid(id_, &status, WNOHANG) == id_) {
        status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
    }
    return status_.has_value();
}

bool Process::waitUntil(const std::function<bool()>& holds, std::chrono::seconds patience) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (!holds()) {
        // Asked once more, because the child may have met the condition just before it ended.
        if (hasEnded() || std::chrono::steady_clock::now() > deadline) return holds();
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

bool Process::waitForOutput(const std::string& text) {
    return waitUntil([&] { return output().find(text) != std::string::npos; });
}

int Process::waitForExit(std::chrono::seconds patience) {
    while (!waitUntil([this] { return hasEnded(); }, patience)) signal(SIGKILL);
    return status_.value_or(-SIGKILL);
}

void Process::signal(int number) const {
    if (!status_) kill(id_, number);
}

Process startParvola(const std::filesystem::path& dataFolder, Process::Words environment) {
    environment.insert(environment.begin(), "SDL_VIDEODRIVER=offscreen");
    return Process{{buildFolder() / "parvola", "--verbose", "--data-dir", dataFolder}, environment};
}

}  // namespace parvola
