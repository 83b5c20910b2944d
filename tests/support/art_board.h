#pragma once

#include "engine/widgets/sprite.h"

// For the shots that lay pictures out as a shop shows them.

namespace parvola {

inline Sprite& sprite(Node& parent, const std::string& picture, const Placement& placement = {}) {
    return parent.add<Sprite>(placement, picture);
}

/// The black copy that rims an order in its bubble.
inline void addSilhouette(Node& parent, const Sprite& product, Vec2 at, float factor) {
    auto& copy = parent.add<Sprite>({.at = at, .scale = product.scale() * factor}, product.picture());
    copy.setColor(kBlack);
    for (const auto& node : product.children()) {
        if (const auto* child = dynamic_cast<const Sprite*>(node.get())) {
            auto& dark = copy.add<Sprite>({.at = child->position(),
                                           .anchor = child->anchor(),
                                           .scale = child->scales(),
                                           .rotation = child->rotation(),
                                           .visible = child->isVisible()},
                                          child->picture());
            dark.setColor(kBlack);
        }
    }
}

}  // namespace parvola
