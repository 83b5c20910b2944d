// Shop 1's stations as the level finds them, and what the level's progress has unlocked of them.

#include <fmt/core.h>

#include "kit/effects.h"
#include "shops/shop1/parvola_1.h"
#include "state/globals.h"
#include "state/progress.h"

namespace parvola {
namespace {

using Fill = ProgressDisplay::Fill;

// In these tables the index is the station's place in its family, and the family's first item
// number is added to it. Entry 2 here, {805, 278}, belongs to item 6 + 2 = 8 and shows
// toppings_thumb_3.png.
constexpr std::array<Vec2, 6> kToppingThumbs{{{864, 185}, {973, 192}, {805, 278}, {920, 288}, {870, 360}, {781, 362}}};
/// The lid over each topping thumb, and the lid picture that it shows: those of thumbs 5 and 6 are swapped.
constexpr std::array<Vec2, 6> kToppingLids{{{873, 189}, {979, 201}, {824, 289}, {919, 293}, {873, 368}, {786, 366}}};
// Only the picture is swapped. Index 4 shows toppings_thumb_lid6.png but stands at the fifth lid
// position and keeps tag 10, so unlocking item 10 still opens the fifth thumb.
constexpr std::array kLidPictures{1, 2, 3, 4, 6, 5};
constexpr std::array<Vec2, 3> kSyrupBowls{{{165, 436}, {251, 434}, {337, 436}}};
constexpr std::array<Vec2, 3> kSyrupLocks{{{155, 427}, {242, 425}, {329, 421}}};
constexpr std::array<Vec2, 3> kCreamThumbs{{{111, 358}, {197, 352}, {284, 348}}};
constexpr std::array<Vec2, 3> kCreamLocks{{{108, 361}, {192, 356}, {275, 350}}};
constexpr std::array<Vec2, 2> kFruitBases{{{79, 243}, {225, 238}}};
constexpr std::array<Vec2, 2> kFruitPlates{{{77, 253}, {228, 238}}};
constexpr std::array<Vec2, 2> kMachines{{{77, 120}, {193, 117}}};
constexpr std::array<Vec2, 2> kMachineCones{{{69, 67}, {184, 64}}};
constexpr std::array<Vec2, 2> kMachineBars{{{150, 112}, {257, 106}}};
constexpr std::array<Vec2, 2> kMachineParticles{{{68, 143}, {181, 149}}};
constexpr std::array<Vec2, 4> kConePlates{{{328, 51}, {465, 50}, {600, 50}, {736, 51}}};
constexpr std::array<Vec2, 4> kConeThumbs{{{331, 65}, {470, 72}, {607, 63}, {741, 62}}};

// All three points are in the scene's space, because the spot and the lock are the cone's
// siblings, not its children. Moving a place means moving all three.
struct PlaceLayout {
    Vec2 cone;
    Vec2 spot;
    Vec2 lock;
};
// The lower row from left to right, then the upper row from right to left.
constexpr std::array<PlaceLayout, 6> kPlaces{{{{373, 164}, {373.55f, 243}, {372, 204}},
                                              {{528, 164}, {528, 244}, {525, 205}},
                                              {{687, 164}, {685.5f, 246}, {688, 206}},
                                              {{651.5f, 339}, {652.5f, 400}, {651, 364}},
                                              {{531.5f, 339}, {532.5f, 399}, {531, 363}},
                                              {{410.5f, 339}, {408.5f, 398}, {409, 363}}}};
// Index of the first upper place: 0 to 2 are the lower row, 3 to 5 the upper, which is drawn at
// 0.9 of the size.
constexpr int kUpperRow = 3;

/// The order in which the unlock pass walks the items.
constexpr std::array kUnlockOrder{15, 0,  19, 6,  16, 3, 20, 12, 7,  25, 1,  4, 17,
                                  21, 26, 13, 22, 8,  5, 23, 9,  18, 24, 10, 2, 11};

// Item numbers run by family: 0-2 creams, 3-5 syrups, 6-11 toppings, 12-13 fruit plates, 15-18
// cone shapes, 19-24 stand places, 25-26 machines. No station here answers to 14, which the
// machines use as the tag of their plain cone.
bool isCherry(int item) { return item == 12 || item == 13; }
bool isConePlace(int item) { return item >= 19 && item <= 24; }
bool isMachine(int item) { return item == 25 || item == 26; }

// Hands back the sprite it was given, so that a station can be added, hidden and stored in one
// expression.
Sprite& hidden(Sprite& sprite) {
    sprite.hide();
    return sprite;
}

}  // namespace

Parvola_1::Parvola_1() : ShopScene(shopLook(1)) {}

void Parvola_1::buildBackdrop() {
    // It gets no picture yet. Its z of 100 lies far above the stations, whose own z values stop at
    // 10.
    flyingCone_ = &add<Sprite>({.z = 100});
    background_ = &add<Sprite>({.at = {kWindowSize.width / 2, 594}}, "shop_1_bg.png");
}

void Parvola_1::buildStations() {
    add<Sprite>({.at = kWindowCenter}, "shop_1_main_table.png");
    dustbin_ = &add<Sprite>({.at = {941, 57}, .name = "DUSTBIN"}, "shop_1_dustbin.png");
    setDustbin(*dustbin_);
    buildSources();
    buildMachines();
    buildServingStand();
    coneBusy_ = &add<Sprite>();
}

void Parvola_1::buildSources() {
    add<Sprite>({.at = {896, 262}}, "shop_1_topping_panel.png");
    for (int k = 0; k < 6; ++k) {
        toppingThumbs_[k] =
            &hidden(add<Sprite>({.at = kToppingThumbs[k]}, fmt::format("toppings_thumb_{}.png", k + 1)));
    }
    for (int k = 0; k < 6; ++k) {
        // The tag is the item number, the same one from which lockOf works back to this lid: 6 + k
        // here, and 3 + k, k, 12 + k, 15 + k and 19 + k for the other families.
        toppingLids_[k] = &add<Sprite>({.at = kToppingLids[k], .tag = 6 + k},
                                       fmt::format("toppings_thumb_lid{}.png", kLidPictures[k]));
    }
    add<Sprite>({.at = {896, 262}}, "topping_panel_front.png");

    for (int k = 0; k < 3; ++k) {
        syrupBowls_[k] = &hidden(add<Sprite>({.at = kSyrupBowls[k]}, fmt::format("shop_1_cream_bowl{}.png", k + 1)));
    }
    for (int k = 0; k < 3; ++k) {
        syrupLocks_[k] = &add<Sprite>({.at = kSyrupLocks[k], .tag = 3 + k, .scale = 0.9f}, "cream_bowl_lock.png");
    }
    add<Sprite>({.at = {186, 337}}, "shop_1_icecream_panel.png");
    for (int k = 0; k < 3; ++k) {
        creamThumbs_[k] = &hidden(add<Sprite>({.at = kCreamThumbs[k]}, fmt::format("ice_cream_thumb_{}.png", k + 1)));
    }
    for (int k = 0; k < 3; ++k) {
        creamLocks_[k] =
            &add<Sprite>({.at = kCreamLocks[k], .tag = k}, fmt::format("ice_cream_thumb_lock{}.png", k + 1));
    }
    add<Sprite>({.at = {192, 348}}, "icecream_panel_front.png");

    for (int k = 0; k < 2; ++k)
        fruits_[k].base = &hidden(add<Sprite>({.at = kFruitBases[k]}, "shop1_common_plate.png"));
    for (int k = 0; k < 2; ++k) {
        fruits_[k].fruit = &hidden(add<Sprite>({.at = kFruitPlates[k]}, fmt::format("fruit_in_plate_{}.png", k + 1)));
    }
    for (int k = 0; k < 2; ++k)
        fruits_[k].lock = &add<Sprite>({.at = kFruitBases[k], .tag = 12 + k}, "cone_plate_lock.png");
}

void Parvola_1::buildMachines() {
    for (int m = 0; m < 2; ++m)
        machines_[m].body = &hidden(add<Sprite>({.at = kMachines[m]}, "shop1_ice_cream_machine.png"));
    for (int m = 0; m < 2; ++m) {
        Machine& machine = machines_[m];
        machine.cone = &hidden(add<Sprite>({.at = kMachineCones[m]}, "shop1_icecream_machine_coneback.png"));
        // The cream's percentage is also the machine's state: a tap starts a making while it is
        // below 100, and at 100 two taps throw the cone away.
        machine.cream = &machine.cone->add<ProgressDisplay>({.at = {20, 68}}, "shop1_icecream_machine_conecream.png",
                                                            Fill::Upwards);
        // The cream and this front are children of the cone, so they hide, scale and fly together
        // with it.
        machine.coneFront = &machine.cone->add<Sprite>({.at = {20, 30}}, "shop1_icecream_machine_conefront.png");
    }
    for (int m = 0; m < 2; ++m) machines_[m].bar = &createMakingItemProgress(kMachineBars[m], 9);
    for (int m = 0; m < 2; ++m) {
        machines_[m].particles = &AddParticle(*this, "cupcake_particle.plist", kMachineParticles[m], {.stopped = true});
        machines_[m].particles->setScaleY(1.3f);
    }
    for (int m = 0; m < 2; ++m) {
        Machine& machine = machines_[m];
        machine.front = &hidden(add<Sprite>({.at = kMachines[m]}, "shop1_ice_cream_machine_front.png"));
        machine.lamp = &machine.front->add<Sprite>({.at = {30, 31}}, "shop_1_icecream_machine_off.png");
    }
    // This must come after every part above exists, since it reads all six. finishMaking pairs
    // rests and parts by index, so both rely on the order in shakingPartsOf. The cream and the
    // cone's front rest in the cone's space, the others in the scene's.
    for (int m = 0; m < 2; ++m) {
        const auto parts = shakingPartsOf(m);
        for (std::size_t part = 0; part < parts.size(); ++part) machineRests_[m][part] = parts[part]->position();
    }
}

void Parvola_1::buildServingStand() {
    add<Sprite>({.at = {528, 257}}, "shop1_icecream_use_panel.png");
    // Builds one place with everything but its lock hidden. The spot is hidden on its own because
    // hiding the cone would not reach it.
    auto buildPlace = [this](int k) {
        ConePlace& place = places_[k];
        const bool upper = k >= kUpperRow;
        Sprite& cone = hidden(add<Sprite>({.at = kPlaces[k].cone, .scale = upper ? 0.9f : 1.0f},
                                          "shop1_use_icecream_cone_back_shape_4.png"));
        // Set after adding: the upper row stands behind the upper front, the lower one between the two fronts.
        cone.setZ(upper ? 3 : 6);
        place.cone = &cone;
        place.spot = &hidden(add<Sprite>({.at = kPlaces[k].spot}, "use_icecream_cone_dummy.png"));
        // Don't reorder these five: their sequence is what orders are compared by.
        place.cream = &hidden(cone.add<Sprite>({.at = {61, 216}}, "shop1_use_icecream_cone_cream_shape_4.png"));
        place.front = &hidden(cone.add<Sprite>({.at = {62, 120}}, "shop1_use_icecream_cone_front_shape_4.png"));
        place.syrup = &hidden(cone.add<Sprite>({.at = {62, 224}}, "shop1_use_icecream_cone_syripe_1.png"));
        place.topping = &hidden(cone.add<Sprite>({.at = {65, 227}}, "shop1_use_icecream_cone_topping_1.png"));
        place.cherry = &hidden(cone.add<Sprite>({.at = {62, 279}}, "shop1_use_icecream_cone_fruit_1.png"));
    };
    for (int k = 0; k < kUpperRow; ++k) buildPlace(k);
    add<Sprite>({.at = {528, 254}, .z = 5}, "shop1_icecream_use_panel_front1.png");
    // These are added after the first front, yet their z of 3 keeps them behind its 5.
    for (int k = kUpperRow; k < 6; ++k) buildPlace(k);
    for (int k = 0; k < 6; ++k) {
        auto& lock = add<Sprite>({.at = kPlaces[k].lock, .z = 10, .tag = 19 + k, .scale = k >= kUpperRow ? 0.9f : 1.0f},
                                 "use_icecream_cone_lock.png");
        // The lock ends at z 6, not 10: above the first front at 5 and below the last one at 7.
        lock.setZ(6);
        places_[k].lock = &lock;
    }
    add<Sprite>({.at = {528, 255}, .z = 7}, "shop1_icecream_use_panel_front.png");
    add<Sprite>({.at = {528, 52}, .z = 8}, "shop1_icecream_thumb_panel.png");
    for (int k = 0; k < 4; ++k)
        conePlates_[k] = &hidden(add<Sprite>({.at = kConePlates[k], .z = 9}, "shop1_common_plate.png"));
    for (int k = 0; k < 4; ++k) {
        coneThumbs_[k] = &hidden(add<Sprite>({.at = kConeThumbs[k], .z = 9}, fmt::format("cone_thumb_{}.png", k + 1)));
    }
    for (int k = 0; k < 4; ++k)
        coneLocks_[k] = &add<Sprite>({.at = kConePlates[k], .z = 9, .tag = 15 + k}, "cone_plate_lock.png");
}

// A cherry counts towards two rows, its own 6 and the toppings' 5, so item 13 gives {5, 6}. Stand
// places give an empty list.
std::vector<int> Parvola_1::unlockAchievementRows(int item) const {
    if (item >= 0 && item <= 2) return {7};
    if (item >= 3 && item <= 5) return {9};
    if (item >= 6 && item <= 11) return {5};
    if (isCherry(item)) return {5, 6};
    if (item >= 15 && item <= 18) return {8};
    if (isMachine(item)) return {4};
    return {};
}

// Item 17 gives coneLocks_[2]. Machines have no lock, so 25 and 26 give null, and callers must
// check for it.
Sprite* Parvola_1::lockOf(int item) const {
    if (item >= 0 && item <= 2) return creamLocks_[item];
    if (item >= 3 && item <= 5) return syrupLocks_[item - 3];
    if (item >= 6 && item <= 11) return toppingLids_[item - 6];
    if (isCherry(item)) return fruits_[item - 12].lock;
    if (item >= 15 && item <= 18) return coneLocks_[item - 15];
    if (isConePlace(item)) return places_[item - 19].lock;
    return nullptr;
}

// The ranges don't overlap, so at most one branch runs. Stand places match none: unlocking one
// only removes its lock, and its cone stays hidden.
void Parvola_1::showStation(int item) {
    if (item >= 0 && item <= 2) creamThumbs_[item]->show();
    if (item >= 3 && item <= 5) syrupBowls_[item - 3]->show();
    if (item >= 6 && item <= 11) toppingThumbs_[item - 6]->show();
    if (isCherry(item)) {
        fruits_[item - 12].base->show();
        fruits_[item - 12].fruit->show();
    }
    if (item >= 15 && item <= 18) {
        conePlates_[item - 15]->show();
        coneThumbs_[item - 15]->show();
    }
    // The bar and the particles are left out because they belong to a making: startMaking brings
    // them up.
    if (isMachine(item)) {
        const Machine& machine = machines_[item - 25];
        for (Sprite* part : {machine.body, machine.front, machine.cone, machine.coneFront}) part->show();
    }
}

void Parvola_1::CheckItemUnlocked() { unlockReached(kUnlockOrder); }

// The null check lets machines through, which appear without a lock to remove.
void Parvola_1::showUnlocked(int item) {
    showStation(item);
    if (Sprite* lock = lockOf(item)) lock->hide();
}

// One group for each family that has locks, so the machines are absent. A new lockable item needs
// an entry here, in kUnlockOrder, in lockOf and in showStation if it has a station to show.
void Parvola_1::setLock() {
    publishLocks({{15, 16, 17, 18}, {7, 6, 8, 9, 10, 11}, {12, 13}, {0, 1, 2}, {3, 4, 5}, {19, 20, 21, 22, 23, 24}});
}

}  // namespace parvola
