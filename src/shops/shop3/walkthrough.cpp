// Shop 3's tutorials: the first order of levels 1, 2, 4, 7, 9 and 11 is made under guidance.

#include "shops/shop3/parvola_3.h"
#include "state/globals.h"

namespace parvola {

void Parvola_3::startWalkthrough() {
    customers().ShopOpen(false);
    overlay();
    switch (globals.whichLevel) {
        case 1:
        case 2: showWalkThroughHint(*bowlThumb_, HintStep::First, "Tap On The Bowl", true); break;
        case 4: showWalkThroughHint(*coneThumb_, HintStep::First, "Tap On The Cone", true); break;
        case 7: showWalkThroughHint(*candyMachine_.machine, HintStep::First, "Tap On The Machine", true); break;
        case 9: showWalkThroughHint(*slushMakers_[0].jug, HintStep::First, "Tap On The Machine", true); break;
        case 11: showWalkThroughHint(*cupThumb_, HintStep::First, "Tap on thumb", true); break;
        // The other levels with a walkthrough have nothing new to teach: it ends as soon as it starts.
        default: hideWalkThroughHint(); break;
    }
}

}  // namespace parvola
