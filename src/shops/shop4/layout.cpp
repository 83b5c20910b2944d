// Shop 4's stations as the level finds them, and what the level's progress has unlocked of them.

#include <fmt/core.h>

#include "kit/effects.h"
#include "shops/shop4/parvola_4.h"
#include "state/globals.h"
#include "state/progress.h"

namespace parvola {
namespace {

using Fill = ProgressDisplay::Fill;

// Builds shop 4's scene and ties its sprites to the item numbers by which the level unlocks them.
// Most stations start hidden beside a lock picture that is a separate sprite, so that either can
// be shown without the other. The cone, the glasses and the cups are built once with all their
// parts and hidden; play then shows, hides and repaints those parts instead of creating them for
// each order. stationOf and lockOf translate an item number into its sprites, and showUnlocked
// uses both to open a station.
constexpr std::array<Vec2, 6> kTubs{{{63, 314}, {173, 314}, {285, 314}, {41, 240}, {154, 240}, {270, 240}}};
// Four rows of two, from the back to the front; buildStations derives each bowl's size from its
// row.
constexpr std::array<Vec2, 8> kBowls{
    {{695, 415}, {800, 415}, {697, 355}, {805, 355}, {700, 290}, {809, 290}, {704, 225}, {816, 225}}};
// Measured in the machine's own space, since the parts of both places are its children.
constexpr std::array kPlaceX{85.0f, 205.0f};

/// The order in which the unlock pass walks the items.
constexpr std::array kUnlockOrder{10, 3, 22, 27, 9, 1,  24, 23, 4,  16, 11, 0,  5,
                                  21, 2, 6,  20, 7, 25, 19, 8,  18, 28, 17, 26, 15};

/// The achievement row that an item counts when it is unlocked for the first time, or -1.
int achievementRowOf(int item) {
    if (item >= 3 && item <= 8) return 5;
    if (item == 9) return 4;
    if (item == 11) return 9;
    if (item >= 15 && item <= 22) return 8;
    if (item >= 24 && item <= 26) return 7;
    if (item == 27 || item == 28) return 6;
    // Items 0, 1, 2, 10 and 23 end up here: unlocking them counts for no row.
    return -1;
}

// Handing the same sprite back lets a station be created, hidden and stored in one expression.
Sprite& hidden(Sprite& sprite) {
    sprite.hide();
    return sprite;
}

}  // namespace

Parvola_4::Parvola_4() : ShopScene(shopLook(4)) {}

void Parvola_4::buildBackdrop() { add<Sprite>({.at = {568, 384}}, "prv4_bg.png"); }

void Parvola_4::buildStations() {
    add<Sprite>({.at = {568, 237}}, "prv4_desk.png");

    jug_ = &hidden(add<Sprite>({.at = {55, 410}}, "prv4_milkJug.png"));
    milkStream_ = &AddParticle(*jug_, "LiquidParticle.plist", {123, 139}, {.stopped = true});
    milkStream_->setPicture("prv4_cream.png");
    milkStream_->setSpeed(250);
    jugLock_ = &add<Sprite>({.at = jug_->position() + Vec2{0, -30}}, "prv4_milkJug_lock.png");

    iceBucket_ = &add<Sprite>({.at = {184, 394}}, "prv4_iceBowlBack.png");
    const Vec2 bucketMiddle = iceBucket_->center();
    // Only the ice is hidden, not the bucket: the ice is what stationOf returns for item 1. It is
    // added between the back and the front so that it lies inside the bucket.
    iceInBucket_ = &hidden(iceBucket_->add<Sprite>({.at = bucketMiddle + Vec2{0, 10}}, "prv4_iceInBowl.png"));
    iceBucket_->add<Sprite>({.at = bucketMiddle}, "prv4_iceBowlFront.png");
    iceLock_ = &add<Sprite>({.at = iceBucket_->position() + Vec2{0, 15}}, "prv4_iceBowl_lock.png");

    // The stand has no picture of its own; it groups the cream so that hiding or showing the stand
    // does the same for what is in it.
    creamStand_ = &hidden(add<Sprite>({.at = {300, 365}}));
    creamInStand_ = &creamStand_->add<Sprite>({.at = {-4, -14}, .anchor = {0.5f, 0}}, "prv4_creamInStand.png");
    creamLock_ = &add<Sprite>({.at = creamStand_->position() + Vec2{0, 15}}, "prv4_cream_lock.png");

    add<Sprite>({.at = {160, 265}}, "prv4_flavourContainerBack.png");
    for (int k = 0; k < 6; ++k) tubs_[k].tub = &add<Sprite>({.at = kTubs[k]}, fmt::format("prv4_flavour_{}.png", k));
    add<Sprite>({.at = {160, 265}}, "prv4_flavourContainerFront.png");
    // The second loop runs after the container's front has been added, so the spoons, crumbs and
    // locks come on top of it while the tubs stay inside.
    for (int k = 0; k < 6; ++k) {
        FlavourTub& tub = tubs_[k];
        // The offset grows with the index: for tub 4 it is (-14, -12), which puts the crumbs at
        // (140, 228).
        tub.crumbs = &AddParticle(*this, "ScoopeParticle.plist",
                                  kTubs[k] + Vec2{-10.0f - static_cast<float>(k), -3.0f * static_cast<float>(k)},
                                  {.stopped = true});
        tub.crumbs->setPicture(fmt::format("prv4_flavour_{}.png", k));
        // The home is stored because the spoon is moved during play and resetSpoon has to put it
        // back. Tubs 0 to 2 form the back row and use a different offset from the front row; tub 0
        // gives (113, 374).
        tub.spoonHome = kTubs[k] + (k < 3 ? Vec2{50, 60} : Vec2{80, 65});
        tub.spoon = &hidden(add<Sprite>({.at = tub.spoonHome, .z = 1, .anchor = {1, 1}, .scale = k < 3 ? 0.8f : 0.9f},
                                        "prv4_scoopSpoon.png"));
        // At scale 0 the scoop cannot be seen, and digScoop both grows it and replaces this
        // picture with the tub's flavour.
        tub.scoop = &tub.spoon->add<Sprite>({.at = {23, 8}, .scale = 0, .rotation = -70}, "QVX3_Used_Snoop.png");
        tub.tub->hide();
        tub.lock = &add<Sprite>({.at = kTubs[k]}, "prv4_flavour_lock.png");
    }

    cupSource_ = &hidden(add<Sprite>({.at = {43, 64}, .anchor = {0.5f, 0}}, "prv4_cupthumb.png"));
    coneSource_ = &hidden(add<Sprite>({.at = {132, 61}, .anchor = {0.5f, 0}}, "prv4_conethumb.png"));
    glassSource_ = &hidden(add<Sprite>({.at = {225, 59}, .anchor = {0.5f, 0}}, "prv4_glassthumb.png"));
    const std::array<Vec2, 3> lockOffsets{{{2, 30}, {4, 29}, {1, 28}}};
    // The order of cup, cone and glass must match items 9, 10 and 11, because lockOf finds the
    // lock by subtracting 9.
    const std::array<Sprite*, 3> sources{cupSource_, coneSource_, glassSource_};
    for (int source = 0; source < 3; ++source) {
        sourceLocks_[source] =
            &add<Sprite>({.at = sources[source]->position() + lockOffsets[source]}, "prv4_thumb_lock.png");
    }

    add<Sprite>({.at = {417, 180}}, "prv4_standBack.png");
    // The cone is built between the back and the front of the stand, so that it appears to stand
    // in it.
    buildCone();
    add<Sprite>({.at = {483, 131}}, "prv4_standFront.png");

    add<Sprite>({.at = {758, 290}}, "prv4_topping_Desk.png");
    for (int b = 0; b < 8; ++b) {
        ToppingBowl& bowl = bowls_[b];
        const int pair = b / 2;
        // Integer division gives both bowls of a row the same size. The rows go from 0.85 at the
        // back over 0.90 and 0.95 to 1.0 at the front, which suggests depth.
        const float scale = 0.85f + 0.05f * static_cast<float>(pair);
        bowl.bowl = &add<Sprite>({.at = kBowls[b], .scale = scale}, "prv4_toppingBowlBack.png");
        const Vec2 middle = bowl.bowl->center();
        // The topping stays hidden until its item is unlocked; tapToppingBowls relies on this to
        // ignore a locked bowl.
        bowl.topping =
            &hidden(bowl.bowl->add<Sprite>({.at = middle + Vec2{0, 5}}, fmt::format("prv4_toppingInBowl_{}.png", b)));
        bowl.bowl->add<Sprite>({.at = middle}, "prv4_toppingBowlFront.png");
        bowl.lock = &add<Sprite>({.at = kBowls[b] + Vec2{0, 10}, .scale = scale}, "prv4_toppingBowl_lock.png");
    }

    buildCounter();
    buildMachine();

    for (int s = 0; s < 3; ++s) {
        // The bottles stand 70 apart, at x 940, 1010 and 1080.
        syrups_[s] = &hidden(add<Sprite>({.at = {940.0f + 70.0f * static_cast<float>(s), 394}},
                                         fmt::format("prv4_syrupBottle_{}.png", s)));
        syrupLocks_[s] = &add<Sprite>({.at = syrups_[s]->position() + Vec2{0, -55}}, "prv4_syrupBottle_lock.png");
    }
    dustbin_ = &add<Sprite>({.at = {800, 98}, .name = "DUSTBIN"}, "prv4_dustbin.png");
    setDustbin(*dustbin_);

    spoonStand_ = &add<Sprite>({.at = {667, 94}}, "prv4_spoonStandBack.png");
    const Vec2 standSize{spoonStand_->size().width, spoonStand_->size().height};
    spoonInStand_ =
        &hidden(spoonStand_->add<Sprite>({.at = {standSize.x / 2, 19}, .anchor = {0.5f, 0}}, "prv4_spoonInStand.png"));
    spoonStand_->add<Sprite>({.at = spoonStand_->center()}, "prv4_spoonStandFront.png");
    spoonLock_ = &add<Sprite>({.at = spoonStand_->position() + Vec2{0, 5}}, "prv4_spoon_lock.png");
}

void Parvola_4::buildCone() {
    auto& cone = add<Sprite>({.at = {417, 240}}, "prv4_coneBack.png");
    cone_.cone = &cone;
    cone.add<Sprite>({.at = {70, 90}});
    cone_.bowlTopping = &cone.add<Sprite>({.at = {120, 60}}, "prv4_coneBowlTopping_1.png");
    for (int j = 0; j < 3; ++j) {
        // The three slots lie at heights 55, 95 and 135. Their pictures are only a start, as
        // dropScoop sets the flavour when it fills a slot.
        cone_.scoops[j] =
            &cone.add<Sprite>({.at = {65, 55 + 40.0f * static_cast<float>(j)}}, fmt::format("prv4_scoope_{}.png", j));
    }
    cone.add<Sprite>({.at = {42, 32}});
    const Vec2 firstScoop = cone_.scoops[0]->position();
    // It starts on the lowest scoop and is moved up by dropScoop with each further one.
    cone_.bottleTopping = &cone.add<Sprite>({.at = firstScoop}, "prv4_coneBottleTopping_0.png");
    cone.add<Sprite>({.at = firstScoop});
    cone_.cream = &cone.add<Sprite>({.at = {65, 110}}, "prv4_cream.png");
    cone_.front = &cone.add<Sprite>({.at = {65, -40}}, "prv4_coneFront.png");
    cone.hide();
    // Each part must be hidden on its own, not just through the cone: a visible slot counts as
    // filled, so a part left visible would block scoops or toppings.
    HideShowAllChild(cone, false);
}

void Parvola_4::buildCounter() {
    auto& glass = add<Sprite>({.at = {575, 220}}, "prv4_milkshakeGlassBack.png");
    counterGlass_.back = &glass;
    // The milk is a progress display that fills upwards; its percentage tells scoopHasTarget and
    // dropScoop when the glass is full.
    milkLevel_ = &glass.add<ProgressDisplay>({.at = {65, 80}}, "prv4_milkShakeMilk.png", Fill::Upwards);
    counterGlass_.milk = milkLevel_;
    glass.add<Sprite>({.at = {65, 80}}, "prv4_milkShakeMilk.png");
    counterGlass_.topping0 = &glass.add<Sprite>({.at = {20, 160}}, "prv4_milkShakeBowlTopping_0.png");
    counterGlass_.topping1 = &glass.add<Sprite>({.at = {110, 160}}, "prv4_milkShakeBowlTopping_1.png");
    counterGlass_.scoop = &glass.add<Sprite>({.at = {65, 145}, .scale = 0.9f}, "prv4_scoope_0.png");
    glass.add<Sprite>({.at = {65, 145}});
    counterGlass_.top = &glass.add<Sprite>({.at = {65, 135}}, "prv4_milkShakeBowlTopping_2.png");
    // The front belongs to the scene, not to the glass, so that it can lie above the contents with
    // its own z. It therefore does not follow the glass and has to be placed and hidden
    // separately.
    counterGlass_.front = &add<Sprite>({.at = glass.position(), .z = 3}, "prv4_milkshakeGlassFront.png");
    glass.hide();
    counterGlass_.front->hide();
    HideShowAllChild(glass, false);
}

void Parvola_4::buildMachine() {
    auto& machine = add<Sprite>({.at = {1010, 197}}, "prv4_machine.png");
    machine_ = &machine;
    for (int p = 0; p < 2; ++p) {
        MachinePlace& place = places_[p];
        const float x = kPlaceX[p];
        place.light = &machine.add<Sprite>({.at = {x, 249}}, "prv4_machineLight.png");
        place.cupBack = &hidden(machine.add<Sprite>({.at = {x, 115}}, "prv4_cupBack.png"));
        place.blender = &hidden(machine.add<Sprite>({.at = {x, 170}, .z = 1}, "prv4_machinePart0.png"));
        // The lock starts hidden as well, unlike those of the other stations, and showUnlocked
        // leaves it alone.
        place.lock = &hidden(machine.add<Sprite>({.at = {x, 170}, .z = -100}, "prv4_machinePart0.png"));
        // Here the front is the parent. The shadow, spoon, ice and slush get z -1 so that they are
        // drawn behind it, as if inside the cup.
        auto& cup = machine.add<Sprite>({.at = {x, 115}, .z = 1}, "prv4_cupFront.png");
        place.cupFront = &cup;
        const float middle = cup.size().width / 2;
        cup.add<Sprite>({.z = -1});
        place.cupShadow = &cup.add<Sprite>({.at = {middle, 10}, .z = -1, .name = "SHADOW"}, "prv4_cupShadow.png");
        place.cupSpoon = &cup.add<Sprite>({.at = {85, 90}, .z = -1}, "prv4_cupSpoon.png");
        place.cupIce = &cup.add<Sprite>({.at = {middle, 85}, .z = -1, .scale = 0.93f}, "prv4_iceInBowl.png");
        // The slush starts transparent through its opacity, which is independent of the visibility
        // that the other parts use.
        place.slush = &cup.add<Sprite>({.at = {middle, 105}, .z = -1, .opacity = 0}, "prv4_iceSlush.png");
        cup.hide();
        HideShowAllChild(cup, false);
        place.ice = &AddParticle(machine, "IceParticle.plist", {x, 170}, {.stopped = true});
    }
    // The glasses come in a loop of their own, after the parts of both places exist; each takes
    // its x from the blender above it.
    for (int p = 0; p < 2; ++p) {
        MachinePlace& place = places_[p];
        Glass& glass = place.glass;
        auto& back = machine.add<Sprite>({.at = {place.blender->position().x, 115}, .scale = 0.75f},
                                         "prv4_milkshakeGlassBack.png");
        glass.back = &back;
        glass.milk = &back.add<Sprite>({.at = {65, 80}}, "prv4_milkShakeMilk.png");
        // This layer lies at the same spot as the plain milk and starts transparent.
        // toppingTargetInGlass treats the blend as finished only when it is fully opaque.
        glass.flavouredMilk = &back.add<Sprite>({.at = {65, 80}, .opacity = 0}, "prv4_milkShakeMilk.png");
        glass.topping0 = &back.add<Sprite>({.at = {20, 160}}, "prv4_milkShakeBowlTopping_0.png");
        glass.topping1 = &back.add<Sprite>({.at = {110, 160}}, "prv4_milkShakeBowlTopping_1.png");
        glass.scoop = &back.add<Sprite>({.at = {65, 145}, .scale = 0.9f}, "prv4_scoope_0.png");
        back.add<Sprite>({.at = {65, 145}});
        // No picture is needed yet: dropTopping sets one whenever a topping from bowls 2 to 7
        // lands here.
        glass.top = &back.add<Sprite>({.at = {65, 135}});
        back.add<Sprite>();
        // The front is a sibling of the back and inherits nothing from it, so it copies the
        // position and scale; a change to one must be made to the other.
        glass.front = &machine.add<Sprite>({.at = back.position(), .z = 1, .scale = back.scales()},
                                           "prv4_milkshakeGlassFront.png");
        back.hide();
        glass.front->hide();
        HideShowAllChild(back, false);
    }
}

std::vector<int> Parvola_4::unlockAchievementRows(int item) const {
    const int row = achievementRowOf(item);
    // An item without a row gives an empty list rather than a list with -1: item 5 gives {5}, item
    // 10 gives {}.
    return row >= 0 ? std::vector{row} : std::vector<int>{};
}

Sprite* Parvola_4::stationOf(int item) const {
    if (item >= 3 && item <= 8) return tubs_[item - 3].tub;
    // For a bowl the topping is returned, not the bowl, which is visible from the start. Item 17
    // leads to bowl 2.
    if (item >= 15 && item <= 22) return bowls_[item - 15].topping;
    if (item >= 24 && item <= 26) return syrups_[item - 24];
    switch (item) {
        case 0: return jug_;
        case 1: return iceInBucket_;
        case 2: return creamStand_;
        case 9: return cupSource_;
        case 10: return coneSource_;
        case 11: return glassSource_;
        case 23: return spoonInStand_;
        case 27: return places_[0].blender;
        case 28: return places_[1].blender;
        default: return nullptr;
    }
}

Sprite* Parvola_4::lockOf(int item) const {
    // The ranges must mirror those in stationOf, so that an item's lock and station belong
    // together; a new item has to be added to both.
    if (item >= 3 && item <= 8) return tubs_[item - 3].lock;
    if (item >= 15 && item <= 22) return bowls_[item - 15].lock;
    if (item >= 24 && item <= 26) return syrupLocks_[item - 24];
    if (item >= 9 && item <= 11) return sourceLocks_[item - 9];
    switch (item) {
        case 0: return jugLock_;
        case 1: return iceLock_;
        case 2: return creamLock_;
        case 23: return spoonLock_;
        case 27: return places_[0].lock;
        case 28: return places_[1].lock;
        default: return nullptr;
    }
}

void Parvola_4::CheckItemUnlocked() { unlockReached(kUnlockOrder); }

void Parvola_4::showUnlocked(int item) {
    // The result is used without a null check, so the item must be one that stationOf and lockOf
    // know. Numbers 12 to 14 are not, and kUnlockOrder leaves them out.
    stationOf(item)->show();
    // A machine place keeps its lock; the place's blender is what shows it unlocked.
    if (item != 27 && item != 28) lockOf(item)->hide();
}

void Parvola_4::setLock() {
    // Stations of one kind share a group, such as the six tubs or the two machine places. Each
    // number in kUnlockOrder appears in exactly one group.
    publishLocks({{0},
                  {1},
                  {2},
                  {3, 4, 5, 6, 7, 8},
                  {9},
                  {10},
                  {11},
                  {22, 21, 20, 19, 18, 17, 16, 15},
                  {27, 28},
                  {24, 25, 26},
                  {23}});
}

}  // namespace parvola
