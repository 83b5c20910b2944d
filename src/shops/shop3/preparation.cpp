// Shop 3's touch dispatch, the cold drink makers, the pie and the donut.

#include "kit/effects.h"
#include "kit/sounds.h"
#include "kit/timed_actions.h"
#include "shops/shop3/parvola_3.h"
#include "state/globals.h"

namespace parvola {
namespace {

// Routes each touch through shop 3's stations and runs the drink machines and the two sweets. A
// tap on the cup thumb claims a free machine and starts its nine second fill; a later tap on that
// machine does nothing until the fill reads 100. Finished glasses go through serveOrThrow, which
// the slush glasses on the counter share. The pie and the donut skip all waiting and are served
// straight from their thumbs.
constexpr Seconds kColdDrinkTime = 9s;

/// Whole cycles of a shake that fit into the time.
int cyclesIn(Seconds time, Seconds cycle) { return static_cast<int>(time / cycle); }

}  // namespace

// The gate can differ from the touched node because a walkthrough hint may point at another part
// of the station: a drink machine is hit on its maker but gated by its front.
bool Parvola_3::reacts(const Node& station, const Node& gate, Vec2 at) const {
    return station.isVisible() && station.contains(at) && IsWalkThroughTouch(gate);
}

void Parvola_3::answerTap(Node& station) {
    TapEffect(station);
    Tap_Sound();
}

bool Parvola_3::walkthroughOn(int level) const { return globals.isWalkThrough && globals.whichLevel == level; }

bool Parvola_3::onStationTouchBegan(Vec2 at) {
    // The chain stops at the first handler that returns true, so order decides between overlapping
    // areas. The result is inverted: true means that no station took the touch.
    const bool handled = tapCupThumb(at) || tapBowlThumb(8, at) || tapBowlThumb(9, at) || tapWater(at) ||
                         tapCandyMachine(at) || tapSweet(*pie_, 6, at) || tapSweet(*donut_, 7, at) ||
                         tapColdDrinkMakers(at) || tapConeRack(at) || tapSoftyCreams(at) || tapSoftyMachine(at) ||
                         tapCandies(at) || tapBowls(at) || tapTubs(at) || tapSyrups(at) || tapSticks(at) ||
                         tapFruits(at) || tapSlushMakers(at) || tapGlassSlots(at);
    return !handled;
}

void Parvola_3::serveOrThrow(Sprite& item) {
    // The tap has to be counted before tapCount() is read, so that the second tap on an item
    // already sees 2 and throws it away.
    TapCount(item);
    if (tapCount() >= 2) {
        ItemGo2Dustbin(item);
        RemoveHighLight(item);
        return;
    }
    // A spoiled drink can only be thrown away.
    if (item.tag() == kNoTag) {
        DisplayTapTwiseLable(onLayer(item));
        return;
    }
    // A result above zero is the flight time of a served item; at zero nobody took it, so the
    // highlight stays.
    if (ServeItemToCustomer(item) > 0) RemoveHighLight(item);
}

bool Parvola_3::tapCupThumb(Vec2 at) {
    Sprite& thumb = *cupThumb_;
    if (!reacts(thumb, thumb, at)) return false;
    answerTap(thumb);
    // The search runs from machine 2 down to 0 and passes over machines with a glass in place or
    // not shown. With a glass in 2 and maker 1 hidden, it tries 0; at -1 there is no room.
    int l = 2;
    while (l >= 0 && (coldDrinks_[l].glass->isVisible() || !coldDrinks_[l].maker->isVisible())) --l;
    if (l < 0) {
        NoSpaceAvailable(onLayer(thumb), false);
        TapEffectWrong(thumb);
        return true;
    }
    ColdDrinkMaker& made = coldDrinks_[l];
    if (walkthroughOn(11)) {
        showWalkThroughHint(*coldDrinks_[2].front, HintStep::Next, "wait till the item get ready", false);
    }
    const Seconds flight{ItemGo2Item(thumb, *made.glass, true)};
    // The front waits for the flight, so it does not appear before the glass has arrived.
    made.front->run(wait(flight), appear(), [&made] {
        PlaySFX("smoothei glass put 3.mp3");
        made.outline->show();
    });
    made.outline->hide();
    HideShowAllChild(*made.outline, true);
    thumb.show();
    HideShowAllChild(thumb, true);
    PlaySFX("smoothei machine on.mp3");
    // Each machine keeps its own loop, so that one finishing never silences another.
    made.loop = playLoop("smoothei machine sound 3.mp3");
    CreateProgress(onLayer(*made.glass), kColdDrinkTime, true, false);
    made.pour->restart();
    made.fill->run(progressTo(kColdDrinkTime, 100), [this, &made] {
        stopLoop(made.loop);
        if (!globals.isWalkThrough) HighlightItem(*made.glass, kColdDrinkTime, kColdDrinkTime);
    });
    made.outlineFill->run(progressTo(kColdDrinkTime, 100));
    made.glass->setTag(0);
    // Nine seconds hold 45 cycles of 200 ms. The four moves of a cycle add up to zero, so the
    // machine ends exactly where it stood.
    made.maker->run(repeat(cyclesIn(kColdDrinkTime, 200ms), sequence(moveBy(50ms, {1, 0}), moveBy(50ms, {0, -1}),
                                                                     moveBy(50ms, {-1, 0}), moveBy(50ms, {0, 1}))));
    made.light->run(FxImageChange(made.light->name()),
                    FxImageChange("PRV2_icecreamMachineOff.png", kColdDrinkTime - 300ms), [this, &made] {
                        made.pour->stop();
                        if (walkthroughOn(11)) {
                            showWalkThroughHint(*coldDrinks_[2].front, HintStep::Next, "Tap to Serve", true);
                        }
                    });
    return true;
}

bool Parvola_3::tapColdDrinkMakers(Vec2 at) {
    for (int l = 2; l >= 0; --l) {
        ColdDrinkMaker& made = coldDrinks_[l];
        // A machine that is empty or still filling is passed over, so the touch can still reach
        // the others.
        if (made.fill->percentage() != 100 || !reacts(*made.maker, *made.front, at)) continue;
        Sprite& glass = *made.glass;
        TapEffect(glass, 1.1f);
        Tap_Sound();
        serveOrThrow(glass);
        return true;
    }
    return false;
}

bool Parvola_3::tapSweet(Sprite& thumb, int kind, Vec2 at) {
    if (!reacts(thumb, thumb, at)) return false;
    answerTap(thumb);
    const float flight = ServeItemToCustomer(thumb);
    // Zero means that no customer took the sweet, so the thumb needs no return animation.
    if (flight == 0) return true;
    // An endless source: it comes back at once.
    thumb.setTag(kind);
    thumb.run(wait(Seconds(flight)), scaleTo(0s, 1.5f), appear(), scaleTo(200ms, 1));
    return true;
}

}  // namespace parvola
