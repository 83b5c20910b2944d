/*
 * Opens font files through SDL_ttf, measures lines with them and blends their letters into images.
 * Measuring uses one fixed size and returns fractions of it, while painting opens the face at the
 * pen's real size and stroke. Both get their fonts from one cache of handles, which also remembers
 * faces that failed to open, so that measuring gives 0 and painting does nothing for them.
 */
#include "engine/video/fonts.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/base/letters.h"
#include "engine/base/owned.h"
#include "engine/video/resources.h"

namespace parvola {
namespace {

constexpr const char* kFallbackFace = "Fallback.ttf";
/// Text is measured at one size and scaled, so that fitting it into a box opens no further handles.
constexpr int kMeasuringSize = 100;
constexpr std::size_t kMostHandles = 48;

// Both colours are premultiplied, so the sum cannot pass 255: half-covering white (128, alpha 128)
// over opaque white gives 128 + 127 = 255.
Color over(Color top, Color below) {
    const auto blend = [&](std::uint8_t Color::*channel) {
        return static_cast<std::uint8_t>(top.*channel + Color::times(below.*channel, 255 - top.a));
    };
    return {blend(&Color::r), blend(&Color::g), blend(&Color::b), blend(&Color::a)};
}

}  // namespace

struct Fonts::Handle {
    Owned<TTF_Font, TTF_CloseFont> font;  ///< null for a broken face
};

Fonts::Fonts(Resources& resources) : resources_(resources) { TTF_Init(); }

Fonts::~Fonts() {
    // The fonts must be closed before TTF_Quit shuts the library down.
    handles_.clear();
    TTF_Quit();
}

Fonts::Handle& Fonts::open(const Pen& pen) {
    if (const auto known = handles_.find(pen); known != handles_.end()) return *known->second;
    // Emptying the cache ends the life of handles returned earlier, so a caller must not hold one
    // across another call to this method.
    if (handles_.size() >= kMostHandles) handles_.clear();

    // Each stroke has a handle of its own, since changing it would empty the handle's glyph cache.
    Handle& handle = *(handles_[pen] = std::make_unique<Handle>());
    // A face that fails keeps its entry with a null font, so it is not opened again while the
    // entry lasts.
    handle.font.reset(TTF_OpenFont(resources_.pathOf(pen.face).c_str(), pen.size));
    if (handle.font) {
        TTF_SetFontHinting(handle.font.get(), TTF_HINTING_NONE);
        TTF_SetFontOutline(handle.font.get(), pen.stroke);
    } else {
        resources_.reportBroken(pen.face);
    }
    return handle;
}

std::string Fonts::faceFor(const std::string& font, const std::string& text) {
    const std::string face = font.find('.') == std::string::npos ? font + ".ttf" : font;
    TTF_Font* handle = open({face, kMeasuringSize}).font.get();
    const auto isProvided = [handle](char32_t letter) {
        // A line break is not drawn, so a font need not have a glyph for it.
        return letter == '\n' || TTF_GlyphIsProvided32(handle, letter);
    };
    return handle && std::ranges::all_of(codePoints(text), isProvided) ? face : kFallbackFace;
}

float Fonts::width(const std::string& face, const std::string& line) {
    int pixels = 0;
    measuredBytes_ += line.size();
    if (TTF_Font* font = open({face, kMeasuringSize}).font.get()) TTF_SizeUTF8(font, line.c_str(), &pixels, nullptr);
    return static_cast<float>(pixels) / kMeasuringSize;
}

float Fonts::capHeight(const std::string& face) {
    int pixels = 0;
    if (TTF_Font* font = open({face, kMeasuringSize}).font.get()) {
        TTF_GlyphMetrics32(font, 'H', nullptr, nullptr, nullptr, &pixels, nullptr);
    }
    return static_cast<float>(pixels) / kMeasuringSize;
}

void Fonts::paint(Image& image, const Pen& pen, const std::string& line, Vec2 start, Color color) {
    TTF_Font* font = open(pen).font.get();
    if (!font) return;
    // Rendered in opaque white because just the alpha is used below, as coverage; the colour comes
    // from the argument.
    const Owned<SDL_Surface, SDL_FreeSurface> letters{TTF_RenderUTF8_Blended(font, line.c_str(), {255, 255, 255, 255})};
    if (!letters) return;

    // SDL_ttf makes room above the ascent for any letter that rises beyond it. Both figures include the stroke twice.
    int rise = TTF_FontAscent(font);
    for (const char32_t letter : codePoints(line)) {
        int top = 0;
        TTF_GlyphMetrics32(font, letter, nullptr, nullptr, nullptr, &top, nullptr);
        rise = std::max(rise, top);
    }
    const int left = static_cast<int>(std::lround(start.x)) - pen.stroke;
    // The baseline lies rise - stroke rows down the surface. With a start at 100, a rise of 84 and
    // a stroke of 2, the surface begins at row 18 and its baseline falls on 18 + 82 = 100.
    const int upper = static_cast<int>(std::lround(start.y)) - rise + pen.stroke;

    // The loop bounds clip the surface to the image: with upper at -5, the first five rows are
    // skipped and row 5 lands on image row 0.
    for (int y = std::max(0, -upper); y < std::min(letters->h, image.height - upper); ++y) {
        const Uint32* row = static_cast<const Uint32*>(letters->pixels) + std::ptrdiff_t{y} * (letters->pitch / 4);
        for (int x = std::max(0, -left); x < std::min(letters->w, image.width - left); ++x) {
            const auto coverage = static_cast<int>(row[x] >> 24);
            Color& pixel = image.at(left + x, upper + y);
            if (coverage > 0) pixel = over(color.faded(coverage).premultiplied(), pixel);
        }
    }
}

}  // namespace parvola
