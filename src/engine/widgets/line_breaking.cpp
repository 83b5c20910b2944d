/*
 * Splits a text into paragraphs and words of known width, then fills lines by adding those widths
 * up. Measuring goes through a cache, so breaking the same text for another room measures nothing
 * new except the letters of words that have to be cut. The loop carries one open line, which it
 * closes when the next word does not fit and at the end of a paragraph.
 */
#include "engine/widgets/line_breaking.h"

#include <sstream>

#include "engine/base/letters.h"

namespace parvola {

// Measuring the space here relies on widthOf_ and widths_ being declared before space_.
MeasuredText::MeasuredText(const std::string& text, WidthOf widthOf)
    : widthOf_(std::move(widthOf)), space_(measured(" ")) {
    std::istringstream paragraphs{text};
    for (std::string paragraph; std::getline(paragraphs, paragraph);) {
        Paragraph& words = paragraphs_.emplace_back();
        std::istringstream spaced{paragraph};
        // Two spaces in a row give an empty word, so "a  b" regains both when its words are joined
        // on one line.
        for (std::string word; std::getline(spaced, word, ' ');) words.push_back({word, measured(word)});
        // A paragraph that ends in a space keeps it, as an empty last word.
        if (!paragraph.empty() && paragraph.back() == ' ') words.push_back({});
    }
}

const std::vector<std::pair<std::size_t, float>>& MeasuredText::letterEnds(const std::string& word) {
    auto [found, isNew] = letterEnds_.try_emplace(word);
    if (!isNew) return found->second;
    float sum = 0;
    for (std::size_t at = 0; at < word.size();) {
        const std::size_t end = letterEnd(word, at);
        sum += measured(word.substr(at, end - at));
        found->second.emplace_back(end, sum);
        at = end;
    }
    return found->second;
}

float MeasuredText::measured(const std::string& piece) {
    const auto [found, isNew] = widths_.try_emplace(piece);
    if (isNew) found->second = widthOf_(piece);
    return found->second;
}

std::vector<BrokenLine> breakLines(MeasuredText& measured, float room, bool breaksWords) {
    std::vector<BrokenLine> lines;
    for (const MeasuredText::Paragraph& paragraph : measured.paragraphs()) {
        BrokenLine line;
        bool empty = true;
        const auto endLine = [&] {
            lines.push_back(std::move(line));
            line = {};
            empty = true;
        };
        for (const auto& word : paragraph) {
            if (!empty && line.width + measured.space() + word.width <= room) {
                line.text += ' ' + word.text;
                line.width += measured.space() + word.width;
                continue;
            }
            if (!empty) endLine();
            if (word.width <= room || !breaksWords) {
                line = {word.text, word.width};
                empty = false;
                continue;
            }
            const auto& ends = measured.letterEnds(word.text);
            std::size_t from = 0;
            float startsAt = 0;
            for (std::size_t next = 0; next < ends.size();) {
                // The first letter is taken whether or not it fits, so the loop moves on even in a
                // tiny room. With letters 4 wide and a room of 10, five letters go 2, 2 and 1.
                std::size_t last = next;
                while (last + 1 < ends.size() && ends.at(last + 1).second - startsAt <= room) ++last;
                if (last + 1 < ends.size()) {
                    // A slash is looked for just when letters remain, since a tail that fits needs
                    // no better break.
                    for (std::size_t back = last; back > next; --back) {
                        if (word.text.at(ends.at(back).first - 1) != '/') continue;
                        last = back;
                        break;
                    }
                }
                line = {word.text.substr(from, ends.at(last).first - from), ends.at(last).second - startsAt};
                empty = false;
                startsAt = ends.at(last).second;
                from = ends.at(last).first;
                next = last + 1;
                // The last piece stays open, so the next word may join it.
                if (next < ends.size()) endLine();
            }
        }
        // An empty paragraph arrives here with nothing in its line and so yields a blank one.
        endLine();
    }
    return lines;
}

}  // namespace parvola
