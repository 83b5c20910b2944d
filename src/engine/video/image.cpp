#include "engine/video/image.h"

#include <SDL_image.h>
#include <png.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdio>
#include <span>

#include "engine/base/owned.h"

namespace parvola {
namespace {

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;
using File = Owned<std::FILE, std::fclose>;

/// As `Color::premultiplied`, with red and blue multiplied together in the halves of one word.
void premultiply(std::span<Color> pixels) {
    static_assert(std::endian::native == std::endian::little, "red is taken to be the low byte");
    for (Color& pixel : pixels) {
        const std::uint32_t alpha = pixel.a;
        if (alpha == 255) continue;
        const auto word = std::bit_cast<std::uint32_t>(pixel);
        // Each half holds channel * alpha + 128, below 2^16; adding its own high byte and shifting rounds as `times`.
        std::uint32_t redBlue = (word & 0x00ff00ffU) * alpha + 0x00800080U;
        redBlue = ((redBlue + ((redBlue >> 8) & 0x00ff00ffU)) >> 8) & 0x00ff00ffU;
        std::uint32_t green = ((word >> 8) & 0xffU) * alpha + 0x80U;
        green = (green + (green >> 8)) >> 8;
        pixel = std::bit_cast<Color>(redBlue | (green << 8) | (alpha << 24));
    }
}

/// Reads a PNG straight into an image, each row premultiplied while it is at hand: one copy of the pixels, one pass.
class PngReader {
public:
    PngReader() : png_(png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, ignoreWarning)) {
        if (png_) info_ = png_create_info_struct(png_);
    }
    PngReader(const PngReader&) = delete;
    PngReader& operator=(const PngReader&) = delete;
    ~PngReader() { png_destroy_read_struct(&png_, &info_, nullptr); }

    /// False for a file that is not a whole PNG. On an error libpng jumps back here, past no destructor.
    bool read(std::FILE& file, Image& image) {
        if (!info_) return false;
        // NOLINTNEXTLINE(cert-err52-cpp): libpng reports its errors by a long jump only.
        if (setjmp(png_jmpbuf(png_))) return false;
        // The zlib checksum costs a tenth of the decoding; the chunks' own checksums still catch a damaged file.
        png_set_option(png_, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
        // Refused in the header, before its pixels are asked for.
        png_set_user_limits(png_, kLongestPictureSide, kLongestPictureSide);
        png_init_io(png_, &file);
        png_read_info(png_, info_);
        png_set_expand(png_);
        png_set_strip_16(png_);
        png_set_gray_to_rgb(png_);
        png_set_add_alpha(png_, 0xff, PNG_FILLER_AFTER);
        const int passes = png_set_interlace_handling(png_);
        png_read_update_info(png_, info_);
        const auto width = static_cast<int>(png_get_image_width(png_, info_));
        const auto height = static_cast<int>(png_get_image_height(png_, info_));
        if (png_get_rowbytes(png_, info_) != static_cast<std::size_t>(width) * sizeof(Color)) return false;

        image = Image{width, height};
        for (int pass = 0; pass < passes; ++pass) {
            for (int y = 0; y < height; ++y) {
                const auto row = std::span{image.pixels}.subspan(static_cast<std::size_t>(y) * width, width);
                png_read_row(png_, reinterpret_cast<png_bytep>(row.data()), nullptr);
                if (passes == 1) premultiply(row);
            }
        }
        if (passes > 1) premultiply(image.pixels);
        return true;
    }

private:
    static void ignoreWarning(png_structp /*png*/, png_const_charp /*message*/) {}

    png_structp png_ = nullptr;
    png_infop info_ = nullptr;
};

bool isPng(std::FILE& file) {
    std::array<png_byte, 8> signature{};
    const bool png = std::fread(signature.data(), 1, signature.size(), &file) == signature.size() &&
                     png_sig_cmp(signature.data(), 0, signature.size()) == 0;
    return std::fseek(&file, 0, SEEK_SET) == 0 && png;
}

/// Any other kind of picture that SDL_image reads.
std::optional<Image> loadOther(const std::filesystem::path& file) {
    Surface surface{IMG_Load(file.c_str())};
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!surface || surface->w > kLongestPictureSide || surface->h > kLongestPictureSide) return std::nullopt;

    Image image{surface->w, surface->h};
    for (int y = 0; y < image.height; ++y) {
        const auto* row = reinterpret_cast<const Color*>(static_cast<const std::byte*>(surface->pixels) +
                                                         static_cast<std::ptrdiff_t>(y) * surface->pitch);
        std::copy_n(row, image.width, image.pixels.begin() + static_cast<std::ptrdiff_t>(y) * image.width);
    }
    surface.reset();  // before the pass below, so that the two copies are held together only briefly
    premultiply(image.pixels);
    return image;
}

}  // namespace

std::optional<Image> Image::load(const std::filesystem::path& file) {
    const File opened{std::fopen(file.c_str(), "rb")};
    if (!opened) return std::nullopt;
    if (!isPng(*opened)) return loadOther(file);
    Image image;
    if (!PngReader{}.read(*opened, image)) return std::nullopt;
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
