/*
 * Shows a message in a plain SDL window, without the engine's scenes or resources. The entry point
 * brings up SDL video and SDL_ttf and shuts them down again around showUntilAnswered, which opens
 * the fonts, window and renderer, lays everything out once in a Board and then redraws that until
 * an event answers it or the caller's check stops it. Whatever cannot be opened on the way ends
 * the call quietly, with no window left behind.
 */
#include "engine/window/message_window.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <string>

#include "engine/base/owned.h"
#include "engine/widgets/line_breaking.h"

namespace parvola {
namespace {

constexpr int kWidth = 560;
constexpr int kMargin = 28;
constexpr int kFontSize = 17;
constexpr SDL_Rect kButtonSize{0, 0, 120, 40};

using Font = Owned<TTF_Font, TTF_CloseFont>;
using Texture = Owned<SDL_Texture, SDL_DestroyTexture>;

// Asked before SDL starts, as SDL may fall back to a driver that draws unseen, and an unseen
// window would wait for an answer nobody can give. A variable that is set but empty counts as
// unset.
bool hasDisplay() {
    const char* driver = SDL_getenv("SDL_VIDEODRIVER");
    if (driver && std::string_view{driver} == "offscreen") return false;
    const char* x = SDL_getenv("DISPLAY");
    const char* wayland = SDL_getenv("WAYLAND_DISPLAY");
    return (x && *x) || (wayland && *wayland);
}

/// Lines that fit the room, broken as a label breaks them.
std::vector<std::string> wrapped(TTF_Font& font, const std::string& text, int room) {
    MeasuredText measured{text, [&font](const std::string& piece) {
                              int width = 0;
                              TTF_SizeUTF8(&font, piece.c_str(), &width, nullptr);
                              return static_cast<float>(width);
                          }};
    std::vector<std::string> lines;
    // The widths are measured in pixels at the font's real size, so the room is in pixels too; a
    // word wider than the room is broken.
    for (BrokenLine& line : breakLines(measured, static_cast<float>(room), true)) lines.push_back(std::move(line.text));
    return lines;
}

SDL_Color sdl(Color color) { return {color.r, color.g, color.b, color.a}; }

Texture lettering(SDL_Renderer& renderer, TTF_Font& font, const std::string& text, Color color) {
    // SDL_ttf refuses a text of no width, so an empty line is drawn as a space. The surface is
    // only needed until the texture has been made from it.
    const Owned<SDL_Surface, SDL_FreeSurface> surface{
        TTF_RenderUTF8_Blended(&font, text.empty() ? " " : text.c_str(), sdl(color))};
    return Texture{surface ? SDL_CreateTextureFromSurface(&renderer, surface.get()) : nullptr};
}

void fill(SDL_Renderer& renderer, const SDL_Rect& box, Color color) {
    SDL_SetRenderDrawColor(&renderer, color.r, color.g, color.b, color.a);
    SDL_RenderFillRect(&renderer, &box);
}

void place(SDL_Renderer& renderer, SDL_Texture* texture, int x, int y, bool centred) {
    int width = 0;
    int height = 0;
    // A text that could not be rendered has a null texture and is left out, while the rest of the
    // board is still drawn.
    if (!texture || SDL_QueryTexture(texture, nullptr, nullptr, &width, &height) != 0) return;
    const SDL_Rect box{centred ? x - width / 2 : x, y, width, height};
    SDL_RenderCopy(&renderer, texture, nullptr, &box);
}

/// What the window shows, laid out once.
struct Board {
    Board(SDL_Renderer& renderer, TTF_Font& font, TTF_Font& bold, const Message& message, const MessageWindowLook& look)
        : look(look) {
        title = lettering(renderer, bold, message.title, look.buttonText);
        for (const std::string& line : wrapped(font, filledIn(message.text, message.values), kWidth - 2 * kMargin)) {
            lines.push_back(lettering(renderer, font, line, look.text));
        }
        ok = lettering(renderer, bold, "OK", look.buttonText);
        lineHeight = TTF_FontLineSkip(&font);
        titleHeight = TTF_FontHeight(&bold);
        // The height grows with the text. With three lines of 20 pixels the text ends at 48 + 28 +
        // 60 = 136, the button starts at 164 and the window is 164 + 40 + 28 = 232 high.
        const int textBottom = kBand + kMargin + lineHeight * static_cast<int>(lines.size());
        button = {(kWidth - kButtonSize.w) / 2, textBottom + kMargin, kButtonSize.w, kButtonSize.h};
        height = button.y + button.h + kMargin;
    }

    void draw(SDL_Renderer& renderer) const {
        fill(renderer, {0, 0, kWidth, height}, look.background);
        fill(renderer, {0, 0, kWidth, kBand}, look.titleBand);
        place(renderer, title.get(), kMargin, (kBand - titleHeight) / 2, false);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            place(renderer, lines[i].get(), kMargin, kBand + kMargin + lineHeight * static_cast<int>(i), false);
        }
        fill(renderer, button, look.button);
        place(renderer, ok.get(), button.x + button.w / 2, button.y + (button.h - lineHeight) / 2, true);
    }

    static constexpr int kBand = 48;
    const MessageWindowLook& look;
    Texture title;
    std::vector<Texture> lines;
    Texture ok;
    int lineHeight = 0;
    int titleHeight = 0;
    SDL_Rect button{};
    int height = 0;
};

// Keys and the mouse button count on release. The button's box is in the window's units, as are
// the event's coordinates.
bool answers(const SDL_Event& event, const SDL_Rect& button) {
    switch (event.type) {
        case SDL_QUIT: return true;
        case SDL_WINDOWEVENT: return event.window.event == SDL_WINDOWEVENT_CLOSE;
        case SDL_KEYUP:
            return event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_RETURN ||
                   event.key.keysym.sym == SDLK_KP_ENTER;
        case SDL_MOUSEBUTTONUP: {
            const SDL_Point at{event.button.x, event.button.y};
            return event.button.button == SDL_BUTTON_LEFT && SDL_PointInRect(&at, &button);
        }
        default: return false;
    }
}

void showUntilAnswered(const Message& message, const MessageWindowLook& look, const std::function<bool()>& stops) {
    Font font;
    Font bold;
    for (const auto& file : look.fonts) {
        font.reset(TTF_OpenFont(file.c_str(), kFontSize));
        bold.reset(TTF_OpenFont(file.c_str(), kFontSize + 3));
        // Both sizes must come from the same file; if either fails, the next pass replaces both.
        if (font && bold) break;
    }
    if (!font || !bold) return;
    // Hidden and with a provisional height of 200, because the real height is known only once the
    // text is laid out, which already takes a renderer for its textures.
    const Owned<SDL_Window, SDL_DestroyWindow> window{SDL_CreateWindow(
        look.windowTitle.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth, 200, SDL_WINDOW_HIDDEN)};
    const Owned<SDL_Renderer, SDL_DestroyRenderer> renderer{
        window ? SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE) : nullptr};
    if (!renderer) return;
    // Declared after the fonts, window and renderer, and so destroyed before them.
    const Board board{*renderer, *font, *bold, message, look};
    SDL_SetWindowSize(window.get(), kWidth, board.height);
    SDL_SetWindowPosition(window.get(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    SDL_ShowWindow(window.get());
    SDL_RaiseWindow(window.get());
    for (bool answered = false; !answered && !stops();) {
        SDL_Event event;
        // The wait ends after 100 ms even without an event, so that stops() is asked again. Each
        // pass also redraws, which restores the picture after the window was covered or resized.
        if (SDL_WaitEventTimeout(&event, 100) != 0) answered = answers(event, board.button);
        board.draw(*renderer);
        SDL_RenderPresent(renderer.get());
    }
}

}  // namespace

void showMessageWindow(const Message& message, const MessageWindowLook& look, const std::function<bool()>& stops) {
    if (!hasDisplay() || SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
    if (TTF_Init() == 0) {
        // Its fonts are closed by the time it returns, as they must be before TTF_Quit.
        showUntilAnswered(message, look, stops);
        TTF_Quit();
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace parvola
