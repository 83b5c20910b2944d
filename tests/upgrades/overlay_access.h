#pragma once

#include <stdexcept>

#include "engine/widgets/label.h"
#include "shops/shop4/parvola_4.h"
#include "state/globals.h"
#include "support/game.h"
#include "upgrades/upgrade.h"

// Ways into shop 4's upgrade overlay and what it opens.

namespace parvola {

inline Parvola_4& shopOf(Game& game) {
    for (const auto& child : game.scene().children()) {
        if (auto* shop = dynamic_cast<Parvola_4*>(child.get())) return *shop;
    }
    throw std::logic_error("no shop 4 is playing");
}

inline Upgrade& overlayOf(ShopScene& shop) {
    for (const auto& child : shop.children()) {
        if (auto* overlay = dynamic_cast<Upgrade*>(child.get())) return *overlay;
    }
    throw std::logic_error("no upgrade overlay");
}

/// The icon of the lock group that holds an item.
inline Sprite& iconOf(ShopScene& shop, int item) {
    for (std::size_t group = 0; group < globals.UnlockItems.size(); ++group) {
        for (const auto& lock : globals.UnlockItems[group]) {
            if (lock.lock()->tag() == item) return *overlayOf(shop).icons().at(group);
        }
    }
    throw std::logic_error("no such item");
}

/// The overlay's child of that class, if one is open.
template <class Popup>
Popup* popupOf(ShopScene& shop) {
    for (const auto& child : overlayOf(shop).children()) {
        if (auto* popup = dynamic_cast<Popup*>(child.get())) return popup;
    }
    return nullptr;
}

/// The first label in the node's subtree with that text.
inline Label* labelWith(Node& node, const std::string& text) {
    Label* found = nullptr;
    node.walk([&](Node& each) {
        auto* label = dynamic_cast<Label*>(&each);
        if (!found && label && label->text() == text) found = label;
    });
    return found;
}

/// The first sprite in the node's subtree with that picture.
inline Sprite* spriteWith(Node& node, const std::string& picture) {
    Sprite* found = nullptr;
    node.walk([&](Node& each) {
        auto* sprite = dynamic_cast<Sprite*>(&each);
        if (!found && sprite && sprite->picture().name == picture) found = sprite;
    });
    return found;
}

}  // namespace parvola
