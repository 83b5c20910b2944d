/*
 * Shorthands for adding a sprite or a label to a parent, and a hit test that takes its point in
 * another node's space.
 */
#include "kit/factories.h"

namespace parvola {

Sprite& createSprite(Node& parent, const std::string& picture, Vec2 position, int z) {
    return parent.add<Sprite>({.at = position, .z = z}, picture);
}

Label& createLabel(Node& parent, std::string text, std::string font, Vec2 position, float size, int tag) {
    return parent.add<Label>({.at = position, .z = 1, .tag = tag, .anchor = kLabelAnchor}, std::move(text),
                             TextStyle{.font = std::move(font), .size = size, .align = kAlignTopLeft});
}

bool isObjectIntersect(Vec2 point, const Node* node, const Node& reference) {
    if (!node) return false;
    // A bounding box is in the parent's space, so it fits `point` only in this case.
    if (node->parent() == &reference) return node->boundingBox().contains(point);
    // A 100 x 40 node at {300, 200} covers x from 250 to 350 and y from 180 to 220.
    return Rect{node->positionIn(reference) - node->center(), node->size()}.contains(point);
}

}  // namespace parvola
