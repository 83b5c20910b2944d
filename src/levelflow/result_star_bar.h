#pragma once

#include <array>
#include <functional>

#include "engine/widgets/progress_display.h"
#include "state/globals.h"

namespace parvola {

/// The bar on the success board that fills to the share of the coin target that the level earned, with a marker for
/// each star the level recorded, which pops as the fill passes the share at which the top panel filled that star.
class ResultStarBar {
public:
    static constexpr int kStars = kMostStarsAtALevel;

    explicit ResultStarBar(Node& board);

    /// From 4 s after now, over 1.5 s, with the markers of `stars`; then `filled`.
    void fill(float percentage, int stars, std::function<void()> filled);
    /// Every frame: pops each marker whose share the fill has passed, once.
    void popPassedStars();

private:
    Sprite& frame_;
    ProgressDisplay& bar_;
    std::array<Sprite*, kStars> markers_{};
    int stars_ = 0;
    bool isFilled_ = false;
};

}  // namespace parvola
