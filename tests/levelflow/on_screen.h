#pragma once

#include <gtest/gtest.h>

#include "engine/widgets/sprite.h"

namespace parvola {

/// Every picture shown under `root` lies inside the window, except those that are meant to cover it.
inline void expectAllOnScreen(Node& root) {
    root.walk([](Node& node) {
        const auto* sprite = dynamic_cast<const Sprite*>(&node);
        if (!sprite || !sprite->isShown()) return;
        const std::string& picture = sprite->picture().name;
        if (picture == "Complete_PopupBg.png" || picture == "Surprize_Rays.png" ||
            picture == "Result_WalletShelf.png" || picture == "Result_WalletShelfStitches.png")
            return;
        const Rect box = node.parent()->toWindow()(node.boundingBox());
        EXPECT_TRUE(box.origin.x >= 0 && box.origin.y >= 0 && box.right() <= kWindowSize.width &&
                    box.top() <= kWindowSize.height)
            << picture << " reaches out of the window";
    });
}

}  // namespace parvola
