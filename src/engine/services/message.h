#pragma once

#include <string>
#include <vector>

namespace parvola {

/// A message for the player. Its text may be a pattern whose `{}` take the values in turn, so that a box can show it
/// in the player's language.
struct Message {
    std::string title;
    std::string text;
    std::vector<std::string> values;

    bool operator==(const Message&) const = default;
};

/// The text of a message, with its values put in.
std::string filledIn(std::string pattern, const std::vector<std::string>& values);
/// `text` cut to at most `most` bytes, on whole letters, with an ellipsis where its middle was.
std::string shortenedInTheMiddle(const std::string& text, std::size_t most);
/// `text` cut to at most `most` bytes, on whole letters, with an ellipsis at its end.
std::string shortenedAtTheEnd(const std::string& text, std::size_t most);

}  // namespace parvola
