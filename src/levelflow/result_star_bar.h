#pragma once

#include <array>
#include <functional>

#include "engine/widgets/progress_display.h"

namespace parvola {

/// The bar on the success board that fills to the share of the coin target that the level earned, with a star at
/// half, three quarters and all of it, which pops as the fill passes.
class ResultStarBar {
public:
    static constexpr int kStars = 3;

    explicit ResultStarBar(Node& board);

    /// From 4 s after now, over 1.5 s; then `filled`.
    void fill(float percentage, std::function<void()> filled);
    /// Every frame: pops each star whose mark the fill has passed, once.
    void popPassedStars();

private:
    Sprite& frame_;
    ProgressDisplay& bar_;
    std::array<Sprite*, kStars> stars_{};
};

}  // namespace parvola
