#pragma once

#include "engine/scene/node.h"
#include "engine/video/picture.h"

namespace parvola {

/// A picture, placed by its centre. With an empty or missing picture it is a valid sprite of size 0.
class Sprite : public Node {
public:
    explicit Sprite(const std::string& pictureName = {});
    explicit Sprite(Picture picture);

    const Picture& picture() const { return picture_; }
    /// Resets the crop and the size; children, tag, colour, opacity and scale stay.
    void setPicture(const std::string& name);
    void setPicture(Picture picture);
    /// Shows only this part of the present picture, counted from its top-left corner.
    void crop(const Rect& part) { setPicture(picture_.cropped(part)); }

    /// Mirrors the picture left to right, but not the children.
    void setFlipped(bool flipped) { flipped_ = flipped; }

protected:
    void paint(Canvas& canvas, const Transform& toWindow) const override;

private:
    Picture picture_;
    bool flipped_ = false;
};

// Actions for sprites.

Action showPicture(std::string name);
/// Shows each picture for `frameTime` and keeps the last.
Action animate(const std::vector<std::string>& pictureNames, Seconds frameTime);

}  // namespace parvola
