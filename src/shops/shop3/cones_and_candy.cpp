// Shop 3's soft-serve cones and cotton candy.

#include <fmt/core.h>

#include "kit/effects.h"
#include "kit/sounds.h"
#include "shops/shop3/parvola_3.h"
#include "state/globals.h"

namespace parvola {
namespace {

// The progress bar, both fills, the shake and the end-of-pour timer in tapSoftyCreams all take
// their length from this value, so they stay in step when it changes.
constexpr Seconds kSoftyTime = 9s;
constexpr Seconds kCandyTime = 9s;

// One cycle lasts 10 + 20 + 10 = 40 ms and its moves of +2, -4 and +2 add up to zero, so the
// sprite ends where it started. For 9 s that makes 225 cycles; the cast drops a part cycle, so
// another length may stop slightly early.
Action shakeFor(Seconds time) {
    return repeat(static_cast<int>(time / 40ms),
                  sequence(moveBy(10ms, {2, 0}), moveBy(20ms, {-4, 0}), moveBy(10ms, {2, 0})));
}

}  // namespace

bool Parvola_3::tapConeRack(Vec2 at) {
    Sprite& rack = *coneRack_;
    if (!reacts(rack, *coneThumb_, at)) return false;
    answerTap(rack);
    SoftyMachine& softy = softy_;
    // A visible cone means the machine is taken. The tap still counts as handled, so the result is
    // true although nothing moves.
    if (softy.cone->isVisible()) {
        NoSpaceAvailable(onLayer(*coneThumb_), false);
        return true;
    }
    if (walkthroughOn(4)) {
        // The hint goes to the highest-numbered cream that is visible. The search stops at 0
        // without testing it, so the index stays valid even when no cream is shown.
        int last = 2;
        while (last > 0 && !softyCreams_[last]->isVisible()) --last;
        showWalkThroughHint(*softyCreams_[last], HintStep::First, "Tap On The Cone", true);
    }
    // The flight time returned here delays the cone's front and rim, so that they turn up when the
    // flying cone arrives and not before.
    const Seconds flight{ItemGo2Item(*coneThumb_, *softy.cone, true)};
    softy.front->run(wait(flight), appear(), [&softy] { softy.outline->show(); });
    softy.outline->hide();
    HideShowAllChild(*softy.outline, true);
    coneThumb_->show();
    softy.cone->setTag(1);
    return true;
}

bool Parvola_3::tapSoftyCreams(Vec2 at) {
    for (int m = 0; m < 3; ++m) {
        Sprite& button = *softyCreams_[m];
        if (!reacts(button, button, at)) continue;
        answerTap(button);
        SoftyMachine& softy = softy_;
        // Any fill above zero means that a pour is running or a finished cone still waits, and
        // without a cone there is nothing to pour into. Either case ends in the notice and a
        // handled tap.
        if (softy.cream->percentage() != 0 || !softy.cone->isVisible()) {
            NoSpaceAvailable(onLayer(button), true);
            return true;
        }
        if (walkthroughOn(4)) {
            showWalkThroughHint(*softy.cone, HintStep::Wait, "Wait untill the softy get ready", false);
        }
        softy.loop = playLoop("cone machine sound 3.mp3");
        CreateProgress(onLayer(*softy.cream), kSoftyTime, false, false);
        const std::string cream = fmt::format("PRV3_softy_cone_cream{}.png", m + 1);
        softy.pour->setPicture(cream);
        softy.pour->restart();
        // The stream, the sound and the tag are settled at 8.7 s, while the fill runs on to 9 s.
        // tapSoftyMachine asks for 100 percent, so the cone cannot be served in that gap. The
        // button number is captured by value because the loop variable is gone by then.
        softy.pour->run(wait(kSoftyTime - 300ms), [this, &softy, m] {
            stopLoop(softy.loop);
            softy.pour->stop();
            if (walkthroughOn(4)) showWalkThroughHint(*softy.cone, HintStep::Wait, "Tap to serve", true);
            // Tags 21 to 23 are the numbers under which stationsOf lists the same creams: the
            // third button, m = 2, gives 23.
            softy.cream->setTag(21 + m);
        });
        softy.cream->run(progressTo(kSoftyTime, 100));
        // The rim has a fill of its own, which must rise at the same pace as the cream or the
        // black edge would not match it.
        softy.outlineCream->run(progressTo(kSoftyTime, 100));
        softy.machine->run(shakeFor(kSoftyTime));
        softy.cream->setPicture(cream);
        softy.outlineCream->setPicture(cream);
        return true;
    }
    return false;
}

bool Parvola_3::tapSoftyMachine(Vec2 at) {
    SoftyMachine& softy = softy_;
    if (softy.cream->percentage() != 100 || !reacts(*softy.machine, *softy.cone, at)) return false;
    Sprite& cone = *softy.cone;
    TapCount(cone);
    Tap_Sound();
    // TapCount has to run first, since this reads the count that it updates. The first tap serves
    // the cone and a quick second one bins it.
    if (tapCount() < 2) {
        TapEffect(*softy.machine);
        ServeItemToCustomer(cone);
    } else {
        ItemGo2Dustbin(cone);
    }
    return true;
}

bool Parvola_3::tapCandyMachine(Vec2 at) {
    CandyMachine& machine = candyMachine_;
    Sprite& spinning = *machine.spinning;
    // Opacity doubles as the busy flag. While a candy spins the tap is refused with false, not
    // claimed as handled.
    if (spinning.opacity() != 0 || !reacts(*machine.machine, *machine.machine, at)) return false;
    answerTap(*machine.machine);
    // Only a plate that is unlocked takes a candy: one that is not is not even seen.
    int m = 3;
    while (m >= 0 && (!candyPlates_[m].plate->isVisible() || candyPlates_[m].candy->isVisible())) --m;
    // The search runs from plate 3 down, so with 3 taken and 2 free it gives 2. It reaches -1 when
    // each plate is either locked or full.
    if (m < 0) {
        NoSpaceAvailable(onLayer(spinning), false);
        TapEffectWrong(*machine.machine);
        return true;
    }
    if (walkthroughOn(7)) {
        showWalkThroughHint(*machine.machine, HintStep::Wait, "Wait untill candy get ready", false);
    }
    machine.loop = playLoop("cotton candy machine sound 3.mp3");
    CreateProgress(onLayer(spinning), kCandyTime, false, false);
    machine.sugar->restart();
    machine.sugar->run(wait(kCandyTime - 300ms), [&machine] { machine.sugar->stop(); });
    const std::vector<std::string> candy{"PRV3_Sugar_candy_1.png", "PRV3_Sugar_candy_2.png", "PRV3_Sugar_candy_3.png"};
    // Three frames of 200 ms make a 600 ms round, so 9 s holds 15 rounds. The fade-in takes 4.5 s,
    // which leaves the candy fully opaque for the second half.
    spinning.run(
        together(fadeIn(kCandyTime / 2), repeat(static_cast<int>(kCandyTime / (200ms * 3)), animate(candy, 200ms))));
    machine.inner->run(
        repeat(static_cast<int>(kCandyTime / (100ms * 2)),
               animate({"PRV3_Sugar_candy_machine_innerPart1.png", "PRV3_Sugar_candy_machine_innerPart2.png"}, 100ms)));
    machine.machine->run(shakeFor(kCandyTime));
    CandyPlate& place = candyPlates_[m];
    place.candy->run(wait(kCandyTime), [this, &machine, &place] {
        stopLoop(machine.loop);
        // This sprite only gives the flight a starting point at the spinning candy; it is removed
        // again within the same callback.
        auto& made = stations().add<Sprite>({.at = onLayer(*machine.spinning)}, "PRV3_CottonCandy_Use.png");
        if (walkthroughOn(7)) showWalkThroughHint(*candyPlates_[3].candy, HintStep::Next, "tap to serve", true);
        const Seconds flight{ItemGo2Item(made, *place.candy, true)};
        place.outline->run(wait(flight), appear());
        made.removeFromParent();
        place.outline->hide();
        // Back at opacity 0, the machine accepts taps again.
        machine.spinning->setOpacity(0);
        place.candy->setTag(2);
        machine.spinning->show();
    });
    return true;
}

bool Parvola_3::tapCandies(Vec2 at) {
    for (int m = 3; m >= 0; --m) {
        CandyPlate& place = candyPlates_[m];
        Sprite& candy = *place.candy;
        if (!reacts(candy, candy, at)) continue;
        TapCount(candy);
        Tap_Sound();
        if (tapCount() > 1) {
            ItemGo2Dustbin(candy);
            return true;
        }
        // The candy is a child of its plate, so the plate's scale is divided out. For m = 3 that
        // is 0.95 / 1.25 = 0.76, the resting scale set in buildCandy; the two formulas must stay
        // equal.
        const Scale plate = place.plate->scales();
        const float size = 0.8f + 0.05f * static_cast<float>(m);
        TapEffect(candy, Scale{size / plate.x, size / plate.y});
        ServeItemToCustomer(candy);
        return true;
    }
    return false;
}

}  // namespace parvola
