// Shop 4's tutorials: the first cone on level 1 and the first slush cup on level 3.

#include "shops/shop4/parvola_4.h"
#include "state/globals.h"

namespace parvola {
namespace {

constexpr Vec2 kAboveTheSource{0, 50};

}  // namespace

// The three sources and the cream in its stand get a hint 50 higher; other stations get no lift.
Vec2 Parvola_4::liftOf(const Node& station) const {
    const bool isRaised =
        &station == coneSource_ || &station == cupSource_ || &station == glassSource_ || &station == creamInStand_;
    return isRaised ? kAboveTheSource : Vec2{};
}

void Parvola_4::startWalkthrough() {
    customers().ShopOpen(false);
    overlay();
    if (globals.whichLevel == 1) {
        showWalkThroughHint(*coneSource_, HintStep::First, "Tap On The Cone", true, liftOf(*coneSource_));
    } else if (globals.whichLevel == 3) {
        showWalkThroughHint(*cupSource_, HintStep::First, "Tap On The Cup", true, liftOf(*cupSource_));
    } else {
        // Only levels 1 and 3 have something to teach: any other walkthrough ends as soon as it starts.
        hideWalkThroughHint();
    }
}

// Searches from tub 5 down, so the hint goes to the highest-numbered visible tub. If none is
// visible it falls back to tub 0.
void Parvola_4::hintNextFlavour() {
    int tub = 0;
    for (int k = 5; k >= 0; --k) {
        if (tubs_[k].tub->isVisible()) {
            tub = k;
            break;
        }
    }
    showWalkThroughHint(*tubs_[tub].tub, HintStep::Next, "Tap On The Ice Cream Flavour", true);
}

// Points at the cone's first scoop position and repeats until something else ends the animation.
void Parvola_4::hintScoopOnCone(int tub) {
    showWalkThroughHint(*tubs_[tub].tub, HintStep::Next, "Put Scoop Into The Cone", false);
    hints().OneWayHintAnimation(500ms, tubs_[tub].scoop->positionIn(*this), cone_.scoops[0]->positionIn(*this),
                                kForever, 1s);
}

// A negative heldBowl means that no topping is held: the first bowl without a visible lock is
// taken, but never one below 2. With bowls 0 to 3 locked that is 4; with bowl 0 open it is 2. If
// all are locked the search stops at 7.
void Parvola_4::hintTopping(int heldBowl) {
    int bowl = heldBowl;
    if (heldBowl < 0) {
        bowl = 0;
        while (bowl < 7 && bowls_[bowl].lock->isVisible()) ++bowl;
        if (bowl < 3) bowl = 2;
    } else if (heldBowl == 1) {
        bowl = 2;
    }
    // Only a held bowl 1 aims at bowlTopping, though its hint starts from bowl 2. All other cases
    // aim at bottleTopping.
    Sprite& target = heldBowl == 1 ? *cone_.bowlTopping : *cone_.bottleTopping;
    showWalkThroughHint(*bowls_[bowl].topping, HintStep::Next, "Put Topping On The Cone", false);
    hints().OneWayHintAnimation(500ms, bowls_[bowl].topping->positionIn(*this), target.positionIn(*this), kForever, 1s);
}

}  // namespace parvola
