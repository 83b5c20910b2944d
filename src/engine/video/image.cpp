#include "engine/video/image.h"

#include <SDL_image.h>

#include <algorithm>

#include "engine/base/owned.h"

namespace parvola {

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

std::optional<Image> Image::load(const std::filesystem::path& file) {
    Surface surface{IMG_Load(file.c_str())};
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!surface) return std::nullopt;

    Image image;
    image.width = surface->w;
    image.height = surface->h;
    const auto* first = static_cast<const Color*>(surface->pixels);
    image.pixels.assign(first, first + static_cast<std::size_t>(image.width) * image.height);
    surface.reset();  // before the pass below, so that the two copies are held together only briefly
    for (Color& pixel : image.pixels) {
        if (pixel.a != 255) pixel = pixel.premultiplied();
    }
    return image;
}

bool Image::savePng(const std::filesystem::path& file) const {
    // SDL has no read-only surfaces; saving does not write to this one.
    const Surface surface{SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color*>(pixels.data()), width, height, 32,
                                                             width * 4, SDL_PIXELFORMAT_RGBA32)};
    return surface && IMG_SavePNG(surface.get(), file.c_str()) == 0;
}

Image Image::halved() const {
    Image half{(width + 1) / 2, (height + 1) / 2};
    for (int y = 0; y < half.height; ++y) {
        const int below = std::min(2 * y + 1, height - 1);
        for (int x = 0; x < half.width; ++x) {
            const int beside = std::min(2 * x + 1, width - 1);
            const auto mean = [&](std::uint8_t Color::*channel) {
                const int sum = at(2 * x, 2 * y).*channel + at(beside, 2 * y).*channel + at(2 * x, below).*channel +
                                at(beside, below).*channel;
                return static_cast<std::uint8_t>((sum + 2) / 4);
            };
            half.at(x, y) = {mean(&Color::r), mean(&Color::g), mean(&Color::b), mean(&Color::a)};
        }
    }
    return half;
}

Image Image::greyed() const {
    Image grey{width, height};
    std::ranges::transform(pixels, grey.pixels.begin(), [](Color pixel) {
        const auto light = static_cast<std::uint8_t>((pixel.r * 77 + pixel.g * 150 + pixel.b * 29) >> 8);
        return Color{light, light, light, pixel.a};
    });
    return grey;
}

Image Image::thresholded(float threshold) const {
    Image shape{width, height};
    std::ranges::transform(pixels, shape.pixels.begin(), [threshold](Color pixel) {
        return static_cast<float>(pixel.a) > threshold * 255 ? kWhite : kClear;
    });
    return shape;
}

}  // namespace parvola
