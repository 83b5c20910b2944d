/*
 * Takes a window to the full screen and back by one of two routes, chosen on the way in by asking
 * the X root window for a window manager. The route by hand sets byHand_ and keeps the old place
 * and size in windowed_; the way back reads both, so it undoes the route that was taken.
 */
#include "engine/window/full_screen.h"

#include <SDL_syswm.h>
#include <X11/Xatom.h>

#include "engine/base/log.h"

namespace parvola {
namespace {

/// Whether a window manager announces itself on the root window. One that does is asked for the full screen, as
/// every current desktop's takes it; away from X, the system's own compositor is.
bool aWindowManagerAnnouncesItself(SDL_Window& window) {
    // SDL reads the version to learn which layout of the struct the caller has, so it is filled in
    // before the call.
    SDL_SysWMinfo system;
    SDL_VERSION(&system.version);
    if (!SDL_GetWindowWMInfo(&window, &system) || system.subsystem != SDL_SYSWM_X11) return true;
    Display* display = system.info.x11.display;
    // With True the atom is only looked up, not created: None means that no client has named it
    // yet.
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
    if (check == None) return false;
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* value = nullptr;
    // A missing property, or one that is not of type WINDOW, still returns Success, but with a
    // count of 0.
    const bool found = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW, &type,
                                          &format, &count, &remaining, &value) == Success &&
                       value && count == 1;
    if (value) XFree(value);
    return found;
}

}  // namespace

void FullScreen::set(bool on) {
    // A second call with true would otherwise save the screen's own bounds as the windowed ones.
    if (on == isOn()) return;
    if (!on && byHand_) {
        byHand_ = false;
        SDL_SetWindowBordered(&window_, SDL_TRUE);
        SDL_SetWindowSize(&window_, windowed_.w, windowed_.h);
        SDL_SetWindowPosition(&window_, windowed_.x, windowed_.y);
    } else if (!on) {
        SDL_SetWindowFullscreen(&window_, 0);
    } else if (aWindowManagerAnnouncesItself(window_)) {
        SDL_SetWindowFullscreen(&window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
    } else {
        SDL_Rect screen{};
        // Asked before anything changes, so that on failure the window stays as it was and isOn()
        // stays false.
        if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(&window_), &screen) != 0) {
            logWarning("cannot go full screen: {}", SDL_GetError());
            return;
        }
        logDebug("no window manager takes a full screen; covering the screen by hand");
        byHand_ = true;
        SDL_GetWindowPosition(&window_, &windowed_.x, &windowed_.y);
        SDL_GetWindowSize(&window_, &windowed_.w, &windowed_.h);
        SDL_SetWindowBordered(&window_, SDL_FALSE);
        SDL_SetWindowPosition(&window_, screen.x, screen.y);
        SDL_SetWindowSize(&window_, screen.w, screen.h);
    }
}

}  // namespace parvola
