#pragma once

#include <SDL.h>

namespace parvola {

/// Switches a window between its own size and the whole screen. A window manager does that on request; without
/// one, or with one that does not know full screens, the window is laid over the screen by hand, so that it is as
/// large as the game draws.
class FullScreen {
public:
    explicit FullScreen(SDL_Window& window) : window_(window) {}

    bool isOn() const { return byHand_ || (SDL_GetWindowFlags(&window_) & SDL_WINDOW_FULLSCREEN); }
    void set(bool on);
    void toggle() { set(!isOn()); }

private:
    SDL_Window& window_;
    bool byHand_ = false;
    SDL_Rect windowed_{};
};

}  // namespace parvola
