#pragma once

#include <optional>

#include "engine/base/geometry.h"
#include "engine/video/image.h"
#include "support/process.h"

namespace parvola {

/// The program in a real window on its own X server, with its clicks.
class RealWindow {
public:
    /// A screen of 1600 x 900 pixels, or as given ("1024x600"), with a window manager if one is named.
    explicit RealWindow(const std::string& windowManager = "", const std::string& screenSize = "1600x900");
    ~RealWindow();
    RealWindow(const RealWindow&) = delete;

    /// With `environment` (NAME=value) added to its own.
    Process start(const std::filesystem::path& data, Process::Words environment = {});
    std::string xdotool(Process::Words words);
    /// The game's window, once it shows.
    std::string gameWindow();
    /// A point of the game's 1024 x 768 units, y up, on the 1280 x 720 pixels of its window.
    static std::pair<int, int> pixelOf(Vec2 windowPoint);
    /// Clicks, again and again, where a point of the game's window shows, until the program says `until`.
    bool click(Process& program, Vec2 windowPoint, const std::string& until);
    const std::string& display() const { return display_; }
    /// What the whole screen shows.
    Image screen() const;

private:
    TempFolder frameBuffer_;
    Process server_;
    std::optional<Process> windowManager_;
    std::string display_;
};

}  // namespace parvola
