// Shop 1's tutorials: a dressed cone on levels 1, 6 and 9, each with another layer, and the soft-serve machine on
// level 12.

#include <algorithm>

#include "shops/shop1/parvola_1.h"
#include "state/globals.h"

namespace parvola {
namespace {

/// The spotlight on a cone of the serving stand shines on its cream, above the cone's place.
constexpr Vec2 kOverTheConeFirst{7, 85};
constexpr Vec2 kOverTheCone{0, 85};

}  // namespace

bool Parvola_1::teaches(std::initializer_list<int> levels) const {
    return globals.isWalkThrough && std::ranges::find(levels, globals.whichLevel) != levels.end();
}

void Parvola_1::startWalkthrough() {
    customers().ShopOpen(false);
    overlay();
    if (teaches({1, 6, 9})) {
        hint(lastShown(coneThumbs_), HintStep::First, "Tap On The Cone", true);
    } else if (teaches({12})) {
        hint(*machines_[0].body, HintStep::First, "Tap On The Machine", true);
    } else {
        // Nothing to teach on another level: its walkthrough ends as soon as it starts.
        hideWalkThroughHint();
    }
}

void Parvola_1::hint(Node& target, HintStep step, const std::string& text, bool blink) {
    const bool onTheStand =
        std::ranges::any_of(places_, [&target](const ConePlace& place) { return place.cone == &target; });
    Vec2 lift;
    if (onTheStand && step == HintStep::First) lift = kOverTheConeFirst;
    if (onTheStand && step == HintStep::Next) lift = kOverTheCone;
    showWalkThroughHint(target, step, text, blink, lift);
}

}  // namespace parvola
