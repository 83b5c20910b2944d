// Shop 3's scoop bowls: the bowls, the water jar's spoons, the creams, and the syrups, fruits and sticks.

#include <fmt/core.h>

#include "kit/effects.h"
#include "kit/sounds.h"
#include "shops/shop3/parvola_3.h"
#include "state/globals.h"

namespace parvola {
namespace {

constexpr Seconds kScoopTime = 9s;
// The scale at which a scoop is done. tapTubs compares for exact equality, so the growth in
// tapWater must end on this same constant.
constexpr float kScoopReady = 0.7f;

// The tag, not visibility, tells whether a scoop is there. tapTubs sets it as soon as the scoop
// sets off, so syrup, fruit and stick can already be aimed at a scoop still in flight.
bool holdsScoop(const Parvola_3::BowlPlace& place) { return place.scoop->tag() != kNoTag; }

}  // namespace

// Gives -1 when the jar is empty, so callers must check or clamp the result before using it as an
// index.
int Parvola_3::firstWaterSpoon() const {
    for (int j = 0; j < 4; ++j) {
        if (tubs_[j].waterSpoon->isVisible()) return j;
    }
    return -1;
}

Sprite& Parvola_3::firstShownTub() const {
    for (const Tub& tub : tubs_) {
        if (tub.tub->isVisible()) return *tub.tub;
    }
    return *tubs_[0].tub;
}

bool Parvola_3::tapBowlThumb(int container, Vec2 at) {
    Sprite& thumb = bowlThumb(container);
    if (!reacts(thumb, thumb, at)) return false;
    answerTap(thumb);
    // Looks from place 5 down for a shown plate without a bowl, counting the filled ones on the
    // way. With three plates shown and all filled, l ends at -1 and occupied at 3, so the notice
    // is told that places are still to be had; with all six filled it is told the opposite.
    int occupied = 0;
    int l = 5;
    for (; l >= 0; --l) {
        const BowlPlace& place = places_[l];
        if (!place.plate->isVisible()) continue;
        if (!place.bowl->isVisible()) break;
        ++occupied;
    }
    if (l < 0) {
        NoSpaceAvailable(onLayer(thumb), occupied != 6);
        TapEffectWrong(thumb);
        return true;
    }
    if (container == 8 && (walkthroughOn(1) || walkthroughOn(2))) {
        const int spoon = firstWaterSpoon();
        showWalkThroughHint(*tubs_[std::max(spoon, 0)].waterSpoon, HintStep::Next, "Tap On The Spoon", true);
    }
    BowlPlace& place = places_[l];
    const bool cup = container == 9;
    place.bowl->setPicture(cup ? "QVX3_Used_Bowl2Front.png" : "QVX3_Used_BowlFront.png");
    place.back->setPicture(cup ? "QVX3_Used_Bowl2Back.png" : "QVX3_Used_BowlBack.png");
    const Seconds flight{ItemGo2Item(thumb, *place.bowl, true)};
    // The back of the bowl waits for the flight to end, otherwise it would stand on the plate
    // before its front arrives.
    place.back->run(wait(flight), appear());
    place.bowl->setTag(container);
    // The thumb is the endless supply, so it and its children are shown again at once after being
    // sent off.
    thumb.show();
    HideShowAllChild(thumb, true);
    return true;
}

bool Parvola_3::tapWater(Vec2 at) {
    Sprite& jar = *water_;
    bool hit = jar.contains(at);
    // A tap passes during a walkthrough if no node is hinted or if the hint is on any of the
    // spoons, not necessarily the one that was tapped.
    bool passes = !globals.isWalkThrough || !hintedNode();
    for (const Tub& tub : tubs_) {
        hit = hit || tub.waterSpoon->contains(at);
        passes = passes || hintedNode() == tub.waterSpoon;
    }
    if (!hit || !passes) return false;
    Tap_Sound();
    // The spoon that goes is the first in the jar, whichever was tapped.
    const int j = firstWaterSpoon();
    if (j < 0) {
        NoSpaceAvailable(onLayer(jar), true);
        return true;
    }
    if (walkthroughOn(1) || walkthroughOn(2)) {
        showWalkThroughHint(firstShownTub(), HintStep::Wait, "Wait untill the scoop get ready.", false);
    }
    Tub& tub = tubs_[j];
    const Seconds flight{ItemGo2Item(*tub.waterSpoon, *tub.spoon, true)};
    Sprite& spoon = *tub.spoon;
    const Vec2 home = spoon.position();
    // The lambda below runs long after this method has returned. It captures a reference to the
    // tub's own particle system; a plain local captured this way would be gone by then.
    ParticleSystem& crumbs = *tub.crumbs;
    spoon.run(wait(flight),
              repeat(static_cast<int>(kScoopTime / 700ms),
                     together(sequence([&crumbs] { crumbs.restart(); }, rotateTo(350ms, 10), rotateTo(350ms, -10)),
                              curveTo(710ms, home + Vec2{50, 5}, home + Vec2{-50, 10}, home))),
              [this] {
                  if (walkthroughOn(1) || walkthroughOn(2)) {
                      showWalkThroughHint(firstShownTub(), HintStep::Wait, "tap on the Spoon", true);
                  }
              });
    tub.scoop->setPicture(fmt::format("QVX3_Used_Snoop_{}.png", j + 1));
    tub.scoop->run(wait(flight),
                   together(moveBy(kScoopTime, {0, 20}), scaleTo(kScoopTime, kScoopReady), rotateBy(kScoopTime, -360)));
    return true;
}

bool Parvola_3::tapTubs(Vec2 at) {
    for (int k = 3; k >= 0; --k) {
        Tub& tub = tubs_[k];
        Sprite& cream = *tub.tub;
        if (!reacts(cream, cream, at)) continue;
        TapEffect(cream);
        PlaySFX("ingredient tap 3.mp3");
        // If the tub is not ready, the search below rejects every place and runs straight down to
        // -1, so an unfinished scoop and a lack of free bowls end in the same notice.
        const bool ready = tub.spoon->isVisible() && tub.scoop->scale() == kScoopReady;
        int v = 5;
        while (v >= 0 && (!ready || !places_[v].bowl->isVisible() || places_[v].marker->isVisible())) --v;
        if (v < 0) {
            NoSpaceAvailable(onLayer(cream), true);
            return true;
        }
        if (walkthroughOn(1)) {
            showWalkThroughHint(*places_[5].bowl, HintStep::Next, "tap on the Bowl to serve", true);
        } else if (walkthroughOn(2)) {
            int fruit = 2;
            while (fruit > 0 && !fruitPlates_[fruit].plate->isVisible()) --fruit;
            showWalkThroughHint(*fruitPlates_[fruit].fruit, HintStep::Next, "tap on grapes", true);
        }
        BowlPlace& place = places_[v];
        // Shown before the flight starts, the marker reserves the place: a tap on another tub
        // meanwhile passes over it.
        place.marker->show();
        const Seconds flight{ItemGo2Item(*tub.spoon, *place.scoop, true)};
        place.marker->run(
            wait(flight), [&tub] { tub.waterSpoon->show(); }, fadeOut(0s));
        place.scoop->setPicture(fmt::format("QVX3_Used_Snoop_{}.png", k + 1));
        // Tubs 0 to 3 give tags 13 down to 10. The other tags set in these methods keep clear of
        // them: 8 and 9 for the containers, 14 for the stick, 15 to 17 for fruits and 18 to 20 for
        // syrups.
        place.scoop->setTag(13 - k);
        Sprite& scoop = *tub.scoop;
        // Puts the tub's scoop back to its starting size and height for the next round. The zero
        // scale also makes the tub count as not ready until tapWater has let a new scoop grow.
        scoop.setScale(0);
        scoop.setPosition({scoop.position().x, 9});
        scoop.show();
        return true;
    }
    return false;
}

bool Parvola_3::tapBowls(Vec2 at) {
    for (int m = 5; m >= 0; --m) {
        Sprite& bowl = *places_[m].bowl;
        if (!reacts(bowl, bowl, at)) continue;
        TapCount(bowl);
        Tap_Sound();
        // TapCount has to run first, as it feeds this number. A first tap serves the bowl and a
        // further counted tap throws it away.
        if (tapCount() > 1) {
            ItemGo2Dustbin(bowl);
        } else {
            TapEffect(bowl);
            ServeItemToCustomer(bowl);
        }
        return true;
    }
    return false;
}

bool Parvola_3::tapSyrups(Vec2 at) {
    for (int i = 2; i >= 0; --i) {
        Sprite& bottle = *syrups_[i];
        if (!reacts(bottle, bottle, at)) continue;
        answerTap(bottle);
        int k = 5;
        while (k >= 0 && (!holdsScoop(places_[k]) || places_[k].syrup->isVisible())) --k;
        if (k < 0) {
            NoSpaceAvailable(onLayer(bottle), true);
            return true;
        }
        const std::string picture = fmt::format("QVX3_Used_Syripe{}.png", i + 1);
        auto& drop = stations().add<Sprite>({.at = onLayer(bottle)}, picture);
        const Seconds flight{ItemGo2Item(drop, *places_[k].syrup, true)};
        PlaySFX("syrup tap 3.mp3", false, flight);
        // The drop only gives the flight its start and picture. It is removed in the same pass, so
        // nothing that runs later may refer to it.
        drop.removeFromParent();
        places_[k].syrup->setTag(18 + i);
        places_[k].syrup->setPicture(picture);
        return true;
    }
    return false;
}

bool Parvola_3::tapSticks(Vec2 at) {
    // The sticks share the array with the fruits but sit at index 3, which tapFruits leaves out by
    // starting at 2.
    Sprite& sticks = *fruitPlates_[3].fruit;
    if (!fruitPlates_[3].plate->isVisible() || !sticks.contains(at) || !IsWalkThroughTouch(sticks)) return false;
    TapEffect(sticks);
    PlaySFX("ingredient tap 3.mp3");
    int m = 5;
    while (m >= 0 && (!holdsScoop(places_[m]) || places_[m].stick->isVisible())) --m;
    if (m < 0) {
        NoSpaceAvailable(onLayer(sticks), true);
        return true;
    }
    auto& stick = stations().add<Sprite>({.at = onLayer(sticks), .scale = 1.5f}, "QVX3_Used_Stick.png");
    places_[m].stick->setTag(14);
    ItemGo2Item(stick, *places_[m].stick, true);
    stick.removeFromParent();
    return true;
}

bool Parvola_3::tapFruits(Vec2 at) {
    for (int i = 2; i >= 0; --i) {
        Sprite& fruit = *fruitPlates_[i].fruit;
        if (!fruitPlates_[i].plate->isVisible() || !fruit.contains(at) || !IsWalkThroughTouch(fruit)) continue;
        TapEffect(fruit);
        PlaySFX("ingredient tap 3.mp3");
        int z = 5;
        while (z >= 0 && (!holdsScoop(places_[z]) || places_[z].topping->isVisible())) --z;
        if (z < 0) {
            NoSpaceAvailable(onLayer(fruit), true);
            return true;
        }
        // The hint can name place 5 outright because bowls are set down from the last place first.
        if (walkthroughOn(2)) showWalkThroughHint(*places_[5].bowl, HintStep::Next, "tap on serve", true);
        auto& carried = stations().add<Sprite>({.at = onLayer(fruit)}, fmt::format("PRV3_Snoop_Fruit{}.png", i + 1));
        ItemGo2Item(carried, *places_[z].topping, true);
        carried.removeFromParent();
        places_[z].topping->setPicture(fmt::format("QVX3_Used_Topping{}.png", i + 1));
        // Counts down while the picture number counts up: fruit 0 has tag 17 and picture 1, fruit
        // 2 has tag 15 and picture 3.
        places_[z].topping->setTag(17 - i);
        return true;
    }
    return false;
}

}  // namespace parvola
