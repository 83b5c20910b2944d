// Shop 2's tutorials: the first bowls on levels 1, 7 and 9, the slush on level 8 and the juice on level 11.

#include "shops/shop2/parvola_2.h"
#include "state/globals.h"

namespace parvola {

void Parvola_2::startWalkthrough() {
    customers().ShopOpen(false);
    overlay();
    switch (globals.whichLevel) {
        case 1:
        case 7:
        case 9: showWalkThroughHint(*stackBowl_, HintStep::First, "TAp On The Bowl"); break;
        case 8: showWalkThroughHint(*slush_.glass, HintStep::First, "TAp On The Machine"); break;
        case 11: {
            int slot = 2;
            while (slot > 0 && !juices_[slot].cap->isVisible()) --slot;
            showWalkThroughHint(*juices_[slot].cap, HintStep::First, "Tap On Juice Machine");
            break;
        }
        // The other walkthrough levels have nothing to teach: theirs ends as soon as it starts.
        default: hideWalkThroughHint(); break;
    }
}

}  // namespace parvola
