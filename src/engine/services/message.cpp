/*
 * Fills message patterns and shortens texts by bytes without splitting a letter. Both ways of
 * shortening set aside room for the ellipsis first and share out what is left.
 */
#include "engine/services/message.h"

#include <algorithm>
#include <string_view>

#include "engine/base/letters.h"

namespace parvola {

std::string filledIn(std::string pattern, const std::vector<std::string>& values) {
    std::size_t from = 0;
    for (const std::string& value : values) {
        const std::size_t at = pattern.find("{}", from);
        if (at == std::string::npos) break;
        pattern.replace(at, 2, value);
        // Searching on behind the inserted value keeps a `{}` inside it as plain text.
        from = at + value.size();
    }
    return pattern;
}

namespace {

constexpr std::string_view kEllipsis = "…";

/// The largest length of a start of `text` up to `most` that ends on a whole letter.
std::size_t wholeLettersUpTo(const std::string& text, std::size_t most) {
    return letterStart(text, std::min(most, text.size()));
}

}  // namespace

std::string shortenedInTheMiddle(const std::string& text, std::size_t most) {
    if (text.size() <= most) return text;
    const std::size_t kept = most > kEllipsis.size() ? most - kEllipsis.size() : 0;
    const std::size_t head = wholeLettersUpTo(text, kept / 2);
    // The tail gets what the head left over: of 10 bytes kept, a head cut back from 5 to 4 leaves
    // 6.
    std::size_t tail = text.size() - (kept - head);
    // Inside a letter, the tail moves forward past it, since moving back would exceed the limit.
    if (tail < text.size() && !startsALetter(text[tail])) tail = letterEnd(text, letterStart(text, tail));
    return text.substr(0, head) + std::string{kEllipsis} + text.substr(tail);
}

std::string shortenedAtTheEnd(const std::string& text, std::size_t most) {
    if (text.size() <= most) return text;
    const std::size_t kept = most > kEllipsis.size() ? most - kEllipsis.size() : 0;
    return text.substr(0, wholeLettersUpTo(text, kept)) + std::string{kEllipsis};
}

}  // namespace parvola
