#pragma once

#include <cstdint>

namespace parvola {

struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    constexpr bool operator==(const Color&) const = default;

    /// This colour seen at an opacity of 0 to 255.
    constexpr Color faded(int opacity) const { return {r, g, b, times(a, opacity)}; }
    constexpr Color premultiplied() const { return {times(r, a), times(g, a), times(b, a), a}; }

    /// The product of two bytes that each stand for 0 to 1.
    static constexpr std::uint8_t times(int one, int other) {
        return static_cast<std::uint8_t>((one * other + 127) / 255);
    }
};

constexpr Color kWhite{255, 255, 255};
constexpr Color kBlack{0, 0, 0};
constexpr Color kGrey{166, 166, 166};
constexpr Color kClear{0, 0, 0, 0};

}  // namespace parvola
