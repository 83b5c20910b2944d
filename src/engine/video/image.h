#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "engine/base/color.h"

namespace parvola {

/// The longest side of a picture that the game reads at all; its pixels take a gigabyte. A renderer may hold less,
/// and the canvas asks it for its own limit.
constexpr int kLongestPictureSide = 16384;

/// Pixels in memory: rows from the top, colours premultiplied by their alpha.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<Color> pixels;

    Image() = default;
    Image(int columns, int rows, Color color = kClear)
        : width(columns), height(rows), pixels(static_cast<std::size_t>(columns) * rows, color) {}

    /// None for a file that is not a whole picture, or whose sides are longer than `kLongestPictureSide`.
    static std::optional<Image> load(const std::filesystem::path& file);
    bool savePng(const std::filesystem::path& file) const;

    Color& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    Color at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

    Image halved() const;
    Image greyed() const;
    /// Opaque white where the alpha is above the threshold (0 to 1), clear elsewhere.
    Image thresholded(float threshold) const;
};

}  // namespace parvola
