/*
 * Builds the scene by hand from sprites, without a playing shop behind it, and shoots it whole and
 * in close-ups. buildShop lays out the stations on one layer and returns pointers to the nodes
 * that change; pourMilk, fillCup, fillShake, readyScoop and startWork then show or redress those
 * nodes for a given moment. Several of them reach children by index, so the order in which sprites
 * are added is a contract between builder and helper, as well as the drawing order. Each test lets
 * game time pass before its first screenshot, and none compares the pictures with anything.
 */
#include <fmt/format.h>

#include <array>
#include <optional>
#include <vector>

#include "engine/widgets/clipping_node.h"
#include "engine/widgets/label.h"
#include "engine/widgets/particle_system.h"
#include "engine/widgets/progress_display.h"
#include "engine/widgets/skeleton.h"
#include "support/art_board.h"
#include "support/game.h"

// The ice-cream parlour laid out as its scene places it, to look at its pictures together: every station, products
// on them, the locks of a first level, the orders at their bubble scale, and the walkthrough's overlay.

namespace parvola {
namespace {

// Maps layout coordinates to the screen: x 568, the middle of the background, lands at 568 *
// 0.90140843 = 512. Heights stretch about y 384, as the layer's anchor is at half its height, so
// the desk's 237 goes to 384 - 147 * 1.2 = 207.6.
constexpr Scale kShopScale{0.90140843f, 1.2f};

// Three tubs of the back row, then three of the front row; addTubs tells the rows apart by k >= 3.
constexpr std::array<Vec2, 6> kTubs{{{63, 314}, {173, 314}, {285, 314}, {41, 240}, {154, 240}, {270, 240}}};
constexpr std::array<Vec2, 8> kBowls{
    {{695, 415}, {800, 415}, {697, 355}, {805, 355}, {700, 290}, {809, 290}, {704, 225}, {816, 225}}};
constexpr std::array<float, 2> kPlaces{85, 205};
constexpr Vec2 kJug{55, 410};
constexpr Vec2 kIceBucket{184, 394};
constexpr Vec2 kCreamStand{300, 365};
constexpr Vec2 kConeAt{417, 240};
constexpr Vec2 kGlassAt{575, 220};
constexpr Vec2 kMachineAt{1010, 197};
constexpr Vec2 kSpoonStand{667, 94};

struct Source {
    const char* picture;
    Vec2 at;
    Vec2 lockOffset;
};
constexpr std::array kSources{Source{"prv4_cupthumb.png", {43, 64}, {2, 30}},
                              Source{"prv4_conethumb.png", {132, 61}, {4, 29}},
                              Source{"prv4_glassthumb.png", {225, 59}, {1, 28}}};

// The pattern is only known at run time, so fmt::runtime is needed to get past the compile-time
// check; a malformed pattern throws instead. With "prv4_scoope_{}.png" and 2 the result is
// prv4_scoope_2.png.
std::string numbered(const char* pattern, int number) { return fmt::format(fmt::runtime(pattern), number); }

/// A child at (w / 2, y) of its parent.
Vec2 across(const Node& parent, float y) { return {parent.size().width / 2, y}; }

// Products, built with the children that their station or their order gives them.

struct Cone {
    // From the bottom up, at most three: addCone draws three scoops but places the topping and the
    // cream by the full count.
    std::vector<int> flavours;
    int bottleTopping = -1;  ///< a topping bowl from 2 to 7
    bool wafers = false;
    bool cream = false;
};

enum class Where { Station, Order };

// The parts are stacked as children of the cone's back, each drawn over those before it, with the
// front last, over the scoops. Parts the cone lacks are added hidden, so the number and order of
// children stay the same for any filling.
Sprite& addCone(Node& parent, const Placement& placement, const Cone& cone, Where where) {
    auto& back = sprite(parent, "prv4_coneBack.png", placement);
    const auto scoopAt = [](std::size_t j) { return Vec2{65, 55 + 40.0f * static_cast<float>(j)}; };
    const std::size_t scoops = cone.flavours.size();
    sprite(back, "", {.at = {70, 90}});
    sprite(back, "prv4_coneBowlTopping_1.png",
           {.at = {where == Where::Station ? 120.0f : 100.0f, 60}, .visible = cone.wafers});
    for (std::size_t j = 0; j < 3; ++j) {
        // Flavour 0 fills in for a missing scoop, which is hidden anyway; this keeps the index
        // inside the vector.
        sprite(back, numbered("prv4_scoope_{}.png", j < scoops ? cone.flavours[j] : 0),
               {.at = scoopAt(j), .visible = j < scoops});
    }
    sprite(back, "", {.at = {42, 32}});
    const bool topped = cone.bottleTopping >= 2;
    // The topping sits on the uppermost scoop. With no scoops the index stays 0, as scoops - 1
    // would wrap around in an unsigned type.
    sprite(back, topped ? numbered("prv4_coneBowlTopping_{}.png", cone.bottleTopping) : "prv4_coneBottleTopping_0.png",
           {.at = scoopAt(scoops > 0 ? scoops - 1 : 0), .visible = topped});
    sprite(back, "", {.at = scoopAt(0)});
    // 55 above the uppermost scoop's centre: with three scoops 70 + 120 = 190 against 135.
    sprite(back, "prv4_cream.png", {.at = {65, 70 + 40.0f * static_cast<float>(scoops)}, .visible = cone.cream});
    if (where == Where::Station) {
        sprite(back, "prv4_coneFront.png", {.at = {65, -40}});
    } else {
        sprite(back, "prv4_coneFront.png", {.at = {65, -5}}).crop({{0, 0}, {130, 80}});
    }
    return back;
}

struct Shake {
    int flavour = 0;
    int topTopping = -1;  ///< a topping bowl from 2 to 7
    bool strawberry = false;
    bool wafers = false;
};

// Adds both sprites whether or not they are wanted, so that they take up two child indices in
// every glass. fillShake counts on them being 2 and 3.
void addShakeToppings(Sprite& glass, const Shake& shake) {
    sprite(glass, "prv4_milkShakeBowlTopping_0.png", {.at = {20, 160}, .visible = shake.strawberry});
    sprite(glass, "prv4_milkShakeBowlTopping_1.png", {.at = {110, 160}, .visible = shake.wafers});
}

// Built back to front like the cone: milk, side toppings, the top topping, then the glass front
// over them all. A topTopping below 2 means none.
Sprite& addOrderedShake(Node& parent, const Placement& placement, const Shake& shake) {
    auto& glass = sprite(parent, "prv4_milkshakeGlassBack.png", placement);
    sprite(glass, "");
    sprite(glass, numbered("prv4_milkShakeFlavouredMilk_{}.png", shake.flavour), {.at = {65, 80}});
    addShakeToppings(glass, shake);
    sprite(glass, "");
    sprite(glass, "");
    sprite(glass, shake.topTopping >= 2 ? numbered("prv4_milkShakeBowlTopping_{}.png", shake.topTopping) : "",
           {.at = {65, 135}});
    sprite(glass, "prv4_milkshakeGlassFront.png", {.at = glass.center()});
    return glass;
}

// The cup's front is the parent here, so what belongs behind it gets z -1. Among those the order
// of adding decides: the back first, then the spoon, and the slush over both.
Sprite& addOrderedSlush(Node& parent, const Placement& placement, int syrup) {
    auto& cup = sprite(parent, "prv4_cupFront.png", placement);
    sprite(cup, "prv4_cupBack.png", {.at = cup.center(), .z = -1});
    sprite(cup, "", {.z = -1, .name = "SHADOW"});
    sprite(cup, "prv4_cupSpoon.png", {.at = {85, 90}, .z = -1});
    sprite(cup, "", {.z = -1});
    sprite(cup, numbered("prv4_iceSlush{}.png", syrup), {.at = across(cup, 105), .z = -1});
    return cup;
}

// The shop itself.

enum class Stock { All, FirstLevel };

struct Place {
    Sprite* light;
    Sprite* cupBack;
    Sprite* blender;
    Sprite* cupFront;
    ParticleSystem* ice;
    Sprite* glass;
    Sprite* glassFront;
};

// Owns nothing: the nodes belong to the scene of the Game, so a Shop is usable only while that
// Game lives. buildShop sets `layer` first, because the functions that fill in the other fields
// add to it.
struct Shop {
    Layer* layer;
    Sprite* jug;
    ParticleSystem* milkStream;
    std::array<Sprite*, 6> spoons;
    std::array<ParticleSystem*, 6> crumbs;
    Sprite* glass;
    ProgressDisplay* milkLevel;
    Sprite* glassFront;
    std::array<Place, 2> places;
    Sprite* machine;
};

/// Whether a station is shown: all of them are, or only what a first level owns, with locks on the rest.
struct Shown {
    bool all;
    // Without an argument the call means a station that the first level lacks: shown() is false
    // there, while shown(true) is true for both stocks.
    bool operator()(bool firstLevel = false) const { return all || firstLevel; }
};

void addCustomers(Node& layer) {
    auto& customers = layer.add<Node>({.at = {0, -70}});
    for (const float spot : {350.0f, -150.0f}) {
        auto& customer = customers.add<Node>({.at = {spot, 270}});
        customer.add<Skeleton>({.at = {500, 250}, .scale = 0.8f}, "Woman-1.json", "Woman-1.atlas").play("Idle");
    }
}

void addLock(Node& layer, const std::string& picture, const Placement& placement, const Shown& shown) {
    if (!shown.all) sprite(layer, picture, placement);
}

void addSources(Shop& shop, const Shown& shown) {
    for (const auto& [picture, at, lockOffset] : kSources) {
        // A string_view on one side makes this compare the characters; two const char* would
        // compare addresses. The cone is the one source a first level owns.
        const bool owned = picture == std::string_view{"prv4_conethumb.png"};
        sprite(*shop.layer, picture, {.at = at, .anchor = {0.5f, 0}, .visible = shown(owned)});
        if (!owned) addLock(*shop.layer, "prv4_thumb_lock.png", {.at = at + lockOffset}, shown);
    }
}

void addTubs(Shop& shop, const Shown& shown) {
    Node& layer = *shop.layer;
    sprite(layer, "prv4_flavourContainerBack.png", {.at = {160, 265}});
    for (int k = 0; k < 6; ++k) {
        sprite(layer, numbered("prv4_flavour_{}.png", k), {.at = kTubs[k], .visible = shown(k == 0)});
    }
    // Added between the two loops so that it is drawn over all six tubs, while crumbs, spoons and
    // locks come over it.
    sprite(layer, "prv4_flavourContainerFront.png", {.at = {160, 265}});
    for (int k = 0; k < 6; ++k) {
        const Vec2 at = kTubs[k];
        auto& crumbs = layer.add<ParticleSystem>(
            {.at = at + Vec2{-10.0f - static_cast<float>(k), -3.0f * static_cast<float>(k)}}, "ScoopeParticle.plist");
        crumbs.setPicture(numbered("prv4_flavour_{}.png", k));
        crumbs.stop();
        shop.crumbs[k] = &crumbs;
        const bool front = k >= 3;
        auto& spoon = sprite(layer, "prv4_scoopSpoon.png",
                             {.at = at + (front ? Vec2{80, 65} : Vec2{50, 60}),
                              .z = 1,
                              .anchor = {1, 1},
                              .scale = front ? 0.9f : 0.8f,
                              .visible = false});
        // The scoop on the spoon starts at scale 0 and appears when a helper scales it up. The
        // helpers find it as the spoon's first child.
        sprite(spoon, "QVX3_Used_Snoop.png", {.at = {23, 8}, .scale = 0, .rotation = -70});
        shop.spoons[k] = &spoon;
        if (k != 0) addLock(layer, "prv4_flavour_lock.png", {.at = at}, shown);
    }
}

void addBowls(Node& layer, const Shown& shown) {
    sprite(layer, "prv4_topping_Desk.png", {.at = {758, 290}});
    for (int b = 0; b < 8; ++b) {
        const int pair = b / 2;
        // Nearer pairs are larger: 0.85, 0.9, 0.95 and 1. The lock takes the same scale as its
        // bowl.
        const float scale = 0.85f + 0.05f * static_cast<float>(pair);
        auto& bowl = sprite(layer, "prv4_toppingBowlBack.png", {.at = kBowls[b], .scale = scale});
        sprite(bowl, numbered("prv4_toppingInBowl_{}.png", b),
               {.at = bowl.center() + Vec2{0, 5}, .visible = shown(b == 7)});
        sprite(bowl, "prv4_toppingBowlFront.png", {.at = bowl.center()});
        if (b != 7) addLock(layer, "prv4_toppingBowl_lock.png", {.at = kBowls[b] + Vec2{0, 10}, .scale = scale}, shown);
    }
}

void addCounterGlass(Shop& shop) {
    Node& layer = *shop.layer;
    auto& glass = sprite(layer, "prv4_milkshakeGlassBack.png", {.at = kGlassAt, .visible = false});
    shop.milkLevel =
        &glass.add<ProgressDisplay>({.at = {65, 80}}, "prv4_milkShakeMilk.png", ProgressDisplay::Fill::Upwards);
    sprite(glass, "prv4_milkShakeMilk.png", {.at = {65, 80}, .visible = false});
    addShakeToppings(glass, {});
    sprite(glass, "prv4_scoope_0.png", {.at = {65, 145}, .scale = 0.9f, .visible = false});
    sprite(glass, "", {.at = {65, 145}});
    sprite(glass, "prv4_milkShakeBowlTopping_2.png", {.at = {65, 135}, .visible = false});
    shop.glass = &glass;
    // A sibling of the glass, not a child, so that the jug, raised to z 2 by startWork, can pour
    // in front of the glass's back and behind this front at z 3.
    shop.glassFront = &sprite(layer, "prv4_milkshakeGlassFront.png", {.at = kGlassAt, .z = 3, .visible = false});
}

void addMachine(Shop& shop, const Shown& shown) {
    auto& machine = sprite(*shop.layer, "prv4_machine.png", {.at = kMachineAt});
    shop.machine = &machine;
    for (std::size_t p = 0; p < 2; ++p) {
        const float x = kPlaces[p];
        Place& place = shop.places[p];
        place.light = &sprite(machine, "prv4_machineLight.png", {.at = {x, 249}, .tag = -1});
        place.cupBack = &sprite(machine, "prv4_cupBack.png", {.at = {x, 115}, .visible = false});
        place.blender = &sprite(machine, "prv4_machinePart0.png", {.at = {x, 170}, .z = 1, .visible = shown()});
        sprite(machine, "prv4_machinePart0.png", {.at = {x, 170}, .z = -100, .visible = false});
        // The order of the cup's children matters: startWork addresses the spoon as 2, the ice as
        // 3 and the slush as 4, and fillCup takes the last one for the slush. A new part must not
        // shift them.
        auto& cup = sprite(machine, "prv4_cupFront.png", {.at = {x, 115}, .z = 1, .visible = false});
        sprite(cup, "", {.z = -1});
        sprite(cup, "prv4_cupShadow.png", {.at = across(cup, 10), .z = -1, .name = "SHADOW"});
        sprite(cup, "prv4_cupSpoon.png", {.at = {85, 90}, .z = -1});
        sprite(cup, "prv4_iceInBowl.png", {.at = across(cup, 85), .z = -1, .scale = 0.93f});
        sprite(cup, "prv4_iceSlush.png", {.at = across(cup, 105), .z = -1, .opacity = 0});
        place.cupFront = &cup;
        place.ice = &machine.add<ParticleSystem>({.at = {x, 170}}, "IceParticle.plist");
        place.ice->stop();
    }
    for (std::size_t p = 0; p < 2; ++p) {
        Place& place = shop.places[p];
        const Vec2 at{place.blender->position().x, 115};
        // fillShake relies on the indices of this glass's children: 0 plain milk, 1 flavoured
        // milk, 2 and 3 side toppings, 4 scoop, 6 top topping.
        auto& glass = sprite(machine, "prv4_milkshakeGlassBack.png", {.at = at, .scale = 0.75f, .visible = false});
        sprite(glass, "prv4_milkShakeMilk.png", {.at = {65, 80}});
        sprite(glass, "prv4_milkShakeMilk.png", {.at = {65, 80}, .opacity = 0});
        addShakeToppings(glass, {});
        sprite(glass, "prv4_scoope_0.png", {.at = {65, 145}, .scale = 0.9f});
        sprite(glass, "", {.at = {65, 145}});
        sprite(glass, "", {.at = {65, 135}});
        sprite(glass, "");
        place.glass = &glass;
        place.glassFront =
            &sprite(machine, "prv4_milkshakeGlassFront.png", {.at = at, .z = 1, .scale = 0.75f, .visible = false});
    }
}

// Among nodes of equal z the order of adding is the drawing order, so the customers go between
// background and desk. With Stock::FirstLevel the same stations are created, but those not owned
// are hidden and locks are added.
Shop buildShop(Game& game, Stock stock) {
    const Shown shown{stock == Stock::All};
    Shop shop{};
    auto& layer = game.scene().add<Layer>({.z = 10});
    shop.layer = &layer;
    sprite(layer, "prv4_bg.png", {.at = {568, 384}});
    addCustomers(layer);
    sprite(layer, "prv4_desk.png", {.at = {568, 237}});

    shop.jug = &sprite(layer, "prv4_milkJug.png", {.at = kJug, .visible = shown()});
    shop.milkStream = &shop.jug->add<ParticleSystem>({.at = {123, 139}}, "LiquidParticle.plist");
    shop.milkStream->setPicture("prv4_cream.png");
    shop.milkStream->setSpeed(250);
    shop.milkStream->stop();
    addLock(layer, "prv4_milkJug_lock.png", {.at = kJug + Vec2{0, -30}}, shown);

    auto& bucket = sprite(layer, "prv4_iceBowlBack.png", {.at = kIceBucket});
    sprite(bucket, "prv4_iceInBowl.png", {.at = bucket.center() + Vec2{0, 10}, .visible = shown()});
    sprite(bucket, "prv4_iceBowlFront.png", {.at = bucket.center()});
    addLock(layer, "prv4_iceBowl_lock.png", {.at = kIceBucket + Vec2{0, 15}}, shown);

    auto& creamStand = sprite(layer, "", {.at = kCreamStand, .visible = shown()});
    sprite(creamStand, "prv4_creamInStand.png", {.at = {-4, -14}, .anchor = {0.5f, 0}});
    addLock(layer, "prv4_cream_lock.png", {.at = kCreamStand + Vec2{0, 15}}, shown);

    addTubs(shop, shown);
    addSources(shop, shown);
    sprite(layer, "prv4_standBack.png", {.at = {417, 180}});
    // The cone on the stand is placed by the caller.
    layer.add<Node>({.name = "cone slot"});
    sprite(layer, "prv4_standFront.png", {.at = {483, 131}});
    addBowls(layer, shown);
    addCounterGlass(shop);
    addMachine(shop, shown);
    for (int s = 0; s < 3; ++s) {
        const Vec2 at{940 + 70.0f * static_cast<float>(s), 394};
        sprite(layer, numbered("prv4_syrupBottle_{}.png", s), {.at = at, .visible = shown()});
        addLock(layer, "prv4_syrupBottle_lock.png", {.at = at + Vec2{0, -55}}, shown);
    }
    sprite(layer, "prv4_dustbin.png", {.at = {800, 98}, .name = "DUSTBIN"});
    auto& spoonStand = sprite(layer, "prv4_spoonStandBack.png", {.at = kSpoonStand});
    sprite(spoonStand, "prv4_spoonInStand.png",
           {.at = across(spoonStand, 19), .anchor = {0.5f, 0}, .visible = shown()});
    sprite(spoonStand, "prv4_spoonStandFront.png", {.at = spoonStand.center()});
    addLock(layer, "prv4_spoon_lock.png", {.at = kSpoonStand + Vec2{0, 5}}, shown);
    sprite(layer, "FS_Pause.png", {.at = {50, 768 - 110}, .z = 50});
    layer.setScale(kShopScale);
    layer.setAnchor({0, 0.5f});
    return shop;
}

/// Looks closer at a point of the shop, for its details.
void closeUp(Layer& layer, Vec2 centre, float zoom) {
    const Vec2 pivot{0, 384};
    const Scale scale{kShopScale.x * zoom, kShopScale.y * zoom};
    layer.setScale(scale);
    layer.setPosition(Vec2{512, 384} - pivot - Vec2{(centre.x - pivot.x) * scale.x, (centre.y - pivot.y) * scale.y});
}

/// The cone on the stand, which the scene draws between the stand's back and front.
Sprite& putCone(Shop& shop, const Cone& cone) {
    Node& slot = *shop.layer->childNamed("cone slot");
    return addCone(slot, {.at = kConeAt}, cone, Where::Station);
}

void pourMilk(Shop& shop, float percentage) {
    shop.glass->show();
    shop.glassFront->show();
    shop.milkLevel->setPercentage(percentage);
}

void fillCup(Place& place, int syrup) {
    place.light->setPicture("prv4_machineLightOn.png");
    place.cupBack->show();
    place.cupFront->show();
    for (const auto& child : place.cupFront->children()) child->show();
    // The slush is the last child that addMachine gives the cup; the cast is unchecked and relies
    // on that.
    auto& slush = static_cast<Sprite&>(*place.cupFront->children().back());
    slush.setPicture(numbered("prv4_iceSlush{}.png", syrup));
    slush.setOpacity(kOpaque);
}

// Turns the glass into a finished shake: plain milk and scoop go transparent, and the flavoured
// milk becomes opaque. topTopping must be from 2 to 7 here, since its number goes into the
// picture's name as it is.
void fillShake(Place& place, const Shake& shake) {
    place.light->setPicture("prv4_machineLightOn.png");
    place.glass->show();
    place.glassFront->show();
    const auto& children = place.glass->children();
    static_cast<Sprite&>(*children[0]).setOpacity(0);
    auto& milk = static_cast<Sprite&>(*children[1]);
    milk.setPicture(numbered("prv4_milkShakeFlavouredMilk_{}.png", shake.flavour));
    milk.setOpacity(kOpaque);
    children[2]->setVisible(shake.strawberry);
    children[3]->setVisible(shake.wafers);
    static_cast<Sprite&>(*children[4]).setOpacity(0);
    static_cast<Sprite&>(*children[6]).setPicture(numbered("prv4_milkShakeBowlTopping_{}.png", shake.topTopping));
}

void readyScoop(Shop& shop, int tub) {
    Sprite& spoon = *shop.spoons[tub];
    spoon.show();
    auto& scoop = static_cast<Sprite&>(*spoon.children().front());
    scoop.setPicture(numbered("prv4_scoope_{}.png", tub));
    scoop.setPosition({23, 28});
    scoop.setScale(0.4f);
    // -430 is one full turn more than the -70 that addTubs gives, so in a still picture the scoop
    // stands at the same angle.
    scoop.setRotation(-430);
}

/// Milk pouring, a slush blending, a spoon digging, and a preparation badge.
Shop startWork(Game& game) {
    Shop shop = buildShop(game, Stock::All);
    putCone(shop, {.flavours = {3}});
    pourMilk(shop, 40);
    shop.jug->setPosition({480, 365});
    shop.jug->setRotation(75);
    shop.jug->setZ(2);
    // Undoes the jug's 75 degrees, which the stream inherits as its child, so the milk keeps its
    // direction while the jug is tilted.
    shop.milkStream->setRotation(-75);
    shop.milkStream->restart();

    Place& blending = shop.places[0];
    blending.light->setPicture("prv4_machineLightOff.png");
    blending.cupBack->show();
    blending.cupFront->show();
    for (const auto& child : blending.cupFront->children()) child->show();
    // A slush half made: the spoon is hidden, and the ice and the slush are both partly
    // transparent, so that one shows through the other.
    blending.cupFront->children()[2]->hide();
    static_cast<Sprite&>(*blending.cupFront->children()[3]).setOpacity(110);
    static_cast<Sprite&>(*blending.cupFront->children()[4]).setOpacity(150);
    blending.blender->run(forever(animate({"prv4_machinePart1.png", "prv4_machinePart0.png"}, 100ms)));
    blending.ice->restart();
    fillShake(shop.places[1], {.flavour = 4, .topTopping = 6});

    auto& spoon = *shop.spoons[1];
    spoon.show();
    spoon.setRotation(10);
    auto& scoop = static_cast<Sprite&>(*spoon.children().front());
    scoop.setPicture("prv4_scoope_1.png");
    scoop.setScale(0.25f);
    scoop.setPosition({23, 20});
    shop.crumbs[1]->restart();

    // The badge hangs on the layer rather than on the cup, so the cup's position has to be
    // converted from the machine's coordinates. The anchor near the lower right corner puts the
    // badge up and to the left of that point.
    auto& back =
        shop.layer->add<Sprite>({.at = blending.cupFront->positionIn(*shop.layer), .z = 5, .anchor = {0.95f, 0.15f}},
                                "CommonPanel_ItemProgressBarback_Green.png");
    back.add<ProgressDisplay>({.at = {32, 31}}, "CommonPanel_ItemProgressBar.png", ProgressDisplay::Fill::Clockwise)
        .setPercentage(60);
    return shop;
}

}  // namespace

TEST(Shots, shop4) {
    Game game{{.draws = true}};
    Shop shop = buildShop(game, Stock::All);
    putCone(shop, {.flavours = {0, 2, 1}, .bottleTopping = 7, .wafers = true, .cream = true});
    pourMilk(shop, 100);
    // Index 4 is the scoop that addCounterGlass adds hidden.
    shop.glass->children()[4]->show();
    fillShake(shop.places[0], {.flavour = 1, .topTopping = 3, .strawberry = true, .wafers = true});
    fillCup(shop.places[1], 1);
    readyScoop(shop, 4);
    game.advance(1s);
    game.screenshot("shop4");
    closeUp(*shop.layer, {240, 330}, 2);
    game.screenshot("shop4_close_left");
    closeUp(*shop.layer, {560, 250}, 2);
    game.screenshot("shop4_close_middle");
    closeUp(*shop.layer, {960, 280}, 2);
    game.screenshot("shop4_close_right");
    closeUp(*shop.layer, {330, 180}, 2);
    game.screenshot("shop4_close_bottom");
}

TEST(Shots, shop4_first_level) {
    Game game{{.draws = true}};
    buildShop(game, Stock::FirstLevel);
    game.advance(1s);
    game.screenshot("shop4_first_level");
}

TEST(Shots, shop4_at_work) {
    // Particles stay where they were emitted, so a close-up is set before they start.
    struct View {
        const char* name;
        std::optional<Vec2> closeUp;
    };
    // A view without a centre keeps the scale from buildShop. Each one gets a new Game, so the
    // particles start afresh under the right close-up.
    for (const auto& [name, centre] : {View{"shop4_at_work", {}}, View{"shop4_at_work_pouring", Vec2{600, 300}},
                                       View{"shop4_at_work_blending", Vec2{1000, 250}}}) {
        Game game{{.draws = true}};
        Shop shop = startWork(game);
        if (centre) closeUp(*shop.layer, *centre, 2);
        game.advance(700ms);
        game.screenshot(name);
    }
}

TEST(Shots, shop4_orders) {
    Game game{{.draws = true}};
    auto& layer = game.scene().add<Layer>({.z = 10});
    sprite(layer, "prv4_bg.png", {.at = {568, 384}});
    sprite(layer, "prv4_desk.png", {.at = {568, 237}});
    Node& bubbles = layer.add<Node>();

    // Each order as its bubble shows it, over its black rim, and beside it the rim alone.
    const auto order = [&bubbles](const auto& build, Vec2 at) {
        // A temporary parent: the sprite for show is moved out of it, while the second copy, built
        // only for its rim, is freed with it on return.
        const auto scratch = std::make_shared<Node>();
        Sprite& rimmed = build(*scratch, at);
        // The rim goes into `bubbles` before the sprite does, so that the sprite is drawn over it.
        addSilhouette(bubbles, rimmed, at, 1.06f);
        bubbles.adopt(rimmed.shared_from_this());
        const Vec2 below = at + Vec2{0, -150};
        addSilhouette(bubbles, build(*scratch, below), below, 1.06f);
    };
    const auto cone = [](const Cone& filling) {
        // The return type has to be written out, as a deduced one would drop the reference. The
        // filling is copied into the builder, which `order` calls twice.
        return [filling](Node& parent, Vec2 at) -> Sprite& {
            return addCone(parent, {.at = at, .scale = 0.55f}, filling, Where::Order);
        };
    };
    order(cone({.flavours = {4}, .bottleTopping = 2, .wafers = true}), {90, 560});
    order(cone({.flavours = {5, 0, 2}, .bottleTopping = 6, .cream = true}), {200, 540});
    order(cone({.flavours = {1, 3}, .bottleTopping = 5}), {310, 550});
    order(cone({.flavours = {3}, .cream = true}), {420, 560});
    for (int k = 0; k < 6; k += 2) {
        const Shake shake{.flavour = k, .topTopping = 2 + k, .strawberry = k == 2, .wafers = k == 4};
        const int column = k / 2;
        order([shake](Node& parent,
                      Vec2 at) -> Sprite& { return addOrderedShake(parent, {.at = at, .scale = 0.45f}, shake); },
              {520 + 85.0f * static_cast<float>(column), 560});
    }
    for (int s = 0; s < 3; ++s) {
        order([s](Node& parent, Vec2 at) -> Sprite& { return addOrderedSlush(parent, {.at = at, .scale = 0.6f}, s); },
              {800 + 95.0f * static_cast<float>(s), 560});
    }
    // This layer doesn't come from buildShop, so it needs the same scale and anchor before closeUp
    // can work on it.
    layer.setScale(kShopScale);
    layer.setAnchor({0, 0.5f});
    game.advance(100ms);
    game.screenshot("shop4_orders");
    closeUp(layer, {300, 500}, 2);
    game.screenshot("shop4_orders_cones");
    closeUp(layer, {800, 500}, 2);
    game.screenshot("shop4_orders_drinks");
}

TEST(Shots, shop4_walkthrough) {
    Game game{{.draws = true}};
    Shop shop = buildShop(game, Stock::FirstLevel);
    Layer& layer = *shop.layer;
    auto& panel = sprite(layer, "shop_1_Walkthrough_Instruction_Panel.png", {.at = {568, 635}, .z = 5});
    panel.add<Label>(
        {.at = panel.center()}, "Tap On The Ice Cream Flavour",
        TextStyle{
            .font = "comicbd_0.ttf", .size = 30, .color = {193, 50, 2}, .outline = {kWhite, 3}, .box = {660, 100}});
    // Serves as the stencil of the dimmer below, which covers the scene outside it; at opacity 0
    // the spotlight's own picture isn't seen. The overlay is stacked by z: dimmer 3, spotlight 4,
    // panel 5.
    auto& spotlight = sprite(layer, "RoundHintImage.png", {.at = kTubs[0], .z = 4, .opacity = 0});
    auto& ring = sprite(spotlight, "Common_WalkThrough_IndicationEffect.png", {.at = spotlight.center()});
    ring.run(forever(rotateBy(30s, 360)));
    auto& dimmer = layer.add<ClippingNode>({.z = 3}, spotlight.shared_from_this(), ClippingNode::Keep::Outside, 0.5f);
    sprite(dimmer, "Complete_PopupBg.png", {.at = {512, 384}});
    sprite(layer, "5ServeCustomerDirectly.png", {.at = {1070, 560}, .z = 50});
    // Four badges from x 900 to 1110, a quarter apart: 25, 50, 75 and a full 100 percent, which is
    // the red one.
    for (int i = 0; i < 4; ++i) {
        const bool red = i == 3;
        auto& badge =
            sprite(layer, red ? "CommonPanel_ItemProgressBarback_Red.png" : "CommonPanel_ItemProgressBarback_Green.png",
                   {.at = {900 + 70.0f * static_cast<float>(i), 160}, .z = 50, .anchor = {0.95f, 0.15f}});
        badge
            .add<ProgressDisplay>({.at = {32, 31}},
                                  red ? "CommonPanel_ItemProgressBar_Red.png" : "CommonPanel_ItemProgressBar.png",
                                  ProgressDisplay::Fill::Clockwise)
            .setPercentage(25.0f * static_cast<float>(i + 1));
    }
    game.advance(1s);
    game.screenshot("shop4_walkthrough");
}

}  // namespace parvola
