/*
 * Runs an X server that keeps its screen in a file, then the game on that display, with `xdotool`
 * as its mouse and the file as its picture. The server has to announce its display number before
 * the rest can start, because every later program gets the `DISPLAY` setting made from it. Clicks
 * are repeated until the program's output holds the awaited text.
 */
#include "support/real_window.h"

#include <fmt/core.h>

#include <csignal>
#include <stdexcept>
#include <thread>

namespace parvola {

using namespace std::chrono_literals;

// `exec` puts the server in the shell's place, so that signals reach the server itself. The shell
// opens descriptor 3 on the file `display`, where the number is written. `frameBuffer_` is
// declared before `server_` because its folder must exist first and outlast the server.
RealWindow::RealWindow(const std::string& windowManager, const std::string& screenSize)
    : server_({"sh", "-c",
               "exec Xvfb -displayfd 3 -noreset -screen 0 " + screenSize + "x24 -fbdir '" +
                   frameBuffer_.path().string() + "' 3>'" + (frameBuffer_ / "display").string() + "'"}) {
    // The server writes its display's number on a line once it takes connections; what it says goes to its output.
    const auto number = [&] { return frameBuffer_.read("display"); };
    // The newline shows that the number is complete; without it, display 12 might be read as 1.
    if (!server_.waitUntil([&] { return number().ends_with('\n'); })) {
        // With no patience, a server that has ended gives its own status, while one still running
        // is killed and gives -SIGKILL, which selects the message below.
        const int status = server_.waitForExit(0s);
        const std::string said = server_.output().substr(0, server_.output().find_last_not_of('\n') + 1);
        throw std::runtime_error(fmt::format("The X server Xvfb did not start for this test's window: {}. It said: {}",
                                             status == -SIGKILL ? "it gave no display number within a minute"
                                                                : fmt::format("it ended with status {}", status),
                                             said.empty() ? "nothing" : said));
    }
    display_ = "DISPLAY=:" + number().substr(0, number().size() - 1);
    if (windowManager.empty()) return;
    windowManager_.emplace(Process::Words{windowManager}, Process::Words{display_});
    // A manager announces itself on the root window once it has taken over.
    server_.waitUntil([&] {
        Process look{{"xprop", "-root", "_NET_SUPPORTING_WM_CHECK"}, {display_}};
        look.waitForExit();
        return look.output().find("window id") != std::string::npos;
    });
}

Image RealWindow::screen() const {
    // The server keeps its screen as an X window dump: a header of big-endian words, colours, then the pixels.
    const std::string dump = frameBuffer_.read("Xvfb_screen0");
    const auto word = [&](std::size_t index) {
        const auto* bytes = reinterpret_cast<const unsigned char*>(dump.data()) + index * 4;
        return static_cast<std::size_t>(bytes[0]) << 24 | bytes[1] << 16 | bytes[2] << 8 | bytes[3];
    };
    const std::size_t headerSize = word(0);
    const std::size_t width = word(4);
    const std::size_t height = word(5);
    const std::size_t rowBytes = word(12);
    // The colour table lies between header and pixels, 12 bytes an entry: a header of 160 bytes
    // and 256 colours would put the first pixel at 160 + 3072 = 3232.
    const std::size_t pixelsAt = headerSize + word(19) * 12;
    Image image{static_cast<int>(width), static_cast<int>(height)};
    for (std::size_t y = 0; y < height; ++y) {
        for (std::size_t x = 0; x < width; ++x) {
            const auto* pixel = reinterpret_cast<const unsigned char*>(dump.data()) + pixelsAt + y * rowBytes + x * 4;
            // Blue comes first in the file, so the bytes are taken in reverse; the fourth is
            // ignored and the image made opaque.
            image.at(static_cast<int>(x), static_cast<int>(y)) = {pixel[2], pixel[1], pixel[0], 255};
        }
    }
    return image;
}

RealWindow::~RealWindow() {
    // SIGTERM lets the server shut down in order, before the destructor of `server_` would kill it
    // outright.
    server_.signal(SIGTERM);
    server_.waitForExit();
}

Process RealWindow::start(const std::filesystem::path& data, Process::Words environment) {
    environment.insert(environment.begin(), display_);
    return Process{{buildFolder() / "parvola", "--verbose", "--data-dir", data}, environment};
}

std::string RealWindow::xdotool(Process::Words words) {
    words.insert(words.begin(), "xdotool");
    Process tool{words, {display_}};
    tool.waitForExit();
    // Trailing newlines go. For empty output `find_last_not_of` gives `npos`, and adding 1 wraps
    // to 0, so the result is empty.
    return tool.output().substr(0, tool.output().find_last_not_of('\n') + 1);
}

std::string RealWindow::gameWindow() { return xdotool({"search", "--sync", "--onlyvisible", "--name", "^Parvola$"}); }

std::pair<int, int> RealWindow::pixelOf(Vec2 windowPoint) {
    // The y axis is turned over: (512, 384) becomes (640, 360), and the top left corner (0, 768)
    // becomes (0, 0).
    return {static_cast<int>(windowPoint.x * 1280 / kWindowSize.width),
            static_cast<int>((kWindowSize.height - windowPoint.y) * 720 / kWindowSize.height)};
}

bool RealWindow::click(Process& program, Vec2 windowPoint, const std::string& until) {
    // There is no `--sync` here, so the window must show already; `gameWindow` waits for that.
    const std::string window = xdotool({"search", "--onlyvisible", "--name", "^Parvola$"});
    const auto [x, y] = pixelOf(windowPoint);
    return program.waitUntil([&] {
        // The whole output is searched, so a text printed earlier ends the wait without a click.
        if (program.output().find(until) != std::string::npos) return true;
        xdotool({"mousemove", "--window", window, std::to_string(x), std::to_string(y), "click", "1"});
        // A click a while, so that one meant for a screen does not land on the next.
        std::this_thread::sleep_for(400ms);
        return program.output().find(until) != std::string::npos;
    });
}

}  // namespace parvola
