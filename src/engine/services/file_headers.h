#pragma once

#include <filesystem>
#include <optional>

#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/base/seconds.h"

// What can be learnt about a resource without decoding it. None if the file is missing or of another kind.

namespace parvola {

struct PngHeader {
    Size pixels;
    /// Premultiplied; set for a palette of one colour, which every pixel has.
    std::optional<Color> onlyColor;
};

std::optional<PngHeader> headerOfPng(const std::filesystem::path& file);
/// From the encoder's info frame, without the padding at either end.
std::optional<Seconds> lengthOfMp3(const std::filesystem::path& file);

}  // namespace parvola
