// Shop 2's touch dispatch and the ice-cream bowl: a bowl from the stack, flour into a machine, its scoop into the
// bowl, a cream on top, then fruit, a cherry or toffee, a sauce and chocolate sticks.

#include "engine/services/audio.h"
#include "kit/effects.h"
#include "kit/sounds.h"
#include "kit/timed_actions.h"
#include "shops/shop2/parvola_2.h"
#include "state/globals.h"

namespace parvola {
namespace {

// Sets the length of the progress bar, the dough's animation, the lever's move and the shaking
// alike. Keep it a multiple of 200 ms, because churn turns it into whole repeat counts: 9 s / 200
// ms = 45 and 9 s / 100 ms = 90.
constexpr Seconds kChurnTime = 9s;
constexpr auto kIngredientTap = "ingredient tap 2.mp3";
constexpr auto kCommonTap = "common tap 2.mp3";
constexpr auto kScoop = "PRV2_icecream_scoope.png";

// One picture travels from the pile; the other two replace it on the bowl's front and back fruit
// layers.
struct Fruit {
    const char* flying;
    const char* front;
    const char* back;
};
constexpr std::array<Fruit, Parvola_2::kFruits> kFruitLooks{
    {{"PRV2_icecreamToppingBlueberry.png", "PRV2_icecreamBlueberryFront.png", "PRV2_icecreamBlueberryBack.png"},
     {"PRV2_icecreamToppingOrange.png", "PRV2_icecreamOrangeFront.png", "PRV2_icecreamOrangeBack.png"},
     {"PRV3_Snoop_Fruit2.png", "PRV2_icecreamStrawberryFront.png", "PRV2_icecreamStrawberryBack.png"}}};
// Indexed by t - Cherry in tapToppings, so the order must follow that of the plates.
constexpr std::array<const char*, 2> kTopLooks{"PRV2_icecreamCherry.png", "PRV2_icecreamToffee.png"};
constexpr std::array<const char*, 2> kSauceLooks{"PRV2_icecreamsauceChoco.png", "PRV2_icecreamsauceCherry.png"};

}  // namespace

// The first handler that returns true ends the chain, so the order decides who gets a tap where
// areas overlap. Handlers also return true for a tap they refuse, for instance when no bowl can
// take the ingredient. The touch is claimed even if none of them wanted it.
bool Parvola_2::onStationTouchBegan(Vec2 at) {
    tapStock(at) || tapStack(at) || tapContainer(at) || tapBowls(at) || tapSticks(at) || tapToppings(at) ||
        tapSauces(at) || tapCreams(at) || tapChurns(at) || tapJuiceMachine(at) || tapDecoration(at, 0) ||
        tapDecoration(at, 1) || tapSlushMachine(at) || tapSlushCups(at);
    return true;
}

void Parvola_2::tapFeedback(Node& node, const char* sound) {
    TapEffect(node);
    audio().playEffect(sound);
}

// Gives the position in the coordinates of stations(), the node under which flyFrom adds its
// copies, whatever parent the node itself has.
Vec2 Parvola_2::here(const Node& node) const { return node.positionIn(stations()); }

// Searches from the highest place down and returns the first bowl the test accepts, or nullptr,
// which callers must check. The serving hints rely on this order when they point at bowls_[5].
template <class Wants>
Parvola_2::Bowl* Parvola_2::firstBowl(Wants wants) {
    for (int p = kPlaces - 1; p >= 0; --p) {
        if (wants(bowls_[p])) return &bowls_[p];
    }
    return nullptr;
}

// These three levels share the steps from the stack to the cream; tapCreams is where their hints
// part.
bool Parvola_2::teachesTheBowl() const {
    return globals.isWalkThrough && (globals.whichLevel == 1 || globals.whichLevel == 7 || globals.whichLevel == 9);
}

bool Parvola_2::isWalkthroughOf(int level) const { return globals.isWalkThrough && globals.whichLevel == level; }

/// Flies a copy of a station's ingredient from the station to where it goes, and says how long the flight takes.
float Parvola_2::flyFrom(const Node& station, const std::string& picture, Node& target, float scale) {
    // The copy is only the source of the flight and is taken out as soon as the flight has been
    // started. The station's own sprite is never used up, so callers need not show it again.
    auto& carried = stations().add<Sprite>({.at = here(station), .scale = scale}, picture);
    const float time = ItemGo2Item(carried, target, true);
    carried.removeFromParent();
    return time;
}

bool Parvola_2::tapStack(Vec2 at) {
    Sprite& bowlOnStack = *stackBowl_;
    if (!stack_->isVisible() || !(stack_->contains(at) || bowlOnStack.contains(at)) ||
        !IsWalkThroughTouch(bowlOnStack)) {
        return false;
    }
    tapFeedback(bowlOnStack, kCommonTap);
    // A place can take a bowl only if the place itself is shown and its bowl is not.
    Bowl* free = firstBowl([](const Bowl& bowl) { return bowl.place->isVisible() && !bowl.bowl->isVisible(); });
    if (!free) {
        NoSpaceAvailable(here(bowlOnStack), false);
        return true;
    }
    if (teachesTheBowl()) showWalkThroughHint(*container_, HintStep::Next, "Tap On The Flour");
    const Seconds time{ItemGo2Item(bowlOnStack, *free->bowl, true)};
    Sprite& front = *free->front;
    // The bowl's own appearance waits for the flight to end, so the bowl on its way and the one on
    // the place are not both seen.
    free->bowl->run(
        wait(time),
        [&front] {
            PlaySFX("ice cream bowl put 2.mp3");
            // A bowl that lands shows its rim, in front of all that goes into it.
            front.show();
        },
        appear());
    // The stack's own sprite made the flight, not a copy, so it is shown again at once and the
    // stack never runs out.
    bowlOnStack.show();
    return true;
}

bool Parvola_2::tapContainer(Vec2 at) {
    if (!containerDough_->isVisible() || !container_->contains(at) || !IsWalkThroughTouch(*container_)) return false;
    audio().playEffect(kCommonTap);
    // Takes the highest machine that is shown and holds no dough: with dough in 2 and none in 1, k
    // ends at 1. The test k >= 0 must come first, since k reaches -1 when all are taken.
    int k = 2;
    while (k >= 0 && (!churns_[k].machine->isVisible() || churns_[k].dough->isVisible())) --k;
    if (k < 0) {
        NoSpaceAvailable(here(*containerDough_), false);
        return true;
    }
    Churn& machine = churns_[k];
    // The dough still wears the scoop picture from the round before, so it is reset before the
    // flour flies to it.
    machine.dough->setPicture("PRV2_icecreamMachineDough0.png");
    auto& flour = stations().add<Sprite>({.at = here(*container_), .name = "FLOUR"}, containerDough_->picture());
    const Seconds time{ItemGo2Item(flour, *machine.dough, true)};
    flour.removeFromParent();
    if (teachesTheBowl())
        showWalkThroughHint(*churns_[2].dough, HintStep::Wait, "Wait till the scoop get ready.", false);
    churn(k, time);
    return true;
}

// Three nodes run side by side, each starting after the delay, which is the flour's flight time.
// The dough's sequence starts and stops the sound and ends by turning the dough into a scoop.
// While it runs the dough is busy, which keeps tapChurns from taking it too early.
void Parvola_2::churn(int k, Seconds delay) {
    Churn& machine = churns_[k];
    machine.dough->run(
        wait(delay),
        [this, &machine] {
            machine.sound = playLoop("ice cream maker machine sound 2.mp3");
            CreateProgress(here(*machine.dough), kChurnTime, true, false);
            machine.flour->restart();
        },
        repeat(static_cast<int>(kChurnTime / 200ms),
               animate({"PRV2_icecreamMachineDough1.png", "PRV2_icecreamMachineDough0.png"}, 100ms)),
        [this, &machine] {
            stopLoop(machine.sound);
            machine.dough->setPicture(kScoop);
            machine.flour->stop();
            if (teachesTheBowl()) showWalkThroughHint(*churns_[2].dough, HintStep::Next, "Tap On the Machine");
        });
    // The lever's node name is also the name of its picture while the machine works.
    machine.lever->run(FxImageChange(machine.lever->name(), delay),
                       FxImageChange("PRV2_icecreamMachineOff.png", kChurnTime));
    // Each round moves 1, -2 and 1, which adds up to 0, so the machine ends where it stood. 90
    // rounds of 100 ms fill the 9 s.
    machine.machine->run(wait(delay),
                         repeat(static_cast<int>(kChurnTime / 100ms),
                                sequence(moveBy(25ms, {1, 0}), moveBy(50ms, {-2, 0}), moveBy(25ms, {1, 0}))));
}

// Moves a finished scoop into a bowl. A machine whose dough is busy is passed over without any
// feedback, and the tap goes on to the later handlers.
bool Parvola_2::tapChurns(Vec2 at) {
    for (int k = 2; k >= 0; --k) {
        Churn& machine = churns_[k];
        Sprite& dough = *machine.dough;
        if (!machine.machine->isVisible() || !(machine.machine->contains(at) || dough.contains(at)) || dough.isBusy() ||
            !IsWalkThroughTouch(dough)) {
            continue;
        }
        TapEffect(*machine.machine, 0.9f + 0.05f * static_cast<float>(k));
        audio().playEffect(kCommonTap);
        // An invisible dough gives nullptr without a search, so an empty machine and a lack of
        // waiting bowls end in the same branch below.
        Bowl* target =
            dough.isVisible()
                ? firstBowl([](const Bowl& bowl) { return bowl.bowl->isVisible() && !bowl.plain->isVisible(); })
                : nullptr;
        if (!target) {
            NoSpaceAvailable(here(dough), true);
            return true;
        }
        if (teachesTheBowl()) {
            // Finds the first unlocked cream for the hint: with locks on 0 and 1 it stops at 2.
            // The bound keeps the index at 3 at most, even if all four are locked.
            int plate = 0;
            while (plate < 3 && creams_[plate].lock->isVisible()) ++plate;
            showWalkThroughHint(*creams_[plate].cream, HintStep::Next, "Tap On the Cream");
        }
        // Here the dough itself leaves and is not shown again, which frees the machine for the
        // next flour.
        ItemGo2Item(dough, *target->plain, true);
        target->bowl->setTag(1);
        return true;
    }
    return false;
}

// The first tap on a bowl offers it to the customers and a second throws it away. TapCount has to
// run before tapCount() is read, since it records which bowl was tapped.
bool Parvola_2::tapBowls(Vec2 at) {
    if (!carpet_->contains(at)) return false;
    for (int p = kPlaces - 1; p >= 0; --p) {
        Sprite& bowl = *bowls_[p].bowl;
        if (!bowl.isVisible() || !IsWalkThroughTouch(bowl) || !bowl.contains(at)) continue;
        audio().playEffect(kCommonTap);
        TapCount(bowl);
        if (tapCount() >= 2) {
            ItemGo2Dustbin(bowl);
        } else {
            // The pulse is given a size by place: 0.85 for places 0 to 2, 1.0 for the others.
            TapEffect(bowl, p < 3 ? 0.85f : 1.0f);
            ServeItemToCustomer(bowl);
        }
        return true;
    }
    return false;
}

bool Parvola_2::tapSticks(Vec2 at) {
    Sprite& glass = *sticks_.plate;
    if (!glass.isVisible() || !glass.contains(at) || !IsWalkThroughTouch(glass)) return false;
    tapFeedback(glass, kIngredientTap);
    // The first stick stands for both, because the loop below always places the pair together.
    Bowl* target =
        firstBowl([](const Bowl& bowl) { return bowl.flavour->isVisible() && !bowl.sticks[0]->isVisible(); });
    if (!target) {
        NoSpaceAvailable(here(glass), true);
        return true;
    }
    for (int s = 0; s < 2; ++s) {
        Sprite& stick = *stickPieces_[s];
        // The stick is enlarged just for the start of its flight, then goes back to its normal
        // size in the glass.
        stick.setScale(1.5f);
        ItemGo2Item(stick, *target->sticks[s], true);
        stick.setScale(1);
        stick.show();
        target->sticks[s]->setTag(21);
    }
    return true;
}

// A bowl takes one fruit and one top, independently of each other: with blueberries on it, it
// refuses an orange but still accepts a cherry. A fruit fills two layers, and testing the front
// one is enough since both are set together.
bool Parvola_2::tapToppings(Vec2 at) {
    for (int t = 0; t < static_cast<int>(toppings_.size()); ++t) {
        Plate& plate = toppings_[t];
        Sprite& pile = *plate.pile;
        if (!plate.plate->isVisible() || !plate.plate->contains(at) || !IsWalkThroughTouch(pile)) continue;
        tapFeedback(pile, kIngredientTap);
        const bool isFruit = t < kFruits;
        Bowl* target = firstBowl([isFruit](const Bowl& bowl) {
            return bowl.flavour->isVisible() && !(isFruit ? bowl.fruitFront : bowl.top)->isVisible();
        });
        if (!target) {
            NoSpaceAvailable(here(pile), true);
            return true;
        }
        // Ingredient tags must not collide: creams use 12 to 15, these plates start at 16, the
        // sticks have 21 and the sauces 22 and 23. Five plates reach 20, so a sixth would clash
        // with the sticks.
        const int item = 16 + t;
        if (isFruit) {
            if (t == 0 && isWalkthroughOf(7))
                showWalkThroughHint(*bowls_[5].bowl, HintStep::Next, "Tap On the bowl to serve");
            const Fruit& fruit = kFruitLooks[t];
            // Two copies fly, one to each layer, so that the fruit lies both in front and behind;
            // each layer then gets its own picture and the same tag.
            for (const auto& [layer, picture] :
                 {std::pair{target->fruitFront, fruit.front}, {target->fruitBack, fruit.back}}) {
                flyFrom(pile, fruit.flying, *layer);
                layer->setPicture(picture);
                layer->setTag(item);
            }
        } else {
            const char* picture = kTopLooks[t - Cherry];
            flyFrom(pile, picture, *target->top, 1.5f);
            target->top->setPicture(picture);
            target->top->setTag(item);
        }
        return true;
    }
    return false;
}

bool Parvola_2::tapSauces(Vec2 at) {
    for (int b = 0; b < 2; ++b) {
        Sprite& bottle = *sauces_[b].plate;
        if (!bottle.isVisible() || !bottle.contains(at) || !IsWalkThroughTouch(bottle)) continue;
        tapFeedback(bottle, kCommonTap);
        // One sauce layer serves both bottles, so a bowl with chocolate sauce refuses the cherry
        // one.
        Bowl* target =
            firstBowl([](const Bowl& bowl) { return bowl.flavour->isVisible() && !bowl.sauce->isVisible(); });
        if (!target) {
            NoSpaceAvailable(here(bottle), true);
            return true;
        }
        if (b == 0 && isWalkthroughOf(9))
            showWalkThroughHint(*bowls_[5].bowl, HintStep::Next, "Tap On the bowl to serve");
        const float time = flyFrom(bottle, kSauceLooks[b], *target->sauce);
        PlaySFX("syrup 2.mp3", false, Seconds{time});
        target->sauce->setPicture(kSauceLooks[b]);
        target->sauce->setTag(22 + b);
        return true;
    }
    return false;
}

bool Parvola_2::tapCreams(Vec2 at) {
    for (int l = 3; l >= 0; --l) {
        CreamPlate& plate = creams_[l];
        // A locked plate ignores the tap without feedback.
        if (plate.lock->isVisible() || !plate.bowl->contains(at) || !IsWalkThroughTouch(*plate.cream)) continue;
        tapFeedback(*plate.bowl, kCommonTap);
        Bowl* target =
            firstBowl([](const Bowl& bowl) { return bowl.plain->isVisible() && !bowl.flavour->isVisible(); });
        if (!target) {
            NoSpaceAvailable(here(*plate.cream), true);
            return true;
        }
        const Seconds time{ItemGo2Item(*plate.cream, *target->flavour, true)};
        // The plain scoop stays in view until the cream has landed, then goes in one step; without
        // the wait the bowl would look empty during the flight.
        target->plain->run(wait(time), fadeOut(0s));
        if (globals.isWalkThrough) {
            if (globals.whichLevel == 1)
                showWalkThroughHint(*bowls_[5].bowl, HintStep::Next, "Tap On the bowl to serve");
            if (globals.whichLevel == 7) showWalkThroughHint(*toppings_[0].pile, HintStep::Next, "Tap On Bluebery");
            if (globals.whichLevel == 9)
                showWalkThroughHint(*sauces_[0].plate, HintStep::Next, "Tap On chocolate Sauce");
        }
        plate.cream->show();
        target->spoon->show();
        target->flavour->setPicture(kCreamPictures[l]);
        // The tag follows the plate's index, 12 for plate 0 up to 15 for plate 3, and
        // kCreamPictures must keep the same order.
        target->flavour->setTag(12 + l);
        return true;
    }
    return false;
}

}  // namespace parvola
