// Shop 2's stations as the level finds them, and what the level's progress has unlocked of them.

#include <fmt/core.h>

#include "kit/effects.h"
#include "shops/shop2/parvola_2.h"
#include "state/globals.h"
#include "state/progress.h"

namespace parvola {
namespace {

using Fill = ProgressDisplay::Fill;

constexpr std::array<Vec2, 2> kCups{{{200, 439}, {155, 384}}};
// Churns count against the item numbers: entry 0 is item 33 and entry 2 is item 31, because the
// lookups use 33 - item. Swapping entries here moves a machine without changing which item unlocks
// it.
constexpr std::array<Vec2, 3> kChurns{{{310, 350}, {255, 280}, {198, 200}}};
constexpr std::array<Vec2, 4> kCreamPlates{{{438, 362}, {412, 298}, {384, 231}, {352, 161}}};
// Entry p belongs to bowls_[p], whose item is 30 - p. The first three form the row with the higher
// y, which buildBowls draws smaller. A shorter list would still compile and leave the remaining
// places at {0, 0}.
constexpr std::array<Vec2, Parvola_2::kPlaces> kPlaceAt{
    {{794, 371}, {675, 371}, {557, 371}, {816, 275}, {675, 275}, {533, 275}}};
constexpr std::array<const char*, 3> kJuiceStems{"PRV2_juiceMango", "PRV2_juiceStrawberry", "PRV2_juiceGrape"};

// What differs between the topping plates; they all share the same y, so only x is kept here.
struct ToppingLook {
    const char* plate;
    const char* pile;
    const char* lock;
    float x;
};
// The order is fixed from two sides: entry t is item 16 + t, and the header counts the first
// kFruits entries as fruits, with Cherry at 3 and Toffee at 4. Toffee, for example, is entry 4 and
// so item 20. The list may not grow past the five slots of toppings_, which buildPlates fills by
// the same index.
constexpr std::array kToppingLooks{
    ToppingLook{"PRV2_icecreamToppingBlueberryPlate.png", "PRV2_icecreamToppingBlueberries.png",
                "PRV2_icecreamToppingBlueberryLock.png", 455},
    ToppingLook{"PRV2_icecreamToppingOrangePlate.png", "PRV2_icecreamToppingOranges.png",
                "PRV2_icecreamToppingOrangeLock.png", 562},
    ToppingLook{"PRV2_icecreamToppingStrawberryPlate.png", "PRV2_icecreamToppingStrawberries.png",
                "PRV2_icecreamToppingStrawberryLock.png", 675},
    ToppingLook{"PRV2_icecreamToppingCherryPlate.png", "PRV2_icecreamToppingCherries.png",
                "PRV2_icecreamToppingCherryLock.png", 785},
    ToppingLook{"PRV2_icecreamToppingToffeePlate.png", "PRV2_icecreamToppingToffees.png",
                "PRV2_icecreamToppingToffeeLock.png", 889}};

/// The order in which the unlock pass walks the items.
constexpr std::array kUnlockOrder{25, 15, 31, 34, 24, 26, 14, 16, 35, 36, 22, 27, 7,  32, 4, 13, 37, 28,
                                  17, 23, 21, 33, 10, 3,  12, 29, 5,  8,  18, 11, 20, 30, 6, 19, 9};

/// The achievement rows that an item counts when it is unlocked for the first time.
std::vector<int> achievementRowsOf(int item) {
    // An item may count in two rows: 16 to 19 give rows 5 and 6, while 20 gives row 5 alone and 21
    // gives 5 and 14. Items that match no test, such as 24 to 30 and 34, count in none and get an
    // empty list.
    if (item == 3) return {15};
    if (item >= 4 && item <= 6) return {12};
    if (item >= 7 && item <= 9) return {11};
    if (item == 10 || item == 11) return {13};
    if (item >= 12 && item <= 15) return {7};
    if (item >= 16 && item <= 19) return {5, 6};
    if (item == 20) return {5};
    if (item == 21) return {5, 14};
    if (item == 22 || item == 23) return {8};
    if (item >= 31 && item <= 33) return {4};
    if (item == 35) return {9};
    if (item == 36 || item == 37) return {10};
    return {};
}

// Returns the sprite it was given, so a station can be added, hidden and stored in one expression.
// What is hidden this way at build time needs something later to show it, for most stations
// showStation.
Sprite& hidden(Sprite& sprite) {
    sprite.hide();
    return sprite;
}

/// A pile, and behind it its own black copy a little larger, which rims it.
Sprite& rimmed(Node& parent, const std::string& picture, Vec2 at, float factor = 1.05f) {
    auto& pile = parent.add<Sprite>({.at = at}, picture);
    pile.add<Sprite>({.at = pile.center(), .z = -1, .scale = factor}, picture).setColor(kBlack);
    return pile;
}

}  // namespace

Parvola_2::Parvola_2() : ShopScene(shopLook(2)) {}

void Parvola_2::buildBackdrop() {
    add<Sprite>({.at = {-static_cast<float>(globals.I5_Width), 404}, .anchor = {0, 0}}, "PRV2_bg.png");
}

// The build steps fill the pointer members that the rest of the class dereferences without a test.
// The two loops at the end reach into bowls_ and juices_, so they must stay after buildBowls and
// buildJuiceMachine.
void Parvola_2::buildStations() {
    stations().add<Sprite>({.anchor = {0, 0}}, "PRV2_shopdesk.png");
    carpet_ = &stations().add<Sprite>({.at = {668, 313}}, "PRV2_carpet.png");
    buildSlush();
    buildJuiceMachine();
    buildChurns();
    buildCreams();
    buildBowls();
    buildPlates();
    buildCounterFront();

    // Bowls and glasses wait empty for what the stations put into them.
    for (Bowl& bowl : bowls_) {
        // Only the bowl goes, with its parts; the place under it is a separate sprite that
        // unlocking shows on its own.
        bowl.bowl->hide();
        HideShowAllChild(*bowl.bowl, false);
    }
    for (JuiceSlot& slot : juices_) {
        // Everything in the glass goes first, then the shadow and the front come back, which
        // leaves an empty glass. The two are found by the names given in buildJuiceMachine, so a
        // renamed child there must be renamed here too. The glass sprite itself stays hidden until
        // its item is unlocked.
        HideShowAllChild(*slot.glass, false);
        slot.glass->childNamed("SHADOW")->show();
        slot.glass->childNamed("FRONT")->show();
    }
}

void Parvola_2::buildSlush() {
    Node& layer = stations();
    for (std::size_t i = 0; i < kCups.size(); ++i) {
        // The cup and its lock share a spot but are siblings on the layer, so the lock shows while
        // the cup is hidden. Cup i is item 36 + i.
        cups_[i] = &hidden(layer.add<Sprite>({.at = kCups[i]}, "PRV2_slushReady.png"));
        cups_[i]->add<Sprite>({.at = {17, -17}, .z = -1, .name = "SHADOW"}, "PRV2_slushReadyShadow.png");
        cupLocks_[i] = &layer.add<Sprite>({.at = kCups[i]}, "PRV2_slushReadyLock.png");
    }
    // The glass, lever and top all hang from the bottom, so showStation needs to show this one
    // sprite to bring up the whole machine.
    Sprite& bottom = hidden(layer.add<Sprite>({.at = {49, 278}}, "PRV2_slushMachineBottom.png"));
    slush_.bottom = &bottom;
    auto& glass = bottom.add<Sprite>({.at = {100, 219}}, "PRV2_slushGlassBack.png");
    slush_.glass = &glass;
    slush_.stream = &AddParticle(glass, "LiquidParticle.plist", {17, 58}, {.stopped = true});
    // Added after the back of the glass and before its front, so that the slush lies between the
    // two. The anchor at the lower edge keeps its foot at y 29.
    slush_.slush = &glass.add<ProgressDisplay>({.at = {glass.size().width / 2, 29}, .anchor = {0.5f, 0}},
                                               "PRV2_slush.png", Fill::Upwards);
    glass.add<Sprite>({.at = glass.center()}, "PRV2_slushGlassFront.png");
    slush_.top = &bottom.add<Sprite>({.at = {92, 305}}, "PRV2_slushMachineTop.png");
    // The sprite shows the Off picture while its node name holds the file name of the On picture.
    // The churns' levers are set up the same way.
    slush_.lever =
        &bottom.add<Sprite>({.at = {131, 153}, .name = "PRV2_icecreamMachineOn.png", .scale = Scale{0.9f, 1.1f}},
                            "PRV2_icecreamMachineOff.png");
    // Put on the layer and not on the machine, since a child of the hidden bottom would not be
    // seen. The position is therefore taken over from the bottom, giving {59, 278}.
    slush_.lock = &layer.add<Sprite>({.at = bottom.position() + Vec2{10, 0}}, "PRV2_slushMachineLock.png");
}

void Parvola_2::buildJuiceMachine() {
    auto& machine = stations().add<Sprite>({.at = {1021, 432}}, "PRV2_juiceMachine.png");
    juiceMachine_ = &machine;
    machine.add<Sprite>({.at = machine.center()}, "PRV2_juiceMachineStand.png");
    for (int j = 0; j < 3; ++j) {
        JuiceSlot& slot = juices_[j];
        const std::string stem = kJuiceStems[j];
        // In the machine's own coordinates: the three slots stand at x 69, 159 and 249. The other
        // parts of a slot take their x from this point, so the whole column moves with it.
        const Vec2 at{69 + 90.0f * static_cast<float>(j), 146};
        slot.dispenser = &hidden(machine.add<Sprite>({.at = at}, stem + "0.png"));
        // This loop and the fruit's below have two frames of 100ms each and start together, which
        // keeps the dispenser and its fruit in step. Both are started here, while the slot may
        // still be locked.
        slot.dispenser->run(forever(animate({stem + "0.png", stem + "1.png"}, 100ms)));
        slot.fruit = &hidden(machine.add<Sprite>({.at = at}, stem + "0Fruit.png"));
        slot.fruit->run(forever(animate({stem + "0Fruit.png", stem + "1Fruit.png"}, 100ms)));
        slot.cap = &hidden(machine.add<Sprite>({.at = at + Vec2{0, 15}}, "PRV2_juiceMachineCap.png"));

        Sprite& glass = hidden(machine.add<Sprite>({.at = {at.x, 48}, .tag = 2}, "PRV2_juiceGlassBack.png"));
        slot.glass = &glass;
        const Size size = glass.size();
        slot.stream =
            &AddParticle(glass, "LiquidParticle.plist", {size.width / 2, size.height + 10}, {.stopped = true});
        // One particle file serves all three flavours; the picture set here makes the stream match
        // the juice of its slot.
        slot.stream->setPicture(stem + ".png");
        slot.stream->setParticleSizes(4, 4);
        glass.add<Sprite>({.at = {45, 17}, .z = -1, .name = "SHADOW"}, "PRV2_juiceGlassShadow.png");
        slot.fill = &glass.add<ProgressDisplay>({.at = {19, 40}}, stem + ".png", Fill::Upwards);
        // The fill starts full, but buildStations hides it along with the other contents, so the
        // glass still looks empty at first.
        slot.fill->setPercentage(100);
        slot.lemon = &glass.add<Sprite>({.at = {4, 61}}, "PRV2_juiceDecorationLemon.png");
        glass.add<Sprite>({.at = glass.center(), .name = "FRONT"}, "PRV2_juiceGlassFront.png");
        slot.umbrella = &glass.add<Sprite>({.at = {36, 59}}, "PRV2_juiceDecorationUmbrella.png");

        // Hung from the top of the spout, the tap leaves the whole glass below it to its own touch.
        slot.tap = &hidden(machine.add<Sprite>({.at = {at.x, 90}, .anchor = {0.5f, 0}}, "PRV2_juiceMachineTap.png"));
        // A child of the machine, unlike most locks: the machine itself is not hidden while its
        // slots are locked, so the lock can be seen there.
        slot.lock = &machine.add<Sprite>({.at = at + Vec2{1, 2}}, "PRV2_juiceLock.png");
    }
}

void Parvola_2::buildChurns() {
    for (int k = 0; k < 3; ++k) {
        Churn& churn = churns_[k];
        // Gives 0.9, 0.95 and 1.0, so the churns grow as their y falls. The lock takes the same
        // scale, because it sits on the layer and inherits nothing from the machine.
        const float scale = 0.9f + 0.05f * static_cast<float>(k);
        Sprite& machine =
            hidden(stations().add<Sprite>({.at = kChurns[k], .scale = scale}, "PRV2_icecreamMachine.png"));
        churn.machine = &machine;
        machine.add<Sprite>({.at = {50, 106}}, "PRV2_icecreamMachineBowlBack.png");
        machine.add<Sprite>({.at = {53, 78}}, "PRV2_icecreamMachineWheel.png");
        // The dough lies between the back and the front of the machine's bowl, and stays hidden
        // even when the machine is unlocked.
        churn.dough = &hidden(machine.add<Sprite>({.at = {53, 95}, .name = "FLOUR"}, "PRV2_icecreamMachineDough0.png"));
        churn.flour = &AddParticle(machine, "FlourParticle.plist", {50, 80}, {.stopped = true});
        machine.add<Sprite>({.at = {50, 106}}, "PRV2_icecreamMachineBowlFront.png");
        churn.lever =
            &machine.add<Sprite>({.at = {60, 21}, .name = "PRV2_icecreamMachineOn.png"}, "PRV2_icecreamMachineOff.png");
        churn.lock = &stations().add<Sprite>({.at = kChurns[k], .scale = scale}, "PRV2_icecreamMachineLock.png");
    }
}

void Parvola_2::buildCreams() {
    for (int l = 0; l < 4; ++l) {
        CreamPlate& plate = creams_[l];
        const float scale = 0.85f + 0.05f * static_cast<float>(l);
        // A cream plate is in view even while locked. Only its spoon is hidden, and unlocking
        // shows the spoon and takes the lock away, so the lock can be a child of the plate.
        plate.plate = &stations().add<Sprite>({.at = kCreamPlates[l], .scale = scale}, "PRV2_creamplate.png");
        plate.bowl = &plate.plate->add<Sprite>({.at = {70, 70}}, "PRV2_creambowl_back.png");
        // Uses the same list that the scoops in the bowls draw on, so the plate's index also
        // decides the look of the finished scoop.
        plate.cream = &plate.bowl->add<Sprite>({.at = {48, 49}}, kCreamPictures[l]);
        plate.spoon = &hidden(plate.bowl->add<Sprite>({.at = {70, 65}}, "PRV2_creamspoon.png"));
        plate.bowl->add<Sprite>({.at = plate.bowl->center()}, "PRV2_creambowl_front.png");
        plate.lock = &plate.plate->add<Sprite>({.at = plate.bowl->position() + Vec2{0, 10}}, "PRV2_cream_lock.png");
    }
}

void Parvola_2::buildBowls() {
    for (int p = 0; p < kPlaces; ++p) {
        Bowl& bowl = bowls_[p];
        // Places 0 to 2 are the upper row. Place, bowl and lock are siblings and each needs this
        // factor to fit the others.
        const float scale = p < 3 ? 0.85f : 1.0f;
        bowl.place = &hidden(stations().add<Sprite>({.at = kPlaceAt[p], .scale = scale}));
        // The bowl is no child of its place, so that either can be shown without the other. It
        // sits a little off it: place 0 at {794, 371} has its bowl at {792, 390}.
        auto& back =
            stations().add<Sprite>({.at = kPlaceAt[p] + Vec2{-2, 19}, .scale = scale}, "PRV2_IcecreamBowlBack.png");
        bowl.bowl = &back;
        // From here to the front, the order of the add calls matters twice: it layers the contents
        // between the back and the front of the bowl, and orders are compared child by child in
        // this order. A new part put in the middle shifts every part after it. The pictures are
        // starting ones.
        bowl.fruitBack = &back.add<Sprite>({.at = {69, 69}}, "PRV2_icecreamStrawberryBack.png");
        bowl.sticks[0] = &back.add<Sprite>({.at = {35, 95}, .rotation = -20}, "PRV2_chocoStick.png");
        bowl.sticks[1] = &back.add<Sprite>({.at = {25, 90}, .rotation = -40}, "PRV2_chocoStick.png");
        bowl.spoon = &back.add<Sprite>({.at = {105, 80}}, "PRV2_creamspoon.png");
        bowl.plain = &back.add<Sprite>({.at = {68, 62}}, "PRV2_icecream_scoope.png");
        bowl.flavour = &back.add<Sprite>({.at = {69, 60}}, "PRV2_icecream_scoope.png");
        bowl.sauce = &back.add<Sprite>({.at = {72, 69}}, "PRV2_icecreamsauceCherry.png");
        bowl.top = &back.add<Sprite>({.at = {69, 84}, .anchor = {0.5f, 0}}, "PRV2_icecreamToffee.png");
        bowl.fruitFront = &back.add<Sprite>({.at = {69, 35}}, "PRV2_icecreamOrangeFront.png");
        bowl.front = &back.add<Sprite>({.at = back.center()}, "PRV2_IcecreamBowlFront.png");
        bowl.lock = &stations().add<Sprite>({.at = kPlaceAt[p], .scale = scale}, "PRV2_IcecreamLock.png");
    }
}

void Parvola_2::buildPlates() {
    Node& layer = stations();
    const std::array<std::array<const char*, 3>, 2> decorations{
        {{"PRV2_juiceDecorationLemonPlate.png", "PRV2_juiceDecorationLemons.png", "PRV2_juiceDecorationLemonLock.png"},
         {"PRV2_juiceDecorationUmbrellaPlate.png", "PRV2_juiceDecorationUmbrellas.png",
          "PRV2_juiceDecorationUmbrellaLock.png"}}};
    for (std::size_t d = 0; d < 2; ++d) {
        Plate& plate = decorations_[d];
        const Vec2 at{d == 0 ? 960.0f : 1090.0f, 295};
        plate.plate = &hidden(layer.add<Sprite>({.at = at}, decorations[d][0]));
        // The pile is a child of the hidden plate, so showing the plate is enough to show both.
        // Decoration 0 is the lemons, item 10, and 1 the umbrellas, item 11; the accessors in the
        // header rely on that.
        plate.pile = &rimmed(*plate.plate, decorations[d][1], plate.plate->center());
        plate.lock = &layer.add<Sprite>({.at = at}, decorations[d][2]);
    }
    for (std::size_t t = 0; t < kToppingLooks.size(); ++t) {
        const ToppingLook& look = kToppingLooks[t];
        Plate& plate = toppings_[t];
        const Vec2 at{look.x, 165};
        plate.plate = &hidden(layer.add<Sprite>({.at = at}, look.plate));
        plate.pile = &rimmed(*plate.plate, look.pile, plate.plate->center());
        plate.lock = &layer.add<Sprite>({.at = at}, look.lock);
    }

    const Vec2 sticksAt{980, 208};
    Sprite& glass = hidden(layer.add<Sprite>({.at = sticksAt}, "PRV2_chocoStickGlassBack.png"));
    sticks_.plate = &glass;
    // The glass is both the station and what it gives, so code that works on any Plate finds a
    // pile here too.
    sticks_.pile = &glass;
    const std::array<std::pair<Vec2, float>, 3> sticks{{{{25, 45}, -30}, {{35, 40}, 30}, {{30, 45}, 0}}};
    for (std::size_t s = 0; s < sticks.size(); ++s) {
        const auto& [at, turn] = sticks[s];
        stickPieces_[s] = &glass.add<Sprite>({.at = at, .z = 1, .rotation = turn}, "PRV2_chocoStick.png");
        // The black copies keep the default z while the sticks have z 1, so all three rims lie
        // under all three sticks and no rim cuts across a neighbour. The front of the glass also
        // has z 1 and is added after the sticks, so it covers their lower ends.
        glass.add<Sprite>({.at = at, .scale = 1.06f, .rotation = turn}, "PRV2_chocoStick.png").setColor(kBlack);
    }
    glass.add<Sprite>({.at = {28, 26}, .z = 1}, "PRV2_chocoStickGlassFront.png");
    glass.add<Sprite>({.at = {35, -25}, .z = -1}, "PRV2_chocoStickGlassShodow.png");
    sticks_.lock = &layer.add<Sprite>({.at = sticksAt}, "PRV2_chocoStickLock.png");

    const Vec2 waffleAt{1082, 209};
    // The tag equals the waffle's item number, as it does for the candies with tags 4 to 6. The
    // juice glasses differ: all three carry tag 2, whatever their flavour.
    waffle_.item = &hidden(layer.add<Sprite>({.at = waffleAt, .tag = 3}, "PRV2_pestry.png"));
    waffle_.lock = &layer.add<Sprite>({.at = waffleAt}, "PRV2_pestryLock.png");
}

void Parvola_2::buildCounterFront() {
    Node& layer = stations();
    dustbin_ = &layer.add<Sprite>({.at = {220, 65}, .name = "DUSTBIN"}, "PRV2_dustbin.png");
    dustbin_->add<Sprite>({.at = dustbin_->center()}, "PRV2_dustbinBag.png");
    setDustbin(*dustbin_);

    container_ = &layer.add<Sprite>({.at = {470, 65}}, "PRV2_container.png");
    // While item 34 is locked the container stays in view and just the dough inside is missing. It
    // is added before the upper part, which covers its edge.
    containerDough_ = &hidden(container_->add<Sprite>({.at = {125, 50}}, "PRV2_containerDough.png"));
    container_->add<Sprite>({.at = container_->center()}, "PRV2_containerUp.png");
    containerLock_ = &layer.add<Sprite>({.at = container_->position()}, "PRV2_containerLock.png");

    stack_ = &hidden(layer.add<Sprite>({.at = {654, 50}, .scale = 0.8f}, "PRV2_IcecreamPlate.png"));
    stackBowl_ = &stack_->add<Sprite>({.at = {62, 64}}, "PRV2_IcecreamBowlBack.png");
    stackLock_ = &layer.add<Sprite>({.at = stack_->position()}, "PRV2_IcecreamBowlLock.png");

    const std::array<std::array<const char*, 2>, 2> bottles{
        {{"PRV2_sauceChoco.png", "PRV2_sauceChocoLock.png"}, {"PRV2_sauceCherry.png", "PRV2_sauceCherryLock.png"}}};
    for (std::size_t b = 0; b < 2; ++b) {
        Plate& bottle = sauces_[b];
        const Vec2 at{b == 0 ? 735.0f : 794.0f, 60};
        bottle.plate = &hidden(layer.add<Sprite>({.at = at}, bottles[b][0]));
        bottle.plate
            ->add<Sprite>({.at = bottle.plate->center(), .z = -1, .scale = b == 0 ? 1.05f : 1.055f}, bottles[b][0])
            .setColor(kBlack);
        // As with the stick glass, a bottle is its own pile. That is why its black rim hangs from
        // the plate itself.
        bottle.pile = bottle.plate;
        bottle.lock = &layer.add<Sprite>({.at = at}, bottles[b][1]);
    }

    for (int c = 0; c < 3; ++c) {
        Stock& candy = candies_[c];
        const Vec2 at{std::array{868.0f, 975.0f, 1083.0f}[c], 30};
        candy.stand = &hidden(layer.add<Sprite>({.at = at}, "PRV2_candyStand.png"));
        // Candy 0 gets tag 4 and picture 1, candy 2 gets tag 6 and picture 3. The anchor at the
        // lower edge stands the candy on its stand whatever the picture's height.
        candy.item = &candy.stand->add<Sprite>({.at = {45, 31}, .tag = 4 + c, .anchor = {0.5f, 0}},
                                               fmt::format("PRV2_candy{}.png", c + 1));
        candy.lock = &layer.add<Sprite>({.at = at}, "PRV2_candyLock.png");
    }
}

std::vector<int> Parvola_2::unlockAchievementRows(int item) const { return achievementRowsOf(item); }

// Turns an item number into its lock; items 3 to 37 all have one and other numbers give null. The
// ranges must match those in showStation, or an item would lose its lock while another station
// appears.
Sprite* Parvola_2::lockOf(int item) const {
    if (item >= 4 && item <= 6) return candies_[item - 4].lock;
    if (item >= 7 && item <= 9) return juices_[item - 7].lock;
    if (item == 10 || item == 11) return decorations_[item - 10].lock;
    if (item >= 12 && item <= 15) return creams_[item - 12].lock;
    if (item >= 16 && item <= 20) return toppings_[item - 16].lock;
    if (item == 22 || item == 23) return sauces_[item - 22].lock;
    // Bowls run backwards: item 25 is place 5 and item 30 is place 0. Item 25 comes first in
    // kUnlockOrder, so the places open from the last one down, the direction in which bowls are
    // also filled.
    if (item >= 25 && item <= 30) return bowls_[30 - item].lock;
    if (item >= 31 && item <= 33) return churns_[33 - item].lock;
    if (item == 36 || item == 37) return cupLocks_[item - 36];
    switch (item) {
        case 3: return waffle_.lock;
        case 21: return sticks_.lock;
        case 24: return stackLock_;
        case 34: return containerLock_;
        case 35: return slush_.lock;
        default: return nullptr;
    }
}

void Parvola_2::showStation(int item) {
    if (item >= 4 && item <= 6) candies_[item - 4].stand->show();
    if (item >= 7 && item <= 9) {
        const JuiceSlot& slot = juices_[item - 7];
        // The juice machine is in view from the start, so a slot has no single parent to show and
        // its five parts are shown one by one. The glass comes up with just its shadow and front,
        // as buildStations left it.
        for (Sprite* part : {slot.cap, slot.dispenser, slot.tap, slot.fruit, slot.glass}) part->show();
    }
    if (item == 10 || item == 11) decorations_[item - 10].plate->show();
    if (item >= 12 && item <= 15) creams_[item - 12].spoon->show();
    if (item >= 16 && item <= 20) toppings_[item - 16].plate->show();
    if (item == 22 || item == 23) sauces_[item - 22].plate->show();
    // Shows the free place only; the bowl on it stays hidden until one is put there.
    if (item >= 25 && item <= 30) bowls_[30 - item].place->show();
    if (item >= 31 && item <= 33) churns_[33 - item].machine->show();
    // A slush cup shows only once a slush is poured into it.
    switch (item) {
        case 3: waffle_.item->show(); break;
        case 21: sticks_.plate->show(); break;
        case 24: stack_->show(); break;
        case 34: containerDough_->show(); break;
        case 35: slush_.bottom->show(); break;
        default: break;
    }
}

void Parvola_2::CheckItemUnlocked() { unlockReached(kUnlockOrder); }

void Parvola_2::showUnlocked(int item) {
    showStation(item);
    // The lock is dereferenced without a test, so the item must be one that lockOf knows.
    // kUnlockOrder keeps to this: it holds each number from 3 to 37 exactly once.
    lockOf(item)->hide();
}

void Parvola_2::setLock() {
    // One group per kind of station, together naming each item from 3 to 37 once. Within a group
    // the items stand in the order they unlock, which is why the creams run from 15 down to 12;
    // the toppings are the exception, as 20 unlocks before 19. A new item needs a place here, in
    // kUnlockOrder, in lockOf and in showStation.
    publishLocks({{35},
                  {36, 37},
                  {31, 32, 33},
                  {15, 14, 13, 12},
                  {22, 23},
                  {34},
                  {25, 26, 27, 28, 29, 30},
                  {16, 17, 18, 19, 20},
                  {21},
                  {4, 5, 6},
                  {3},
                  {24},
                  {7, 8, 9},
                  {10, 11}});
}

}  // namespace parvola
