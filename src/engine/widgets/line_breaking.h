#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace parvola {

/// A text cut into its paragraphs and words, each word measured once, so that breaking it into lines for any room only
/// adds widths. The widths are in whatever unit `widthOf` measures in.
class MeasuredText {
public:
    using WidthOf = std::function<float(const std::string&)>;

    struct Word {
        std::string text;
        float width = 0;
    };
    using Paragraph = std::vector<Word>;

    MeasuredText(const std::string& text, WidthOf widthOf);

    const std::vector<Paragraph>& paragraphs() const { return paragraphs_; }
    float space() const { return space_; }

    /// The widths after each letter of a word too wide for any line, as the sum of its letters, measured once.
    const std::vector<std::pair<std::size_t, float>>& letterEnds(const std::string& word);

private:
    /// Measured once for each different word or letter.
    float measured(const std::string& piece);

    WidthOf widthOf_;
    std::map<std::string, float> widths_;
    float space_;
    std::vector<Paragraph> paragraphs_;
    std::map<std::string, std::vector<std::pair<std::size_t, float>>> letterEnds_;
};

struct BrokenLine {
    std::string text;
    float width = 0;  ///< the sum of its words and spaces
};

/// Greedy, word by word, each word's width added and never measured again. A word too long for a line, such as a
/// path, goes on over as many lines as it needs where `breaksWords`, each at least one letter long and preferably
/// ending after a slash; otherwise it stands out of its line.
std::vector<BrokenLine> breakLines(MeasuredText& measured, float room, bool breaksWords);

}  // namespace parvola
