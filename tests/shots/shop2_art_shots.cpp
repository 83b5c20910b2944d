/*
 * Rebuilds the sweet shop from tables of positions, without running its game logic. buildShop
 * makes a layer with a stations node in it and passes that node to one add function per group, in
 * order from back to front. Two switches travel along: shown decides what is visible or locked,
 * and made decides whether products stand on the stations. The orders test reuses addBowl and adds
 * its own builders. Station coordinates start kLeft to the left of the layer's, which closeUp has
 * to take back out.
 */
#include <fmt/format.h>

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "engine/widgets/particle_system.h"
#include "engine/widgets/progress_display.h"
#include "engine/widgets/skeleton.h"
#include "support/art_board.h"
#include "support/game.h"

// The sweet shop laid out as its scene places it, to look at its pictures together: every station with products on
// them, the locks of a first level, and the orders at their bubble scale beside their black rims.

namespace parvola {
namespace {

// Whatever hangs on the layer and not on the stations node has to subtract this itself, as the
// background, the customers and the pause button do.
constexpr float kLeft = 130;  ///< how far the stations stand to the left of the scene

constexpr std::array<Vec2, 2> kCups{{{200, 439}, {155, 384}}};
constexpr Vec2 kSlushMachine{49, 278};
constexpr Vec2 kJuiceMachine{1021, 432};
constexpr std::array<Vec2, 3> kMachines{{{310, 350}, {255, 280}, {198, 200}}};
constexpr std::array<Vec2, 4> kPlates{{{438, 362}, {412, 298}, {384, 231}, {352, 161}}};
// Both rows run from right to left. Places 0 to 2 are the upper, farther row, which addBowls draws
// at 0.85, and places 3 to 5 the lower one at full size.
constexpr std::array<Vec2, 6> kPlaces{{{794, 371}, {675, 371}, {557, 371}, {816, 275}, {675, 275}, {533, 275}}};
constexpr std::array<const char*, 4> kCreams{"PRV2_cream_strawbery.png", "PRV2_cream_kachchamango.png",
                                             "PRV2_cream_chocolate.png", "PRV2_cream_vanilaNcookie.png"};
// Same flavours in the same order as kCreams, because addBowl picks one of the two tables and uses
// a single index for either.
constexpr std::array<const char*, 4> kScoops{"PRV2_icecream_strawbery.png", "PRV2_icecream_kachchamango.png",
                                             "PRV2_icecream_chocolate.png", "PRV2_icecream_vanilaNcookie.png"};
// Stems without an extension. addJuiceMachine appends "0.png", "1.png", "0Fruit.png", "1Fruit.png"
// or ".png", and addOrderedJuice appends ".png".
constexpr std::array<const char*, 3> kJuices{"PRV2_juiceMango", "PRV2_juiceStrawberry", "PRV2_juiceGrape"};
constexpr std::array<const char*, 3> kFruits{"Blueberry", "Orange", "Strawberry"};

// Only x is kept for each topping; addPlates gives all five the same y of 165.
struct Topping {
    const char* plate;
    const char* pile;
    const char* lock;
    float x;
};
constexpr std::array kToppings{
    Topping{"PRV2_icecreamToppingBlueberryPlate.png", "PRV2_icecreamToppingBlueberries.png",
            "PRV2_icecreamToppingBlueberryLock.png", 455},
    Topping{"PRV2_icecreamToppingOrangePlate.png", "PRV2_icecreamToppingOranges.png",
            "PRV2_icecreamToppingOrangeLock.png", 562},
    Topping{"PRV2_icecreamToppingStrawberryPlate.png", "PRV2_icecreamToppingStrawberries.png",
            "PRV2_icecreamToppingStrawberryLock.png", 675},
    Topping{"PRV2_icecreamToppingCherryPlate.png", "PRV2_icecreamToppingCherries.png",
            "PRV2_icecreamToppingCherryLock.png", 785},
    Topping{"PRV2_icecreamToppingToffeePlate.png", "PRV2_icecreamToppingToffees.png",
            "PRV2_icecreamToppingToffeeLock.png", 889}};

/// A pile and, behind it, its own black copy a little larger, which rims it.
Sprite& rimmed(Node& parent, const std::string& picture, Vec2 at, float factor = 1.05f) {
    auto& pile = sprite(parent, picture, {.at = at});
    // The copy is a child at z -1, so it goes behind its own parent, and sitting at the parent's
    // centre it sticks out evenly on all sides.
    sprite(pile, picture, {.at = pile.center(), .z = -1, .scale = factor}).setColor(kBlack);
    return pile;
}

// Products, with the children that their station or their order gives them.

struct Bowl {
    int fruit = -1;  ///< 0 blueberry, 1 orange, 2 strawberry
    bool sticks = false;
    int cream = -1;  ///< 0 to 3
    int sauce = -1;  ///< 0 chocolate, 1 cherry
    int top = -1;    ///< 0 cherry, 1 toffee
    // Shows the bare scoop of ice cream; addBowl has a separate layer for it, independent of
    // cream.
    bool plain = false;
};

// The fruit comes in two halves, "Back" and "Front", with the bowl's filling between them. For
// example, fruit 1 and "Back" give PRV2_icecreamOrangeBack.png; a negative fruit gives an empty
// name, which stands for no picture.
std::string fruitLayer(int fruit, const char* side) {
    return fruit < 0 ? std::string{} : fmt::format("PRV2_icecream{}{}.png", kFruits[fruit], side);
}

// Every bowl gets the same ten children in the same order, from back to front, whatever its
// filling: a layer that isn't wanted is added with an empty picture name, or hidden in the spoon's
// case. Returns the back of the bowl, the parent that carries all the rest.
Sprite& addBowl(Node& parent, const Placement& placement, const Bowl& bowl, bool atStation) {
    auto& back = sprite(parent, "PRV2_IcecreamBowlBack.png", placement);
    sprite(back, fruitLayer(bowl.fruit, "Back"), {.at = {69, 69}});
    for (const auto& [at, turn] : {std::pair{Vec2{35, 95}, -20.0f}, std::pair{Vec2{25, 90}, -40.0f}}) {
        sprite(back, bowl.sticks ? "PRV2_chocoStick.png" : "", {.at = at, .rotation = turn});
    }
    sprite(back, "PRV2_creamspoon.png", {.at = {105, 80}, .visible = bowl.cream >= 0});
    sprite(back, bowl.plain ? "PRV2_icecream_scoope.png" : "", {.at = {68, 62}});
    // At its station the bowl uses the cream pictures that also lie in the cream bowls; in an
    // order it uses the scoop pictures.
    const auto& creams = atStation ? kCreams : kScoops;
    sprite(back, bowl.cream >= 0 ? creams[bowl.cream] : "", {.at = {69, 60}});
    const std::array<const char*, 2> sauces{"PRV2_icecreamsauceChoco.png", "PRV2_icecreamsauceCherry.png"};
    sprite(back, bowl.sauce >= 0 ? sauces[bowl.sauce] : "", {.at = {72, 69}});
    const std::array<const char*, 2> tops{"PRV2_icecreamCherry.png", "PRV2_icecreamToffee.png"};
    // Anchored at its bottom edge, so cherry and toffee rest on the same spot whatever their
    // heights.
    sprite(back, bowl.top >= 0 ? tops[bowl.top] : "", {.at = {69, 84}, .anchor = {0.5f, 0}});
    sprite(back, fruitLayer(bowl.fruit, "Front"), {.at = {69, 35}});
    sprite(back, "PRV2_IcecreamBowlFront.png", {.at = back.center()});
    return back;
}

struct Juice {
    int flavour = 0;
    bool lemon = false;
    bool umbrella = false;
};

Sprite& addOrderedJuice(Node& parent, const Placement& placement, const Juice& juice) {
    auto& glass = sprite(parent, "PRV2_juiceGlassBack.png", placement);
    // Two empty sprites take the first two positions among the glass's children, so the juice is
    // the third child and the decorations follow it. Taking them out would shift every later
    // child.
    sprite(glass, "");
    sprite(glass, "");
    sprite(glass, fmt::format("{}.png", kJuices[juice.flavour]), {.at = {19, 40}});
    sprite(glass, juice.lemon ? "PRV2_juiceDecorationLemon.png" : "", {.at = {4, 61}});
    sprite(glass, "PRV2_juiceGlassFront.png", {.at = glass.center()});
    // Added after the glass front, so the umbrella stands before the glass, while the lemon above
    // is partly behind it.
    sprite(glass, juice.umbrella ? "PRV2_juiceDecorationUmbrella.png" : "", {.at = {36, 59}});
    return glass;
}

// The shop itself.

enum class Stock { All, FirstLevel };

/// Whether a station is shown: all of them are, or only what a first level owns, with locks on the rest.
struct Shown {
    bool all;
    // Called without an argument it is true only for the full shop. With an argument, a station
    // that a first level owns is visible either way: shown(k == 2) shows churn 2 always and churns
    // 0 and 1 only when all is set.
    bool operator()(bool firstLevel = false) const { return all || firstLevel; }
};

// Pointers into the scene's tree, which owns the nodes. They last as long as the layer does.
struct Shop {
    Layer* layer;
    Node* stations;
    std::array<Sprite*, 6> bowls;
};

// Draws the lock on a first level whether or not the station is owned, so callers must skip the
// call for an owned one, as addChurns, addCreams and addBowls do.
void addLock(Node& parent, const std::string& picture, const Placement& placement, const Shown& shown) {
    if (!shown.all) sprite(parent, picture, placement);
}

void addCustomers(Layer& layer) {
    // The customers hang on the layer, not on the stations, so that they stand behind the desk;
    // hence the shift by kLeft is repeated here. The skeletons' own positions are inside a node
    // scaled by 0.8.
    auto& customers = layer.add<Node>({.at = {50 - kLeft, 0}, .scale = 0.8f});
    for (const float x : {430.0f, 1000.0f}) {
        customers.add<Skeleton>({.at = {x, 560}}, "Woman-1.json", "Woman-1.atlas").play("Idle");
    }
}

void addSlush(Node& stations, const Shown& shown, bool made) {
    for (const Vec2 at : kCups) {
        // The cups are hidden by made and not by shown. Their shadow is a child, so it is placed
        // relative to the cup.
        auto& cup = sprite(stations, "PRV2_slushReady.png", {.at = at, .visible = made});
        sprite(cup, "PRV2_slushReadyShadow.png", {.at = {17, -17}, .z = -1, .name = "SHADOW"});
        addLock(stations, "PRV2_slushReadyLock.png", {.at = at}, shown);
    }
    auto& bottom = sprite(stations, "PRV2_slushMachineBottom.png", {.at = kSlushMachine, .visible = shown()});
    auto& glass = sprite(bottom, "PRV2_slushGlassBack.png", {.at = {100, 219}});
    glass.add<ParticleSystem>({.at = {17, 58}}, "LiquidParticle.plist").stop();
    glass
        .add<ProgressDisplay>({.at = {glass.size().width / 2, 29}, .anchor = {0.5f, 0}}, "PRV2_slush.png",
                              ProgressDisplay::Fill::Upwards)
        .setPercentage(made ? 60 : 0);
    sprite(glass, "PRV2_slushGlassFront.png", {.at = glass.center()});
    sprite(bottom, "PRV2_slushMachineTop.png", {.at = {92, 305}});
    // The lamp follows made, in step with the 60 percent of slush in the glass.
    sprite(bottom, made ? "PRV2_icecreamMachineOn.png" : "PRV2_icecreamMachineOff.png",
           {.at = {131, 153}, .scale = Scale{0.9f, 1.1f}});
    addLock(stations, "PRV2_slushMachineLock.png", {.at = kSlushMachine + Vec2{10, 0}}, shown);
}

void addJuiceMachine(Node& stations, const Shown& shown, bool made) {
    // The machine's body and stand are visible on a first level too; the three juices in it are
    // hidden and each gets a lock.
    auto& machine = sprite(stations, "PRV2_juiceMachine.png", {.at = kJuiceMachine});
    sprite(machine, "PRV2_juiceMachineStand.png", {.at = machine.center()});
    for (int j = 0; j < 3; ++j) {
        const std::string stem = kJuices[j];
        // Relative to the machine, 90 apart: x is 69, 159 and 249. The glass, tap and lock of each
        // juice follow from it.
        const Vec2 at{69 + 90.0f * static_cast<float>(j), 146};
        const bool open = shown();
        sprite(machine, stem + "0.png", {.at = at, .visible = open})
            .run(forever(animate({stem + "0.png", stem + "1.png"}, 100ms)));
        // Juice and fruit are two sprites with two frames each at the same 100ms, started together
        // so that they change in step.
        sprite(machine, stem + "0Fruit.png", {.at = at, .visible = open})
            .run(forever(animate({stem + "0Fruit.png", stem + "1Fruit.png"}, 100ms)));
        sprite(machine, "PRV2_juiceMachineCap.png", {.at = at + Vec2{0, 15}, .visible = open});
        auto& glass = sprite(machine, "PRV2_juiceGlassBack.png", {.at = {at.x, 48}, .tag = 2, .visible = open});
        sprite(glass, "PRV2_juiceGlassShadow.png", {.at = {45, 17}, .z = -1, .name = "SHADOW"});
        // In the full shop the three glasses show three states: juice 0 is full with a lemon,
        // juice 1 is still filling at 55 percent, juice 2 is full with an umbrella.
        glass.add<ProgressDisplay>({.at = {19, 40}}, stem + ".png", ProgressDisplay::Fill::Upwards)
            .setPercentage(made ? (j == 1 ? 55.0f : 100.0f) : 0.0f);
        sprite(glass, "PRV2_juiceDecorationLemon.png", {.at = {4, 61}, .visible = made && j == 0});
        sprite(glass, "PRV2_juiceGlassFront.png", {.at = glass.center()});
        sprite(glass, "PRV2_juiceDecorationUmbrella.png", {.at = {36, 59}, .visible = made && j == 2});
        sprite(machine, "PRV2_juiceMachineTap.png", {.at = {at.x, 90}, .visible = open});
        addLock(machine, "PRV2_juiceLock.png", {.at = at + Vec2{1, 2}}, shown);
    }
}

void addChurns(Node& stations, const Shown& shown, bool made) {
    for (int k = 0; k < 3; ++k) {
        // Nearer churns are larger: 0.9, 0.95 and 1.0 for k = 0, 1 and 2.
        const float scale = 0.9f + 0.05f * static_cast<float>(k);
        const bool owned = k == 2;
        auto& machine =
            sprite(stations, "PRV2_icecreamMachine.png", {.at = kMachines[k], .scale = scale, .visible = shown(owned)});
        sprite(machine, "PRV2_icecreamMachineBowlBack.png", {.at = {50, 106}});
        sprite(machine, "PRV2_icecreamMachineWheel.png", {.at = {53, 78}});
        // When made is set, each churn shows another stage: the first holds a finished scoop, the
        // second has dough, flying flour and a lit lamp, and the third, the one a first level
        // owns, is empty.
        const char* dough = k == 0 ? "PRV2_icecream_scoope.png" : "PRV2_icecreamMachineDough0.png";
        sprite(machine, dough, {.at = {53, 95}, .name = "FLOUR", .visible = made && k < 2});
        auto& flour = machine.add<ParticleSystem>({.at = {50, 80}}, "FlourParticle.plist");
        // Leaves the particles running for the churn at work alone.
        if (!made || k != 1) flour.stop();
        sprite(machine, "PRV2_icecreamMachineBowlFront.png", {.at = {50, 106}});
        sprite(machine, made && k == 1 ? "PRV2_icecreamMachineOn.png" : "PRV2_icecreamMachineOff.png",
               {.at = {60, 21}});
        // The lock hangs on the stations and not on the churn, which is hidden when locked, so it
        // has to be given the churn's scale.
        if (!owned) addLock(stations, "PRV2_icecreamMachineLock.png", {.at = kMachines[k], .scale = scale}, shown);
    }
}

void addCreams(Node& stations, const Shown& shown) {
    for (int l = 0; l < 4; ++l) {
        const float scale = 0.85f + 0.05f * static_cast<float>(l);
        // Plate, bowl and cream are always visible; only the spoon and the lock tell whether a
        // cream is owned. Since the plate is never hidden, the lock can be its child and takes
        // over its scale, unlike in addChurns.
        auto& plate = sprite(stations, "PRV2_creamplate.png", {.at = kPlates[l], .scale = scale});
        auto& bowl = sprite(plate, "PRV2_creambowl_back.png", {.at = {70, 70}});
        sprite(bowl, kCreams[l], {.at = {48, 49}});
        sprite(bowl, "PRV2_creamspoon.png", {.at = {70, 65}, .visible = shown(l == 3)});
        sprite(bowl, "PRV2_creambowl_front.png", {.at = bowl.center()});
        if (l != 3) addLock(plate, "PRV2_cream_lock.png", {.at = Vec2{70, 70} + Vec2{0, 10}}, shown);
    }
}

void addBowls(Shop& shop, const Shown& shown, bool made) {
    // One filling for each place, in the order of kPlaces. Together they show all fruits, creams,
    // sauces and tops, both with and without sticks, and the bare scoop at place 4.
    const std::array<Bowl, 6> filled{{{.fruit = 0, .cream = 3, .top = 0},
                                      {.sticks = true, .cream = 2, .sauce = 0},
                                      {.fruit = 1, .cream = 1, .sauce = 1, .top = 1},
                                      {.fruit = 2, .sticks = true, .cream = 0, .sauce = 0, .top = 0},
                                      {.plain = true},
                                      {.fruit = 2, .cream = 3, .sauce = 1}}};
    for (std::size_t p = 0; p < kPlaces.size(); ++p) {
        const float scale = p < 3 ? 0.85f : 1.0f;
        const bool owned = p == 5;
        sprite(*shop.stations, "", {.at = kPlaces[p], .scale = scale, .visible = shown(owned)});
        // Bowls stand 2 to the left and 19 above their place. They are hidden on a first level
        // even at place 5, which is owned but has nothing made on it.
        auto& bowl = addBowl(*shop.stations, {.at = kPlaces[p] + Vec2{-2, 19}, .scale = scale, .visible = made},
                             filled[p], true);
        shop.bowls[p] = &bowl;
        if (!owned) addLock(*shop.stations, "PRV2_IcecreamLock.png", {.at = kPlaces[p], .scale = scale}, shown);
    }
}

void addPlates(Node& stations, const Shown& shown) {
    const std::array decorations{
        std::pair{"PRV2_juiceDecorationLemonPlate.png", "PRV2_juiceDecorationLemons.png"},
        std::pair{"PRV2_juiceDecorationUmbrellaPlate.png", "PRV2_juiceDecorationUmbrellas.png"}};
    const std::array<const char*, 2> decorationLocks{"PRV2_juiceDecorationLemonLock.png",
                                                     "PRV2_juiceDecorationUmbrellaLock.png"};
    for (std::size_t d = 0; d < 2; ++d) {
        // Both decoration plates share y 295; the lemon is at x 960 and the umbrella at 1090.
        const Vec2 at{d == 0 ? 960.0f : 1090.0f, 295};
        auto& plate = sprite(stations, decorations[d].first, {.at = at, .visible = shown()});
        rimmed(plate, decorations[d].second, plate.center());
        addLock(stations, decorationLocks[d], {.at = at}, shown);
    }
    for (const auto& topping : kToppings) {
        const Vec2 at{topping.x, 165};
        auto& plate = sprite(stations, topping.plate, {.at = at, .visible = shown()});
        // The rimmed pile is a child of the plate, so hiding the plate hides it too. The lock is
        // added to the stations instead, since it shows exactly when the plate doesn't.
        rimmed(plate, topping.pile, plate.center());
        addLock(stations, topping.lock, {.at = at}, shown);
    }
    const Vec2 sticksAt{980, 208};
    auto& glass = sprite(stations, "PRV2_chocoStickGlassBack.png", {.at = sticksAt, .visible = shown()});
    for (const auto& [at, turn] :
         {std::pair{Vec2{25, 45}, -30.0f}, std::pair{Vec2{35, 40}, 30.0f}, std::pair{Vec2{30, 45}, 0.0f}}) {
        // The sticks are at z 1 and their black copies keep the default z, so all the rims lie
        // behind all the sticks. Using rimmed for each would tie every rim to its own stick, and
        // it takes no rotation.
        sprite(glass, "PRV2_chocoStick.png", {.at = at, .z = 1, .rotation = turn});
        sprite(glass, "PRV2_chocoStick.png", {.at = at, .scale = 1.06f, .rotation = turn}).setColor(kBlack);
    }
    // At z 1 like the sticks but added after them, so that the front of the glass covers their
    // lower ends.
    sprite(glass, "PRV2_chocoStickGlassFront.png", {.at = {28, 26}, .z = 1});
    sprite(glass, "PRV2_chocoStickGlassShodow.png", {.at = {35, -25}, .z = -1});
    addLock(stations, "PRV2_chocoStickLock.png", {.at = sticksAt}, shown);
    const Vec2 waffleAt{1082, 209};
    // Tag 3 comes right before the candies' tags in addFront, which run from 4 to 6; the juice
    // glasses carry 2.
    sprite(stations, "PRV2_pestry.png", {.at = waffleAt, .tag = 3, .visible = shown()});
    addLock(stations, "PRV2_pestryLock.png", {.at = waffleAt}, shown);
}

void addFront(Node& stations, const Shown& shown) {
    auto& dustbin = sprite(stations, "PRV2_dustbin.png", {.at = {220, 65}, .name = "DUSTBIN"});
    sprite(dustbin, "PRV2_dustbinBag.png", {.at = dustbin.center()});
    auto& container = sprite(stations, "PRV2_container.png", {.at = {470, 65}});
    sprite(container, "PRV2_containerDough.png", {.at = {125, 50}});
    sprite(container, "PRV2_containerUp.png", {.at = container.center()});
    auto& stack = sprite(stations, "PRV2_IcecreamPlate.png", {.at = {654, 50}, .scale = 0.8f});
    sprite(stack, "PRV2_IcecreamBowlBack.png", {.at = {62, 64}});
    // Picture and x of each sauce bottle; the y of 60 is shared.
    const std::array bottles{std::pair{"PRV2_sauceChoco.png", 735.0f}, std::pair{"PRV2_sauceCherry.png", 794.0f}};
    const std::array<const char*, 2> bottleLocks{"PRV2_sauceChocoLock.png", "PRV2_sauceCherryLock.png"};
    for (std::size_t b = 0; b < 2; ++b) {
        const Vec2 at{bottles[b].second, 60};
        auto& bottle = sprite(stations, bottles[b].first, {.at = at, .visible = shown()});
        // The rim is made by hand and not with rimmed, because the bottle itself needs its own
        // visible flag. The second bottle takes a slightly larger factor than the first.
        sprite(bottle, bottles[b].first, {.at = bottle.center(), .z = -1, .scale = b == 0 ? 1.05f : 1.055f})
            .setColor(kBlack);
        addLock(stations, bottleLocks[b], {.at = at}, shown);
    }
    for (int c = 0; c < 3; ++c) {
        const Vec2 at{std::array{868.0f, 975.0f, 1083.0f}[c], 30};
        auto& stand = sprite(stations, "PRV2_candyStand.png", {.at = at, .visible = shown()});
        // Candy pictures count from 1 and tags from 4, so c = 2 is PRV2_candy3.png with tag 6.
        sprite(stand, fmt::format("PRV2_candy{}.png", c + 1), {.at = {45, 31}, .tag = 4 + c, .anchor = {0.5f, 0}});
        addLock(stations, "PRV2_candyLock.png", {.at = at}, shown);
    }
}

Shop buildShop(Game& game, Stock stock) {
    // shown and made come from the same choice but answer different questions: whether a station
    // is there, and whether it has products on it.
    const Shown shown{stock == Stock::All};
    const bool made = stock == Stock::All;
    Shop shop{};
    auto& layer = game.scene().add<Layer>({.z = 10});
    shop.layer = &layer;
    sprite(layer, "PRV2_bg.png", {.at = {-kLeft, 404}, .anchor = {0, 0}});
    addCustomers(layer);
    Node& stations = layer.add<Node>({.at = {-kLeft, 0}});
    shop.stations = &stations;
    sprite(stations, "PRV2_shopdesk.png", {.anchor = {0, 0}});
    sprite(stations, "PRV2_carpet.png", {.at = {668, 313}});
    // These calls run from the back of the shop to the front, all adding to the same node, so
    // changing their order changes what covers what.
    addSlush(stations, shown, made);
    addJuiceMachine(stations, shown, made);
    addChurns(stations, shown, made);
    addCreams(stations, shown);
    addBowls(shop, shown, made);
    addPlates(stations, shown);
    addFront(stations, shown);
    sprite(layer, "FS_Pause.png", {.at = {50 - kLeft + 30, 768 - 60}, .z = 50});
    layer.setScale(Scale{0.8f, 1.0f});
    // Scaling leaves the middle {512, 384} fixed. At 0.8 the left edge of the picture shows layer
    // x 512 - 512 / 0.8 = -128, just within the background and stations, which begin at -130.
    layer.setAnchor({0.5f, 0.5f});
    return shop;
}

/// Looks closer at a point of the stations, for their details.
void closeUp(Layer& layer, Vec2 centre, float zoom) {
    const Vec2 pivot{512, 384};
    const Scale scale{0.8f * zoom, zoom};
    // centre is given in station coordinates, so kLeft comes off before the distance to the pivot
    // is taken. For {650, 300} and zoom 2 the offset is {8, -84} and the scale {1.6, 2}, which
    // gives the position {-12.8, 168} and brings the point to the middle of the picture.
    const Vec2 offset = centre - Vec2{kLeft, 0} - pivot;
    layer.setScale(scale);
    layer.setPosition(Vec2{-offset.x * scale.x, -offset.y * scale.y});
}

}  // namespace

TEST(Shots, shop2) {
    Game game{{.draws = true}};
    Shop shop = buildShop(game, Stock::All);
    game.advance(700ms);
    game.screenshot("shop2");
    for (const auto& [name, centre] :
         {std::pair{"shop2_close_left", Vec2{200, 330}}, std::pair{"shop2_close_bowls", Vec2{650, 300}},
          std::pair{"shop2_close_right", Vec2{1010, 330}}, std::pair{"shop2_close_front", Vec2{700, 100}}}) {
        // Each call replaces scale and position, so the views don't depend on one another, and all
        // show the same moment because the clock stands still.
        closeUp(*shop.layer, centre, 2);
        game.screenshot(name);
    }
}

TEST(Shots, shop2_first_level) {
    Game game{{.draws = true}};
    // The returned Shop can be dropped, because the nodes belong to the scene.
    buildShop(game, Stock::FirstLevel);
    game.advance(1s);
    game.screenshot("shop2_first_level");
}

TEST(Shots, shop2_orders) {
    Game game{{.draws = true}};
    auto& layer = game.scene().add<Layer>({.z = 10});
    sprite(layer, "PRV2_bg.png", {.at = {-kLeft, 404}, .anchor = {0, 0}});
    auto& stations = layer.add<Node>({.at = {-kLeft, 0}});
    sprite(stations, "PRV2_shopdesk.png", {.anchor = {0, 0}});
    // A child of the stations, so the orders use station coordinates and closeUp can be aimed with
    // them.
    Node& bubbles = stations.add<Node>();

    // Each order as its bubble shows it, over its black rim, and below it the rim alone.
    const auto order = [&bubbles](const auto& build, Vec2 at) {
        const auto scratch = std::make_shared<Node>();
        // Built under scratch so that the silhouette enters bubbles first and the product, adopted
        // after it, lies on top. The second build stays in scratch and goes away at the end of the
        // call, leaving just its rim.
        Sprite& product = build(*scratch, at);
        addSilhouette(bubbles, product, at, 1.075f);
        bubbles.adopt(product.shared_from_this());
        const Vec2 below = at + Vec2{0, -150};
        addSilhouette(bubbles, build(*scratch, below), below, 1.075f);
    };
    const auto bowl = [](const Bowl& filling) {
        return [filling](Node& parent, Vec2 at) -> Sprite& {
            // The last argument, false, selects the scoop pictures of an order instead of the
            // station's creams.
            return addBowl(parent, {.at = at, .scale = 0.55f}, filling, false);
        };
    };
    const auto single = [](const char* picture, float scale) {
        return [picture, scale](Node& parent, Vec2 at) -> Sprite& {
            auto& product = sprite(parent, picture, {.at = at, .scale = scale});
            // string_view compares the characters; comparing two const char pointers would compare
            // addresses. The slush cup alone gets one empty child, and at its station it has one
            // child as well, its shadow.
            if (std::string_view{picture} == "PRV2_slushReady.png") sprite(product, "");
            return product;
        };
    };
    const std::array<Bowl, 6> bowls{{{.cream = 3},
                                     {.fruit = 0, .cream = 0, .sauce = 0},
                                     {.fruit = 1, .sticks = true, .cream = 1, .top = 0},
                                     {.fruit = 2, .cream = 2, .sauce = 1, .top = 1},
                                     {.sticks = true, .cream = 3, .sauce = 1},
                                     {.cream = 2, .top = 0}}};
    // The six bowls stand 85 apart, from x 170 to 595, each with its lone rim 150 lower at y 410.
    for (std::size_t b = 0; b < bowls.size(); ++b) order(bowl(bowls[b]), {170 + 85.0f * static_cast<float>(b), 560});
    for (int j = 0; j < 3; ++j) {
        // Flavour 0 gets the lemon only, flavour 1 the umbrella only and flavour 2 both, so each
        // decoration is seen alone and together with the other.
        const Juice juice{.flavour = j, .lemon = j != 1, .umbrella = j != 0};
        order([juice](Node& parent, Vec2 at) -> Sprite& { return addOrderedJuice(parent, {.at = at}, juice); },
              {720 + 75.0f * static_cast<float>(j), 560});
    }
    order(single("PRV2_slushReady.png", 0.9f), {945, 560});
    order(single("PRV2_pestry.png", 0.7f), {1030, 560});
    for (int c = 0; c < 3; ++c) {
        const std::array<const char*, 3> candies{"PRV2_candy1.png", "PRV2_candy2.png", "PRV2_candy3.png"};
        // Candies stand at x 1105, 1167 and 1229, and the first is drawn a little larger than the
        // other two.
        order(single(candies[c], c == 0 ? 0.9f : 0.85f), {1105 + 62.0f * static_cast<float>(c), 560});
    }
    // Must stay equal to the transform in buildShop, since closeUp has the 0.8 and the centred
    // pivot written into it.
    layer.setScale(Scale{0.8f, 1.0f});
    layer.setAnchor({0.5f, 0.5f});
    game.advance(100ms);
    game.screenshot("shop2_orders");
    closeUp(layer, {450, 480}, 2);
    game.screenshot("shop2_orders_bowls");
    closeUp(layer, {1050, 480}, 2);
    game.screenshot("shop2_orders_drinks");
}

}  // namespace parvola
