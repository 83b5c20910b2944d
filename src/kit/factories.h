#pragma once

#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"

namespace parvola {

Sprite& createSprite(Node& parent, const std::string& picture, Vec2 position, int z = 0);

/// Where a label of `createLabel` hangs from its position.
constexpr Vec2 kLabelAnchor{0.5f, 0.7f};

/// A white label that hangs a little low on its position, above its parent's ordinary children.
/// Colour, outline and box are set afterwards, through `Label::restyle`.
Label& createLabel(Node& parent, std::string text, std::string font, Vec2 position, float size, int tag);

/// Whether a point, given in the space of `reference`, lies on the node. A node that is not a child of `reference`
/// counts as unscaled and centred on its position.
bool isObjectIntersect(Vec2 point, const Node* node, const Node& reference);

}  // namespace parvola
