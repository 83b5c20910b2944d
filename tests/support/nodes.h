#pragma once

#include "engine/scene/node.h"

namespace parvola {

/// The first node of that kind under `root`, or `root` itself, as the scene walks them.
template <class Wanted>
Wanted* firstIn(Node& root) {
    Wanted* found = nullptr;
    root.walk([&found](Node& node) {
        if (!found) found = dynamic_cast<Wanted*>(&node);
    });
    return found;
}

}  // namespace parvola
