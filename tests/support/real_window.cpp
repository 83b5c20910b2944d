#include "support/real_window.h"

#include <csignal>
#include <thread>

namespace parvola {

using namespace std::chrono_literals;

RealWindow::RealWindow() : server_({"sh", "-c", "exec Xvfb -displayfd 1 -noreset -screen 0 1600x900x24 2>/dev/null"}) {
    server_.waitForOutput("\n");
    display_ = "DISPLAY=:" + std::to_string(std::stoi(server_.output()));
}

RealWindow::~RealWindow() {
    server_.signal(SIGTERM);
    server_.waitForExit();
}

Process RealWindow::start(const std::filesystem::path& data) {
    return Process{{buildFolder() / "parvola", "--verbose", "--data-dir", data}, {display_}};
}

std::string RealWindow::xdotool(Process::Words words) {
    words.insert(words.begin(), "xdotool");
    Process tool{words, {display_}};
    tool.waitForExit();
    return tool.output().substr(0, tool.output().find_last_not_of('\n') + 1);
}

std::string RealWindow::gameWindow() { return xdotool({"search", "--sync", "--onlyvisible", "--name", "^Parvola$"}); }

std::pair<int, int> RealWindow::pixelOf(Vec2 windowPoint) {
    return {static_cast<int>(windowPoint.x * 1280 / kWindowSize.width),
            static_cast<int>((kWindowSize.height - windowPoint.y) * 720 / kWindowSize.height)};
}

bool RealWindow::click(Process& program, Vec2 windowPoint, const std::string& until) {
    const std::string window = xdotool({"search", "--onlyvisible", "--name", "^Parvola$"});
    const auto [x, y] = pixelOf(windowPoint);
    return program.waitUntil([&] {
        if (program.output().find(until) != std::string::npos) return true;
        xdotool({"mousemove", "--window", window, std::to_string(x), std::to_string(y), "click", "1"});
        // A click a while, so that one meant for a screen does not land on the next.
        std::this_thread::sleep_for(400ms);
        return program.output().find(until) != std::string::npos;
    });
}

}  // namespace parvola
