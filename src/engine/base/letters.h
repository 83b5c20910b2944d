#pragma once

#include <bit>
#include <string>
#include <string_view>

namespace parvola {

// UTF-8 text, a letter at a time. A stray continuation byte counts as a letter of its own.

/// Whether `byte` starts a letter rather than continuing one.
constexpr bool startsALetter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }

/// Where the letter that starts at `at` ends.
constexpr std::size_t letterEnd(std::string_view text, std::size_t at) {
    for (++at; at < text.size() && !startsALetter(text[at]);) ++at;
    return at;
}

/// The start of the letter that the byte at `at` belongs to; the text's end stays where it is.
constexpr std::size_t letterStart(std::string_view text, std::size_t at) {
    while (at > 0 && at < text.size() && !startsALetter(text[at])) --at;
    return at;
}

/// The letters' code points.
inline std::u32string codePoints(std::string_view text) {
    std::u32string points;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = letterEnd(text, at);
        const auto lead = static_cast<unsigned char>(text[at]);
        char32_t point = lead & (0x7fU >> std::countl_one(lead));
        for (std::size_t next = at + 1; next < end; ++next) {
            point = point << 6 | (static_cast<unsigned char>(text[next]) & 0x3fU);
        }
        points.push_back(point);
        at = end;
    }
    return points;
}

}  // namespace parvola
