#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/base/geometry.h"
#include "engine/video/image.h"

namespace parvola {

/// Pictures and text have this many pixels to a design unit.
constexpr int kPixelsPerUnit = 2;

/// A size, and a way to get the pixels. They are asked for when the texture is first drawn, so a game that
/// is not drawn decodes nothing.
struct Texture {
    Size size;
    std::function<Image()> makeImage;
    /// Premultiplied; known beforehand for a texture of one colour, which is then filled without its pixels.
    std::optional<Color> onlyColor;
    /// Whether `makeImage` may run on another thread, beside others.
    bool makesOnAnyThread = false;
};

/// A rectangle of a texture: a whole file, a frame of a sheet, or a crop of either. It keeps its texture alive.
struct Picture {
    std::string name;
    std::shared_ptr<const Texture> texture;
    Rect area;  ///< in design units, from the texture's top-left corner

    Size size() const { return area.size; }

    /// `part` counts from this picture's top-left corner.
    Picture cropped(const Rect& part) const {
        return {name, texture, texture ? Rect{area.origin + part.origin, part.size} : Rect{}};
    }
};

}  // namespace parvola
