#include "engine/widgets/typesetting.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <sstream>

#include "engine/services/fonts.h"

namespace parvola {
namespace {

/// In font sizes, and the same for every face, so that a layout survives a change of face.
constexpr float kLineHeight = 1.15f;
constexpr float kBoldStroke = 0.012f;
constexpr float kSmallestFont = 4;
constexpr float kShrinkStep = 1.0f / kPixelsPerUnit;

/// The longest start of a word that fits the room, and at least one letter; preferably up to a slash.
std::size_t fittingStart(const std::string& word, float room, const std::function<float(std::string_view)>& width) {
    const auto nextLetter = [&](std::size_t at) {
        for (++at; at < word.size() && (static_cast<unsigned char>(word[at]) & 0xC0) == 0x80;) ++at;
        return at;
    };
    std::size_t fits = nextLetter(0);
    for (std::size_t end = nextLetter(fits); end <= word.size() && width(word.substr(0, end)) <= room;
         end = nextLetter(end)) {
        fits = end;
        if (end == word.size()) break;
    }
    if (const std::size_t slash = word.rfind('/', fits - 1); slash != std::string::npos && slash > 0) fits = slash + 1;
    return fits;
}

void breakLines(TextLayout& layout, const std::string& text, float room, bool breaksWords) {
    const auto width = [&](std::string_view line) {
        return fonts().width(layout.face, std::string{line}) * layout.fontSize;
    };
    const auto measured = [&](const std::string& line) { return TextLayout::Line{line, width(line)}; };
    layout.lines.clear();
    std::istringstream paragraphs{text};
    for (std::string rest; std::getline(paragraphs, rest);) {
        do {
            TextLayout::Line line = measured(rest);
            while (line.width > room && line.text.find(' ') != std::string::npos) {
                line = measured(line.text.substr(0, line.text.rfind(' ')));
            }
            if (line.width > room && breaksWords)
                line = measured(line.text.substr(0, fittingStart(line.text, room, width)));
            const bool atSpace = line.text.size() < rest.size() && rest[line.text.size()] == ' ';
            rest.erase(0, line.text.size() + (atSpace || line.text.size() == rest.size() ? 1 : 0));
            layout.lines.push_back(std::move(line));
        } while (!rest.empty());
    }
}

Size extentOf(const TextLayout& layout) {
    float widest = 0;
    for (const auto& line : layout.lines) widest = std::max(widest, line.width);
    return {widest, static_cast<float>(layout.lines.size()) * layout.fontSize * kLineHeight};
}

int toPixels(float units) { return static_cast<int>(std::lround(units * kPixelsPerUnit)); }

Image paintLines(const TextLayout& layout, const TextStyle& style, Size pictureSize, float margin) {
    Image image{toPixels(pictureSize.width), toPixels(pictureSize.height)};
    const float widest = extentOf(layout).width;
    const float lineHeight = layout.fontSize * kLineHeight;
    // Capitals sit in the middle of their line.
    const float firstBaseline = margin + (lineHeight + fonts().capHeight(layout.face) * layout.fontSize) / 2;

    const auto coat = [&](Color color, int stroke, Vec2 offset) {
        float baseline = firstBaseline - offset.y;
        for (const auto& line : layout.lines) {
            const Vec2 start =
                Vec2{margin + (widest - line.width) * style.align.x + offset.x, baseline} * kPixelsPerUnit;
            Fonts::Pen pen{layout.face, toPixels(layout.fontSize)};
            fonts().paint(image, pen, line.text, start, color);
            pen.stroke = stroke;
            if (stroke > 0) fonts().paint(image, pen, line.text, start, color);
            baseline += lineHeight;
        }
    };
    const int weight = style.bold ? std::max(1, toPixels(layout.fontSize * kBoldStroke)) : 0;
    const int edge = weight + toPixels(style.outline.width);
    if (style.shadow.offset != Vec2{}) coat(style.shadow.color, edge, style.shadow.offset);
    if (edge > weight) coat(style.outline.color, edge, {});
    coat(style.color, weight, {});
    return image;
}

}  // namespace

TextLayout layOut(const std::string& text, const TextStyle& style) {
    TextLayout layout{.face = fonts().faceFor(style.font, text), .fontSize = style.size};
    if (!style.box.hasArea()) {
        breakLines(layout, text, std::numeric_limits<float>::infinity(), false);
        layout.size = extentOf(layout);
        return layout;
    }

    const bool grows = style.overflow == Overflow::Grow;
    if (!grows)
        layout.fontSize = std::min(style.size, std::floor(style.box.height / kLineHeight / kShrinkStep) * kShrinkStep);
    for (;; layout.fontSize -= kShrinkStep) {
        breakLines(layout, text, style.box.width, style.breaksWords);
        const Size extent = extentOf(layout);
        const bool fits = extent.width <= style.box.width && (grows || extent.height <= style.box.height);
        if (fits || layout.fontSize <= kSmallestFont) {
            layout.size = {style.box.width, grows ? extent.height : style.box.height};
            return layout;
        }
    }
}

Lettering letteringOf(const TextLayout& layout, const TextStyle& style) {
    const Size extent = extentOf(layout);
    if (!extent.hasArea()) return {};
    const float margin = std::ceil(style.outline.width + distance({}, style.shadow.offset) + layout.fontSize / 4);
    const Size size{std::ceil(extent.width) + 2 * margin, std::ceil(extent.height) + 2 * margin};
    const Vec2 textCorner = Size{layout.size.width - extent.width, layout.size.height - extent.height}.at(style.align);

    auto texture =
        std::make_shared<const Texture>(Texture{size, [=] { return paintLines(layout, style, size, margin); }});
    return {{.texture = std::move(texture), .area = {{}, size}},
            textCorner + Vec2{-margin, extent.height + margin - size.height}};
}

}  // namespace parvola
