#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/base/geometry.h"
#include "engine/video/image.h"

namespace parvola {

class Resources;

/// Measures and paints single lines of text.
class Fonts {
public:
    /// A face at one size, in pixels. With a stroke it paints a band of that reach along the letters' edges.
    struct Pen {
        std::string face;
        int size = 0;
        int stroke = 0;

        auto operator<=>(const Pen&) const = default;
    };

    explicit Fonts(Resources& resources);
    Fonts(const Fonts&) = delete;
    ~Fonts();

    /// The file to set a text in: the font's own, or the fallback if that lacks one of the letters.
    /// A name without an extension is a system font, which ships as that name with ".ttf".
    std::string faceFor(const std::string& font, const std::string& text);
    /// In units of the font size, as is `capHeight`.
    float width(const std::string& face, const std::string& line);
    /// How much text `width` has measured so far, in bytes: what laying out text costs, the same on any machine.
    [[nodiscard]] std::size_t measuredBytes() const { return measuredBytes_; }
    float capHeight(const std::string& face);
    /// `start` is the left end of the baseline, in the image's pixels.
    void paint(Image& image, const Pen& pen, const std::string& line, Vec2 start, Color color);

private:
    struct Handle;
    Handle& open(const Pen& pen);

    Resources& resources_;
    std::map<Pen, std::unique_ptr<Handle>> handles_;
    std::size_t measuredBytes_ = 0;
};

Fonts& fonts();

}  // namespace parvola
