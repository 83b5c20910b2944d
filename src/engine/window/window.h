#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/services/platform.h"
#include "engine/video/image.h"

namespace parvola {

class Director;

/// Bits per channel of the drawing surface, and its samples per pixel.
struct SurfaceFormat {
    int red = 8;
    int green = 8;
    int blue = 8;
    int alpha = 0;
    int depth = 0;
    int stencil = 0;
    int multisampling = 0;
};

struct WindowOptions {
    std::string title;
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    bool offscreen = false;  ///< draw without a display
    std::filesystem::path icon;
    SurfaceFormat surface;
};

/// For the start of `main`. Without a GPU, the renderer otherwise maps and unmaps its working memory in every frame,
/// which doubles the frame time.
void tuneAllocatorForDrawing();

/// The real window: draws the scenes and turns the system's events into input.
class Window final : public Platform {
public:
    enum class Activity { Foreground, Background, Closed };

    /// Starts hidden. Throws `StartupError` if there is nothing to draw on.
    explicit Window(const WindowOptions& options);
    ~Window() override;

    void show();
    /// Between its own size and the whole screen, as F11 does.
    void switchFullScreen();
    /// Hands the waiting touches and keys to `input()` and says where that leaves the window.
    Activity pumpEvents();

    void draw(const Director& director);
    void present();
    /// Blocks until the drawn frame is complete, for measuring it.
    void waitUntilDrawn() const;
    /// The whole window, bars and all.
    Image capture() const;

private:
    void openInBrowser(const std::string& address) override;

    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace parvola
