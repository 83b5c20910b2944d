#pragma once

#include "engine/base/geometry.h"
#include "support/process.h"

namespace parvola {

/// The program in a real window on its own X server, with its clicks.
class RealWindow {
public:
    RealWindow();
    ~RealWindow();
    RealWindow(const RealWindow&) = delete;

    Process start(const std::filesystem::path& data);
    std::string xdotool(Process::Words words);
    /// The game's window, once it shows.
    std::string gameWindow();
    /// A point of the game's 1024 x 768 units, y up, on the 1280 x 720 pixels of its window.
    static std::pair<int, int> pixelOf(Vec2 windowPoint);
    /// Clicks, again and again, where a point of the game's window shows, until the program says `until`.
    bool click(Process& program, Vec2 windowPoint, const std::string& until);
    const std::string& display() const { return display_; }

private:
    Process server_;
    std::string display_;
};

}  // namespace parvola
