#include "engine/window/window.h"

#include <SDL.h>
#include <SDL_image.h>
#include <malloc.h>

#include <algorithm>
#include <optional>

#include "engine/base/log.h"
#include "engine/base/startup_error.h"
#include "engine/scene/director.h"
#include "engine/scene/input.h"
#include "engine/services/file_headers.h"
#include "engine/video/letterbox.h"
#include "engine/video/resources.h"
#include "engine/video/sdl_canvas.h"
#include "engine/window/full_screen.h"

namespace parvola {
namespace {

/// A window manager frames a new window within a few events, if there is one.
constexpr int kFramesToFindTheFrame = 60;
constexpr Uint32 kRendererFlags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | SDL_RENDERER_PRESENTVSYNC;

bool isSet(const char* variable) {
    const char* value = SDL_getenv(variable);
    return value && *value;
}

/// Left to itself, SDL falls back to drawing unseen when there is no display.
std::string videoDrivers(const WindowOptions& options) {
    if (options.offscreen) return "offscreen";
    if (isSet("SDL_VIDEODRIVER")) return SDL_getenv("SDL_VIDEODRIVER");
    if (isSet("WAYLAND_DISPLAY")) return "x11,wayland";
    return "x11";
}

struct VideoSystem {
    explicit VideoSystem(const WindowOptions& options) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, videoDrivers(options).c_str(), SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
        SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");  // a finger arrives as the left mouse button
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        SDL_SetHint(SDL_HINT_APP_NAME, options.title.c_str());
        // The window's class, which a desktop matches with the menu entry: the same from the program and a Java host.
        SDL_setenv("SDL_VIDEO_X11_WMCLASS", "parvola", 0);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            throw StartupError(
                fmt::format("cannot open a display ({}); start the game from a graphical desktop", SDL_GetError()));
        }
    }
    VideoSystem(const VideoSystem&) = delete;
    ~VideoSystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

/// The size asked for, or where the room is smaller, the largest window of the picture's shape that fits it.
Size fitted(Size wanted, Size room) {
    if (wanted.width <= room.width && wanted.height <= room.height) return wanted;
    return Letterbox{room}.frame().size;
}

template <class T>
T* required(T* made) {
    if (made) return made;
    throw StartupError(fmt::format("cannot draw ({}); install OpenGL drivers, such as Mesa's", SDL_GetError()));
}

SDL_Window* createWindow(const WindowOptions& options) {
    const SurfaceFormat& surface = options.surface;
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, surface.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, surface.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, surface.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, surface.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, surface.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, surface.stencil);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, surface.multisampling);
    const Uint32 flags = SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    Size size{options.width, options.height};
    // Off screen there is no screen to fit, only the driver's made-up display.
    if (SDL_Rect usable{}; !options.offscreen && SDL_GetDisplayUsableBounds(0, &usable) == 0)
        size = fitted(size, {usable.w, usable.h});
    return SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                            static_cast<int>(size.width), static_cast<int>(size.height), flags);
}

void setIcon(SDL_Window& window, const std::filesystem::path& file) {
    if (file.empty()) return;
    // As every picture: one larger than a renderer holds is refused by its header, before its pixels are asked for.
    const auto header = headerOfPng(file);
    if (!header || header->pixels.width > kLongestPictureSide || header->pixels.height > kLongestPictureSide) {
        logWarning("the window has no icon: {} is not a PNG of at most {} pixels a side", file.string(),
                   kLongestPictureSide);
        return;
    }
    const Owned<SDL_Surface, SDL_FreeSurface> icon{IMG_Load(file.c_str())};
    if (icon) {
        SDL_SetWindowIcon(&window, icon.get());
    } else {
        logWarning("the window has no icon: {}", IMG_GetError());
    }
}

}  // namespace

void tuneAllocatorForDrawing() {
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    // Pictures are decoded on threads of their own; with an arena each, what they free stays spread over them all.
    mallopt(M_ARENA_MAX, 1);
}

struct Window::Parts {
    explicit Parts(const WindowOptions& options)
        : system(options),
          window(required(createWindow(options))),
          renderer(required(SDL_CreateRenderer(window.get(), -1, kRendererFlags))),
          canvas(*renderer),
          fullScreen(*window) {}

    /// Where the picture lies in the window now, and the pixels of a point that an event gives in the window's units.
    std::pair<Letterbox, Vec2> locate(int x, int y) const {
        int width = 1;
        int height = 1;
        int pixelsWide = 1;
        int pixelsHigh = 1;
        SDL_GetWindowSize(window.get(), &width, &height);
        SDL_GetRendererOutputSize(renderer.get(), &pixelsWide, &pixelsHigh);
        const Vec2 pixel{
            static_cast<float>(x) * static_cast<float>(pixelsWide) / static_cast<float>(std::max(width, 1)),
            static_cast<float>(y) * static_cast<float>(pixelsHigh) / static_cast<float>(std::max(height, 1))};
        return {Letterbox{Size{pixelsWide, pixelsHigh}}, pixel};
    }

    /// A touch or a turn of the wheel that begins on a bar touches nothing.
    std::optional<Vec2> onPicture(int x, int y) const {
        const auto [letterbox, pixel] = locate(x, y);
        if (!letterbox.shows(pixel)) return std::nullopt;
        return letterbox.toDesign(pixel);
    }

    /// In the design's units wherever it lies, on a bar too: a touch that goes on may stray onto one.
    Vec2 inDesignUnits(int x, int y) const {
        const auto [letterbox, pixel] = locate(x, y);
        return letterbox.toDesign(pixel);
    }

    /// Once a window manager has framed the window, the window shrinks if its frame leaves the usable screen.
    /// False while there is no frame to go by.
    bool keepFrameOnScreen() {
        int top = 0;
        int left = 0;
        int bottom = 0;
        int right = 0;
        SDL_Rect usable{};
        const int display = SDL_GetWindowDisplayIndex(window.get());
        if (SDL_GetWindowBordersSize(window.get(), &top, &left, &bottom, &right) != 0 ||
            top + left + bottom + right == 0 || SDL_GetDisplayUsableBounds(display, &usable) != 0) {
            return false;
        }
        int width = 0;
        int height = 0;
        SDL_GetWindowSize(window.get(), &width, &height);
        const Size now{width, height};
        const Size room{usable.w - left - right, usable.h - top - bottom};
        const Size size = fitted(now, room);
        if (size != now && !fullScreen.isOn()) {
            // Placed by the inside of the frame: the frame and all in the middle of the room.
            SDL_SetWindowSize(window.get(), static_cast<int>(size.width), static_cast<int>(size.height));
            SDL_SetWindowPosition(window.get(), usable.x + left + static_cast<int>(room.width - size.width) / 2,
                                  usable.y + top + static_cast<int>(room.height - size.height) / 2);
        }
        return true;
    }

    void follow(const SDL_WindowEvent& change) {
        if (change.event == SDL_WINDOWEVENT_FOCUS_LOST || change.event == SDL_WINDOWEVENT_MINIMIZED) {
            activity = Activity::Background;
        } else if (change.event == SDL_WINDOWEVENT_FOCUS_GAINED || change.event == SDL_WINDOWEVENT_RESTORED) {
            activity = Activity::Foreground;
        }
    }

    void handle(const SDL_Event& event) {
        switch (event.type) {
            case SDL_QUIT: activity = Activity::Closed; break;
            case SDL_WINDOWEVENT: follow(event.window); break;
            case SDL_MOUSEBUTTONDOWN:
                if (event.button.button != SDL_BUTTON_LEFT) break;
                if (const auto at = onPicture(event.button.x, event.button.y)) input().touchBegan(*at);
                break;
            case SDL_MOUSEBUTTONUP:
                if (event.button.button == SDL_BUTTON_LEFT)
                    input().touchEnded(inDesignUnits(event.button.x, event.button.y));
                break;
            case SDL_MOUSEMOTION: input().touchMoved(inDesignUnits(event.motion.x, event.motion.y)); break;
            case SDL_MOUSEWHEEL:
                if (const auto at = onPicture(event.wheel.mouseX, event.wheel.mouseY))
                    input().wheelTurned(*at, event.wheel.preciseY - event.wheel.preciseX);
                break;
            case SDL_KEYDOWN:
                if (event.key.keysym.sym == SDLK_F11 && !event.key.repeat) fullScreen.toggle();
                break;
            case SDL_KEYUP:
                if (event.key.keysym.sym == SDLK_ESCAPE) input().keyReleased(kBackKey);
                break;
            default: break;
        }
    }

    VideoSystem system;
    Owned<SDL_Window, SDL_DestroyWindow> window;
    Owned<SDL_Renderer, SDL_DestroyRenderer> renderer;
    SdlCanvas canvas;
    FullScreen fullScreen;
    std::size_t texturesSeen = 0;
    Activity activity = Activity::Foreground;
    int framesToPlace = 0;  ///< while the window manager may still be framing the window
};

Window::Window(const WindowOptions& options) : parts_(std::make_unique<Parts>(options)) {
    SDL_SetWindowMinimumSize(parts_->window.get(), 320, 180);
    setIcon(*parts_->window, options.icon);
    parts_->fullScreen.set(options.fullscreen);
}

Window::~Window() = default;

void Window::show() {
    SDL_ShowWindow(parts_->window.get());
    parts_->framesToPlace = kFramesToFindTheFrame;
}

void Window::switchFullScreen() { parts_->fullScreen.toggle(); }

Window::Activity Window::pumpEvents() {
    SDL_Event event;
    while (parts_->activity != Activity::Closed && SDL_PollEvent(&event)) parts_->handle(event);
    if (parts_->framesToPlace > 0) parts_->framesToPlace = parts_->keepFrameOnScreen() ? 0 : parts_->framesToPlace - 1;
    return parts_->activity;
}

void Window::draw(const Director& director) {
    SdlCanvas& canvas = parts_->canvas;
    const Size before = canvas.outputSize();
    canvas.beginFrame();
    if (const Size now = canvas.outputSize(); now != before)
        logDebug("drawing on {} x {} pixels", now.width, now.height);
    // A frame that may show pictures not drawn before decodes them all at once, before drawing.
    if (const std::size_t made = resources().texturesMade(); made != parts_->texturesSeen) {
        parts_->texturesSeen = made;
        canvas.prepare([&] { director.draw(canvas); });
    }
    director.draw(canvas);
}

void Window::present() { SDL_RenderPresent(parts_->renderer.get()); }

void Window::waitUntilDrawn() const { parts_->canvas.read(1, 1); }

Image Window::capture() const {
    const Size size = parts_->canvas.outputSize();
    return parts_->canvas.read(static_cast<int>(size.width), static_cast<int>(size.height));
}

void Window::openInBrowser(const std::string& address) {
    if (SDL_OpenURL(address.c_str()) != 0) logWarning("cannot open {}: {}", address, SDL_GetError());
}

}  // namespace parvola
