#pragma once

#include <memory>

#include "engine/scene/director.h"

namespace parvola {

/// The layer of a level as a shop keeps it, over the title: squeezed to the window as in shops 1 to 3, or as in
/// shop 4. It counts the touches that reach it, as a level would take them.
class StandInShop {
public:
    /// `withScenery` puts a pale wall, a counter, the top panel and two customers behind, for a screenshot.
    explicit StandInShop(Scene& scene, int shop = 1, bool withScenery = false);

    Layer& layer() const { return layer_; }
    int touches() const { return *touches_; }
    /// Something that runs in the level, to see it frozen and woken.
    Node& clockwork() const { return clockwork_; }

    /// As a shop adds its popups: on its layer, at z 10000 with their tag.
    template <std::derived_from<Node> T, class... Args>
    T& add(int tag, Args&&... args) const {
        return layer_.add<T>({.z = 10000, .tag = tag}, std::forward<Args>(args)...);
    }

private:
    Layer& layer_;
    Node& clockwork_;
    std::shared_ptr<int> touches_ = std::make_shared<int>(0);
};

}  // namespace parvola
