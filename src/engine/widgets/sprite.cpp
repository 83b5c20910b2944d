/*
 * Draws one picture as a node; every change of picture ends in the overload of setPicture that
 * takes a Picture, so the node's size follows it.
 */
#include "engine/widgets/sprite.h"

#include "engine/video/canvas.h"
#include "engine/video/resources.h"

namespace parvola {

Sprite::Sprite(const std::string& pictureName) : Sprite(resources().picture(pictureName)) {}

Sprite::Sprite(Picture picture) {
    setAnchor({0.5f, 0.5f});
    setPicture(std::move(picture));
}

void Sprite::setPicture(const std::string& name) { setPicture(resources().picture(name)); }

void Sprite::setPicture(Picture picture) {
    picture_ = std::move(picture);
    // Read from the member, since the argument has been moved from.
    setSize(picture_.size());
}

void Sprite::paint(Canvas& canvas, const Transform& toWindow) const {
    // Mirrored, x lands at width - x: in a picture 100 wide, 30 goes to 70.
    canvas.draw(picture_, flipped_ ? toWindow * Transform::placing({size().width, 0}, {-1, 1}) : toWindow, {tint()});
}

Action showPicture(std::string name) {
    // Run on a node that is not a Sprite, the cast throws std::bad_cast.
    return instant([name = std::move(name)](Node& node) { dynamic_cast<Sprite&>(node).setPicture(name); });
}

Action animate(const std::vector<std::string>& pictureNames, Seconds frameTime) {
    std::vector<Action> steps;
    for (const std::string& name : pictureNames) steps.insert(steps.end(), {showPicture(name), wait(frameTime)});
    return sequence(std::move(steps));
}

}  // namespace parvola
