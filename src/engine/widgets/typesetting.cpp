#include "engine/widgets/typesetting.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "engine/video/fonts.h"
#include "engine/widgets/line_breaking.h"

namespace parvola {
namespace {

/// In font sizes, and the same for every face, so that a layout survives a change of face.
constexpr float kLineHeight = 1.15f;
constexpr float kBoldStroke = 0.012f;
constexpr float kSmallestFont = 4;
constexpr float kShrinkStep = 1.0f / kPixelsPerUnit;
/// A text keeps to the lines it is written in while it stands there at two thirds of its size or more, even where more
/// lines would let it stand larger; only a text that would shrink further is broken.
constexpr float kUnbrokenShare = 2.0f / 3;

/// Breaks at the layout's font size the text measured at a size of 1.
void breakAtTheLayoutsSize(TextLayout& layout, MeasuredText& measured, float room, bool breaksWords) {
    layout.lines.clear();
    for (BrokenLine& line : breakLines(measured, room / layout.fontSize, breaksWords))
        layout.lines.push_back({std::move(line.text), line.width * layout.fontSize});
}

/// Each word measured once at a font size of 1, so that breaking at any size only adds widths.
MeasuredText measuredIn(const std::string& face, const std::string& text) {
    return {text, [face](const std::string& piece) { return fonts().width(face, piece); }};
}

/// The widths of the lines as drawn, which may differ a little from the sums of their words.
void measureLines(TextLayout& layout) {
    for (auto& line : layout.lines) line.width = fonts().width(layout.face, line.text) * layout.fontSize;
}

Size extentOf(const TextLayout& layout) {
    float widest = 0;
    for (const auto& line : layout.lines) widest = std::max(widest, line.width);
    return {widest, static_cast<float>(layout.lines.size()) * layout.fontSize * kLineHeight};
}

/// The size at which the text fits its box on the lines it is written in, if that is two thirds of `largest` or more.
std::optional<float> sizeOnItsLines(TextLayout& layout, MeasuredText& measured, Size box, float largest) {
    layout.fontSize = 1;
    breakAtTheLayoutsSize(layout, measured, std::numeric_limits<float>::infinity(), false);
    const Size atOne = extentOf(layout);
    float unbroken = largest;
    if (atOne.width > 0) unbroken = std::min(unbroken, box.width / atOne.width);
    if (atOne.height > 0) unbroken = std::min(unbroken, box.height / atOne.height);
    if (unbroken < kUnbrokenShare * largest) return std::nullopt;
    return unbroken;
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
        MeasuredText measured = measuredIn(layout.face, text);
        breakAtTheLayoutsSize(layout, measured, std::numeric_limits<float>::infinity(), false);
        measureLines(layout);
        layout.size = extentOf(layout);
        return layout;
    }

    // The largest size at which the text fits, found by halving the sizes left, which shrink in steps of a pixel.
    const bool grows = style.overflow == Overflow::Grow;
    const float largest =
        grows ? style.size
              : std::min(style.size, std::floor(style.box.height / kLineHeight / kShrinkStep) * kShrinkStep);
    MeasuredText measured = measuredIn(layout.face, text);
    const auto sizeAt = [&](int steps) { return largest - static_cast<float>(steps) * kShrinkStep; };
    const auto fitsAt = [&](int steps) {
        layout.fontSize = sizeAt(steps);
        breakAtTheLayoutsSize(layout, measured, style.box.width, style.breaksWords);
        const Size extent = extentOf(layout);
        return extent.width <= style.box.width && (grows || extent.height <= style.box.height);
    };
    // A text that fits at a size fits at every smaller one: the first size that fits, going down a step at a time to
    // the smallest, is the one found.
    const int smallest = std::max(0, static_cast<int>(std::ceil((largest - kSmallestFont) / kShrinkStep)));
    int fitting = 0;
    if (!fitsAt(0)) {
        int tooLarge = 0;
        fitting = smallest;
        while (fitting - tooLarge > 1) {
            const int middle = (tooLarge + fitting) / 2;
            (fitsAt(middle) ? fitting : tooLarge) = middle;
        }
    }
    fitsAt(fitting);
    const std::size_t broken = layout.lines.size();
    if (const auto unbroken = grows ? std::nullopt : sizeOnItsLines(layout, measured, style.box, largest);
        unbroken && layout.lines.size() < broken) {
        // The first step at or below that size at which breaking to the box's width leaves the lines as written.
        const std::size_t written = layout.lines.size();
        fitting = std::max(fitting, static_cast<int>(std::ceil((largest - *unbroken) / kShrinkStep)));
        while (fitting < smallest && (!fitsAt(fitting) || layout.lines.size() > written)) ++fitting;
    }
    // Measured as drawn, a line may still stand out of the box by a hair: the next size down then.
    for (fitsAt(fitting);; fitsAt(++fitting)) {
        measureLines(layout);
        const Size extent = extentOf(layout);
        if (fitting >= smallest || (extent.width <= style.box.width && (grows || extent.height <= style.box.height)))
            break;
    }
    layout.size = {style.box.width, grows ? extentOf(layout).height : style.box.height};
    return layout;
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
