// Shop 3's stations as the level finds them, and what the level's progress has unlocked of them.

#include <fmt/core.h>

#include "engine/services/random.h"
#include "kit/effects.h"
#include "shops/shop3/parvola_3.h"
#include "state/globals.h"
#include "state/progress.h"

namespace parvola {
namespace {

using Fill = ProgressDisplay::Fill;

/// The order in which the unlock pass walks the items.
constexpr std::array kUnlockOrder{8, 24, 10, 15, 25, 30, 21, 1,  11, 2,  31, 4,  35, 32, 0,  39, 9,  18, 22, 26, 36,
                                  7, 33, 16, 12, 27, 19, 40, 23, 5,  37, 6,  34, 14, 28, 13, 41, 20, 17, 38, 29};

// An offset far outside the screen. Parked sprites add their former counter position to it, so
// they keep their places relative to each other.
constexpr Vec2 kParked{100000, 100000};

// Hands the same sprite back, so that a station can be created, hidden and stored in one
// expression.
Sprite& hidden(Sprite& sprite) {
    sprite.hide();
    return sprite;
}

/// A black copy of the sprite behind it, a little larger: its rim.
Sprite& addOutline(Sprite& of, float factor) {
    // The rim is a child of the sprite, so it is placed by the sprite's own center and not by its
    // position on the layer.
    auto& outline = of.add<Sprite>({.at = of.center(), .z = -1, .scale = factor}, of.picture());
    outline.setColor(kBlack);
    return outline;
}

Sprite& blackened(Sprite& sprite) {
    sprite.setColor(kBlack);
    return sprite;
}

// Locks start out visible while the stations they stand for start hidden; showUnlocked later swaps
// the two.
Sprite& lockAt(Node& layer, const std::string& picture, Vec2 at, Scale scale = 1) {
    return layer.add<Sprite>({.at = at, .scale = scale}, picture);
}

}  // namespace

Parvola_3::Parvola_3() : ShopScene(shopLook(3)) {}

void Parvola_3::buildBackdrop() {
    add<Sprite>({.at = {-static_cast<float>(globals.I5_Width), 360}, .anchor = {0, 0}}, "PRV3_bg.png");
}

// The order of the calls matters. Sprites are layered as they are added, lock positions are
// derived from stations already placed, and the spoon loop at the end reads the tubs that
// buildScoops creates.
void Parvola_3::buildStations() {
    Node& layer = stations();
    layer.add<Sprite>({.anchor = {0, 0}}, "PRV3_desk1.png");

    coneRack_ = &hidden(layer.add<Sprite>({.at = {278, 91}}, "PRV3_Softy_Stand.png"));
    coneRack_->add<Sprite>({.at = {39, 71}}, "PRV3_Softy_Thumb.png");
    // Only this second thumb is kept, because tapConeRack sends it flying to the machine. The one
    // added before it stays on the rack as decoration.
    coneThumb_ = &coneRack_->add<Sprite>({.at = {78, 64}}, "PRV3_Softy_Thumb.png");
    coneRack_->add<Sprite>({.at = {61, 51}}, "PRV3_Softy_StandFront.png");
    coneRackLock_ = &lockAt(layer, "PRV3_Softy_Lock.png", coneRack_->position() + Vec2{10, -20});

    layer.add<Sprite>({.at = {260, 209}}, "PRV3_Softy_Cream_Plate.png");
    constexpr std::array<Vec2, 3> kCreams{{{198, 209}, {254, 201}, {311, 197}}};
    constexpr std::array<Vec2, 3> kCreamLocks{{{6, 6}, {3, 9}, {2, 8}}};
    for (int k = 0; k < 3; ++k) {
        softyCreams_[k] = &hidden(layer.add<Sprite>({.at = kCreams[k]}, fmt::format("softy_cream_thumb{}.png", k + 1)));
    }
    layer.add<Sprite>({.at = {260, 209}}, "PRV3_Softy_Cream_Plate_Front.png");
    // The locks get a loop of their own so that they are added after the front of the plate, while
    // the creams go in before it and sit between its back and front.
    for (int k = 0; k < 3; ++k) {
        softyCreamLocks_[k] =
            &lockAt(layer, fmt::format("softy_cream_thumbLock{}.png", k + 1), kCreams[k] + kCreamLocks[k]);
    }

    layer.add<Sprite>({.anchor = {0, 0}}, "PRV3_desk2.png");
    layer.add<Sprite>({.at = {958, 259}}, "PRV3_TableCloth.png");
    dustbin_ = &layer.add<Sprite>({.at = {1035, 65}, .name = "DUSTBIN"});
    setDustbin(*dustbin_);

    buildColdDrinkMakers();

    cupThumb_ = &hidden(layer.add<Sprite>({.at = {190, 87}}, "PRV3_Slush_CupThumb.png"));
    addOutline(*cupThumb_, 1.06f);
    cupLock_ = &lockAt(layer, "PRV3_Slush_CupLock.png", cupThumb_->position() + Vec2{10, -5});
    pie_ = &hidden(layer.add<Sprite>({.at = {290, 453}, .tag = 6}, "PRV3_Thumb_Cake.png"));
    pieLock_ = &lockAt(layer, "PRV3_Thumb_CakeLock.png", pie_->position() + Vec2{0, -13});
    donut_ = &hidden(layer.add<Sprite>({.at = {390, 447}, .tag = 7}, "PRV3_Thumb_Donut.png"));
    donutLock_ = &lockAt(layer, "PRV3_Thumb_DonutLock.png", donut_->position() + Vec2{0, -10});

    buildSofty();
    buildCandy();
    buildSlush();
    buildScoops();
    buildParked();
    buildBowlPlaces();

    // The scooping spoons, one for each tub.
    constexpr std::array<Vec2, 4> kSpoons{{{755, 390}, {785, 340}, {815, 280}, {845, 205}}};
    // Spoon q belongs to tub q. Its scale grows from 0.4 at the back to 0.7 at the front,
    // following the perspective of the counter.
    for (int q = 0; q < 4; ++q) {
        Tub& tub = tubs_[q];
        const auto step = static_cast<float>(q);
        // The crumbs sit slightly to the left of and below the tub's center, further with each
        // step: for q = 2 the offset is (-12, -6). They start stopped.
        tub.crumbs = &AddParticle(layer, "ScoopeParticle.plist", tub.tub->position() + Vec2{-10 - step, -3 * step},
                                  {.stopped = true});
        // Borrowing the tub's own picture makes the crumbs match its cream without a second list
        // of names.
        tub.crumbs->setPicture(tub.tub->picture().name);
        tub.spoon = &hidden(layer.add<Sprite>({.at = kSpoons[q], .anchor = {1, 0.825f}, .scale = 0.4f + 0.1f * step},
                                              "PRV3_Scoope_Spoon.png"));
        // At scale 0 the spoon carries no visible scoop. As its child, the scoop is hidden and
        // shown together with the spoon.
        tub.scoop = &tub.spoon->add<Sprite>({.at = {26, 9}, .scale = 0, .rotation = -70}, "QVX3_Used_Snoop.png");
    }
}

void Parvola_3::buildColdDrinkMakers() {
    Node& layer = stations();
    constexpr std::array<Vec2, 3> kMakers{{{155, 418}, {105, 350}, {55, 273}}};
    for (int k = 0; k < 3; ++k) {
        ColdDrinkMaker& made = coldDrinks_[k];
        // Makers lower on the screen look nearer, so the scale goes 0.6, 0.65, 0.7. The lock is
        // given the same scale to cover its maker.
        const float scale = 0.6f + 0.05f * static_cast<float>(k);
        made.maker = &hidden(layer.add<Sprite>({.at = kMakers[k], .scale = scale}, "PRV2_slushMachineBottom.png"));
        auto& glass = made.maker->add<Sprite>({.at = {100, 203}, .scale = 1.25f}, "PRV3_slushGlassBack.png");
        made.glass = &glass;
        // The stream, the fill and the glass front are added in this order, so that the liquid
        // lies between the back of the glass and its front.
        made.pour = &AddParticle(glass, "LiquidParticle.plist", {18, 61}, {.stopped = true});
        made.pour->setPicture("PRV3_slush.png");
        made.fill = &glass.add<ProgressDisplay>({.at = {18, 32}}, "PRV3_slush.png", Fill::Upwards);
        made.front = &glass.add<Sprite>({.at = {22, 24}}, "PRV3_slushGlassFront.png");
        made.outline = &addOutline(glass, 1.1f);
        made.outline->setName("STROKE");
        // The rim copies only the back of the glass. It needs a black fill and a black front of
        // its own to surround the drink as well.
        made.outlineFill = &made.outline->add<ProgressDisplay>({.at = {18, 32}}, "PRV3_slush.png", Fill::Upwards);
        made.outlineFill->setColor(kBlack);
        blackened(made.outline->add<Sprite>({.at = {22, 24}}, "PRV3_slushGlassFront.png"));
        // The glass starts out hidden along with its parts. This comes after the last child is
        // added, so that the call below finds them all.
        glass.hide();
        HideShowAllChild(glass, false);
        made.maker->add<Sprite>({.at = {92, 305}}, "PRV2_slushMachineTop.png");
        // The sprite starts with the unlit picture, while its name holds the file of the lit one.
        // Renaming it would lose that link.
        made.light =
            &made.maker->add<Sprite>({.at = {131, 153}, .name = "PRV2_icecreamMachineOn.png", .scale = {0.9f, 1.1f}},
                                     "PRV2_icecreamMachineOff.png");
        made.lock = &lockAt(layer, "PRV3_slushMachineLock.png", kMakers[k] + Vec2{20, -10}, scale);
    }
}

// The cone is built as a child of the machine, so it moves along when the machine shakes. It stays
// hidden after the machine is unlocked, until tapConeRack brings a cone.
void Parvola_3::buildSofty() {
    Node& layer = stations();
    SoftyMachine& softy = softy_;
    softy.machine = &hidden(layer.add<Sprite>({.at = {302, 326}}, "PRV3_Softy_Machine.png"));
    softy.lock = &lockAt(layer, "PRV3_Softy_MachineLock.png", softy.machine->position() + Vec2{-5, -45});
    auto& cone = softy.machine->add<Sprite>({.at = {58, 58}}, "PRV3_softy_cone_back.png");
    softy.cone = &cone;
    softy.pour = &AddParticle(cone, "LiquidParticle.plist", {15, 68}, {.stopped = true});
    // The first cream is only a starting picture; tapSoftyCreams replaces it, here and in the rim,
    // with the flavor that was tapped.
    softy.cream = &cone.add<ProgressDisplay>({.at = {16, 53}}, "PRV3_softy_cone_cream1.png", Fill::Upwards);
    softy.front = &cone.add<Sprite>({.at = {15, 38}}, "PRV3_softy_cone_front.png");
    softy.outline = &addOutline(cone, 1.06f);
    softy.outlineCream =
        &softy.outline->add<ProgressDisplay>({.at = {16, 53}}, "PRV3_softy_cone_cream1.png", Fill::Upwards);
    softy.outlineCream->setColor(kBlack);
    // The cone front is repeated in black inside the rim, because the rim itself copies just the
    // back of the cone.
    blackened(softy.outline->add<Sprite>({.at = {15, 38}}, "PRV3_softy_cone_front.png"));
    cone.hide();
    HideShowAllChild(cone, false);
}

void Parvola_3::buildCandy() {
    Node& layer = stations();
    constexpr std::array<Vec2, 4> kPlates{{{447, 365}, {428, 299}, {408, 226}, {388, 149}}};
    constexpr std::array kScales{1.0f, 1.05f, 1.15f, 1.25f};
    for (int k = 0; k < 4; ++k) {
        CandyPlate& place = candyPlates_[k];
        place.plate = &hidden(layer.add<Sprite>({.at = kPlates[k], .scale = kScales[k]}, "Sugar_Candy_Desk.png"));
        place.lock = &lockAt(layer, "Sugar_Candy_Lock.png", kPlates[k], kScales[k]);
        // Dividing by the plate's scale cancels what the candy inherits from its parent. For k =
        // 3, 0.95 / 1.25 = 0.76, which shows as 0.95 on screen. tapCandies repeats this formula,
        // so change both together.
        const float size = (0.8f + 0.05f * static_cast<float>(k)) / kScales[k];
        place.candy = &hidden(place.plate->add<Sprite>({.at = {55, 51}, .scale = size}, "PRV3_CottonCandy_Use.png"));
        place.outline = &addOutline(*place.candy, 1.05f);
    }

    CandyMachine& machine = candyMachine_;
    machine.machine = &hidden(layer.add<Sprite>({.at = {394, 41}}, "PRV3_Sugar_candy_machine.png"));
    machine.lock = &lockAt(layer, "PRV3_Sugar_candy_machineLock.png", machine.machine->position() + Vec2{10, 0});
    machine.inner = &machine.machine->add<Sprite>({.at = {35, 52}}, "PRV3_Sugar_candy_machine_innerPart1.png");
    // It has no picture until the animation gives it one. The opacity must start at 0, since
    // tapCandyMachine takes any other value for a machine at work.
    machine.spinning = &machine.machine->add<Sprite>({.at = {38, 53}, .opacity = 0});
    machine.sugar = &AddParticle(*machine.machine, "CottonCandy.plist", {35, 57}, {.stopped = true});
    machine.sugar->setScaleY(0.7f);
    // Added last, so that the rim of the machine lies over the spinning candy and the sugar.
    machine.machine->add<Sprite>({.at = {36, 56}}, "PRV3_Sugar_candy_machine_UpperPart.png");
}

void Parvola_3::buildSlush() {
    Node& layer = stations();
    constexpr std::array<Vec2, 4> kSlots{{{900, 412}, {929, 351}, {962, 297}, {993, 237}}};
    for (int i = 0; i < 4; ++i) {
        GlassSlot& slot = glassSlots_[i];
        // Integer division pairs the slots: 0 and 1 get glass 1, 2 and 3 get glass 2, matching the
        // drinks of the two makers below.
        slot.glass = &hidden(layer.add<Sprite>({.at = kSlots[i]}, fmt::format("PRV3_DrinkGlass{}.png", i / 2 + 1)));
        slot.shadow = &slot.glass->add<Sprite>({.at = {27, 0}, .z = -1, .name = "SHADOW"}, "PRV3_DrinkGlassShadow.png");
        // The rim is hidden separately from its glass, so showing the glass alone does not bring
        // it out.
        slot.outline = &hidden(addOutline(*slot.glass, 1.06f));
        slot.outline->setName("STROKE");
        slot.lock = &lockAt(layer, "PRV3_DrinkGlassLock.png", kSlots[i] + Vec2{0, -45});
    }
    constexpr std::array<Vec2, 2> kMakers{{{1009, 399}, {1071, 301}}};
    for (int m = 0; m < 2; ++m) {
        SlushMaker& maker = slushMakers_[m];
        const std::string drink = fmt::format("PRV3_Drink{}.png", m + 1);
        maker.maker = &hidden(layer.add<Sprite>({.at = kMakers[m]}, "QVX3_DrinkMachine_Below.png"));
        maker.lock = &lockAt(layer, "QVX3_DrinkMachine_Lock.png", kMakers[m]);
        maker.maker->add<Sprite>({.at = {67, -6}, .z = -1}, "QVX3_DrinkMachine_Shadow.png");
        auto& jug = maker.maker->add<Sprite>({.at = {41, 66}}, "PRV3_DrinkMachineGlassBack.png");
        maker.jug = &jug;
        // As in the cold drink glass, the stream and the fill go in between the back and the front
        // of the jug.
        maker.pour = &AddParticle(jug, "LiquidParticle.plist", {18, 22}, {.stopped = true});
        maker.pour->setPicture(drink);
        maker.pour->setParticleSizes(5, 5);
        maker.fill = &jug.add<ProgressDisplay>({.at = {18, -7}, .scale = 0.65f}, drink, Fill::Upwards);
        maker.jugFront = &jug.add<Sprite>({.at = {17, -11}}, "PRV3_DrinkMachineGlassFront.png");
        // The top is added after the jug and therefore covers its upper part. The light hangs on
        // the top, not on the maker, and moves with it.
        maker.top = &maker.maker->add<Sprite>({.at = {55, 98}}, fmt::format("QVX3_DrinkMachine_Upper{}.png", m + 1));
        maker.light =
            &maker.top->add<Sprite>({.at = {20, 80}, .name = "PRV2_icecreamMachineOn.png", .scale = {0.4f, 0.5f}},
                                    "PRV2_icecreamMachineOff.png");
    }
}

void Parvola_3::buildScoops() {
    Node& layer = stations();
    layer.add<Sprite>({.at = {742, 252}}, "PRV3_Snoop_Plate.png");
    constexpr std::array<Vec2, 4> kTubs{{{716, 367}, {731, 312}, {750, 247}, {765, 169}}};
    constexpr std::array<Vec2, 4> kTubLocks{{{-1, 1}, {0, 3}, {-1, 3}, {8, 1}}};
    // All tubs are placed before the first lock, so no tub can cover a neighbor's lock; the upper
    // plate piece then goes over both.
    for (int l = 0; l < 4; ++l) {
        tubs_[l].tub = &hidden(layer.add<Sprite>({.at = kTubs[l]}, fmt::format("PRV3_snoop_Plate_Cream{}.png", l + 1)));
    }
    for (int l = 0; l < 4; ++l) {
        tubs_[l].lock = &lockAt(layer, fmt::format("PRV3_ScoopeCreamLock{}.png", l + 1), kTubs[l] + kTubLocks[l]);
    }
    layer.add<Sprite>({.at = {742, 252}}, "PRV3_Snoop_Plate_Up.png");

    // The index does not follow the rows here. Plate 2 stands at the back (y 369, scale 0.75) and
    // plate 3 one row nearer (y 315, scale 0.85), so positions and scales must be edited as pairs.
    constexpr std::array<Vec2, 4> kFruitPlates{{{897, 195}, {870, 257}, {818, 369}, {843, 315}}};
    constexpr std::array kFruitScales{1.0f, 0.95f, 0.75f, 0.85f};
    for (int t = 0; t < 4; ++t) {
        FruitPlate& plate = fruitPlates_[t];
        plate.plate =
            &hidden(layer.add<Sprite>({.at = kFruitPlates[t], .scale = kFruitScales[t]}, "PRV3_Snoop_Fruit_Plate.png"));
        plate.lock = &lockAt(layer, "PRV3_ScoopeToppingLock.png", kFruitPlates[t], kFruitScales[t]);
        plate.fruit = &plate.plate->add<Sprite>({.at = {61, 43}}, fmt::format("PRV3_Snoop_FruitOnPlate{}.png", t + 1));
    }

    // The bowl and the waffle bowl are separate stations, items 8 and 9, that share one lock
    // picture.
    bowlThumb_ = &hidden(layer.add<Sprite>({.at = {499, 43}}, "PRV3_bowl_thumb.png"));
    addOutline(*bowlThumb_, 1.06f);
    bowlLock_ = &lockAt(layer, "PRV3_bowl_lock.png", bowlThumb_->position());
    waffleThumb_ = &hidden(layer.add<Sprite>({.at = {753, 40}}, "PRV3_bowl2_thumb.png"));
    addOutline(*waffleThumb_, 1.06f);
    waffleLock_ = &lockAt(layer, "PRV3_bowl_lock.png", waffleThumb_->position());
    // A plate thumb that no level uses waits off screen.
    layer.add<Sprite>({.at = kParked + Vec2{745, 41}}, "PRV3_plate_thumb.png");

    for (int s = 0; s < 3; ++s) {
        // The bottles stand 50 apart, at x 575, 625 and 675.
        syrups_[s] = &hidden(layer.add<Sprite>({.at = {575.0f + 50.0f * static_cast<float>(s), 44}},
                                               fmt::format("PRV3_Sause_Bottle{}.png", s + 1)));
        addOutline(*syrups_[s], 1.06f);
        syrupLocks_[s] = &lockAt(layer, "PRV3_Sause_Lock.png", syrups_[s]->position());
    }
}

void Parvola_3::buildParked() {
    // The ice-cream machine and the milk powder of an older counter: off screen, and no tap reaches them.
    Node& layer = stations();
    // The machine stays a local reference and is stored in no member, so nothing else in the class
    // can address it directly.
    auto& machine =
        layer.add<Sprite>({.at = kParked + Vec2{746, 22}, .scale = {-0.6f, 0.6f}}, "PRV2_icecreamMachine.png");
    machine.add<Sprite>({.at = {50, 106}}, "PRV2_icecreamMachineBowlBack.png");
    machine.add<Sprite>({.at = {53, 78}}, "PRV2_icecreamMachineWheel.png");
    hidden(machine.add<Sprite>({.at = {53, 95}, .name = "FLOUR"}, "PRV2_icecreamMachineDough0.png"));
    AddParticle(machine, "FlourParticle.plist", {50, 80}, {.stopped = true});
    machine.add<Sprite>({.at = {50, 106}}, "PRV2_icecreamMachineBowlFront.png");
    machine.add<Sprite>({.at = {60, 21}, .name = "PRV2_icecreamMachineOn.png"}, "PRV2_icecreamMachineOff.png");
    layer.add<Sprite>({.at = kParked + Vec2{899, 68}}, "PRV3_MilkPowder.png");
    layer.add<Sprite>({.at = kParked + Vec2{901, 35}}, "PRV3_MilkPowderDoor.png");

    // Unlike the sprites above, the water jar stands on the visible counter and is kept in a
    // member, because its spoons belong to the tubs.
    water_ = &layer.add<Sprite>({.at = {899, 38}}, "PRV3_Water.png");
    AddParticle(layer, "WaterParticle.plist", water_->position());
    layer.add<Sprite>({.at = {900, 21}}, "PRV3_WaterDoor.png");
    constexpr std::array<Vec2, 4> kWaterSpoons{{{30, 85}, {45, 85}, {65, 90}, {95, 85}}};
    for (int w = 0; w < 4; ++w) {
        Sprite& spoon = hidden(water_->add<Sprite>({.at = kWaterSpoons[w]}, "PRV3_WaterScoope_Spoon.png"));
        // The two outer spoons are mirrored and tilted, by 15 and 25 degrees, so that they lean
        // differently from the inner pair.
        if (w == 0 || w == 3) {
            spoon.setFlipped(true);
            spoon.setRotation(w == 0 ? 15.0f : 25.0f);
        }
        // Each spoon draws its own timing once, so the four do not bob in step. A draw of 0 gives
        // a wait of 0.2 s here and a move of 0.7 s below.
        const Seconds delay{0.1 * (rng().below(3) + 2)};
        const Seconds down{0.1 * ((rng().below(4)) + 7)};
        const Seconds up{0.1 * ((rng().below(4)) + 7)};
        // The wait is part of the loop and returns in each round. The moves of -3 and +3 cancel
        // out, so the spoon does not drift however long the level lasts.
        spoon.run(forever(wait(delay), moveBy(down, {0, -3}), moveBy(up, {0, 3})));
        // Spoon w is tied to tub w by index alone; stationsOf relies on this to reveal the two
        // together.
        tubs_[w].waterSpoon = &spoon;
    }
}

void Parvola_3::buildBowlPlaces() {
    Node& layer = stations();
    // The places run in rows from back to front, with the even index on the right and the odd one
    // on the left.
    constexpr std::array<Vec2, 6> kPlates{{{636, 351}, {536, 351}, {644, 266}, {529, 266}, {655, 167}, {520, 167}}};
    for (int p = 0; p < 6; ++p) {
        BowlPlace& place = places_[p];
        // The scale goes by row: 0.75 for places 0 and 1, 0.85 for 2 and 3, full size for 4 and 5.
        // The bowl inherits it from the plate.
        const float scale = p < 2 ? 0.75f : p < 4 ? 0.85f : 1.0f;
        place.plate = &hidden(layer.add<Sprite>({.at = kPlates[p], .scale = scale}, "QVX3_Used_Plate.png"));
        place.lock = &lockAt(layer, "QVX3_Used_PlateLock.png", kPlates[p], scale);
        Sprite& bowl = hidden(place.plate->add<Sprite>({.at = {67, 74}}, "QVX3_Used_BowlFront.png"));
        place.bowl = &bowl;
        // The order of these six additions is data, since bowls are compared child by child.
        // Moving or inserting one would change what a finished bowl looks like to that comparison.
        place.stick = &hidden(bowl.add<Sprite>({.at = {80, 85}}, "QVX3_Used_Stick.png"));
        // At opacity 0 the marker draws nothing even when shown. Its visibility alone records the
        // scoop, apart from the scoop sprite that the player sees.
        place.marker = &hidden(bowl.add<Sprite>({.at = {47, 56}, .scale = 1.15f, .opacity = 0}, "QVX3_Used_Snoop.png"));
        place.scoop = &hidden(bowl.add<Sprite>({.at = {47, 56}, .scale = 1.15f}, "QVX3_Used_Snoop.png"));
        place.syrup = &hidden(bowl.add<Sprite>({.at = {53, 70}}, "QVX3_Used_Syripe1.png"));
        place.topping = &hidden(bowl.add<Sprite>({.at = {48, 88}}, "QVX3_Used_Topping1.png"));
        place.back = &hidden(bowl.add<Sprite>({.at = {49, 62}}, "QVX3_Used_BowlBack.png"));
    }
}

namespace {

// Items of one kind share a row: 24 to 29, the six bowl places, all give 11. Items without a row,
// such as the bowl thumb 8 or the creams 21 to 23, give -1.
int achievementRowOf(int item) {
    if (item >= 10 && item <= 13) return 13;
    if (item >= 14 && item <= 17) return 12;
    if (item >= 18 && item <= 20) return 8;
    if (item >= 24 && item <= 29) return 11;
    if (item >= 31 && item <= 34) return 7;
    if (item >= 35 && item <= 38) return 10;
    if (item >= 39 && item <= 41) return 4;
    switch (item) {
        case 2: return 6;
        case 4:
        case 5: return 9;
        case 6: return 14;
        case 7: return 15;
        case 30: return 5;
        default: return -1;
    }
}

}  // namespace

std::vector<int> Parvola_3::unlockAchievementRows(int item) const {
    const int row = achievementRowOf(item);
    // The -1 becomes an empty list here, so callers never see it as a row number.
    return row >= 0 ? std::vector{row} : std::vector<int>{};
}

// Several groups count backwards, so that the lowest item number opens the highest index: item 10
// is tub 3 and item 13 is tub 0. Syrups, creams and slush makers count forwards. A tub comes with
// its water spoon, since both must appear at once.
std::vector<Sprite*> Parvola_3::stationsOf(int item) const {
    if (item >= 10 && item <= 13) return {tubs_[13 - item].tub, tubs_[13 - item].waterSpoon};
    if (item >= 14 && item <= 17) return {fruitPlates_[17 - item].plate};
    if (item >= 18 && item <= 20) return {syrups_[item - 18]};
    if (item >= 21 && item <= 23) return {softyCreams_[item - 21]};
    if (item >= 24 && item <= 29) return {places_[29 - item].plate};
    if (item >= 31 && item <= 34) return {candyPlates_[34 - item].plate};
    // A glass place shows its glass only once a slush stands in it.
    if (item >= 35 && item <= 38) return {};
    if (item >= 39 && item <= 41) return {coldDrinks_[41 - item].maker};
    switch (item) {
        case 0: return {cupThumb_};
        case 1: return {coneRack_};
        case 2: return {candyMachine_.machine};
        case 4:
        // Items 4 and 5 share this line and give makers 0 and 1.
        case 5: return {slushMakers_[item - 4].maker};
        case 6: return {pie_};
        case 7: return {donut_};
        case 8: return {bowlThumb_};
        case 9: return {waffleThumb_};
        case 30: return {softy_.machine};
        default: return {};
    }
}

// The index formulas must mirror those in stationsOf, or unlocking would show one station and
// remove the lock of another. A number that stands for no item, such as 3, gives null.
Sprite* Parvola_3::lockOf(int item) const {
    if (item >= 10 && item <= 13) return tubs_[13 - item].lock;
    if (item >= 14 && item <= 17) return fruitPlates_[17 - item].lock;
    if (item >= 18 && item <= 20) return syrupLocks_[item - 18];
    if (item >= 21 && item <= 23) return softyCreamLocks_[item - 21];
    if (item >= 24 && item <= 29) return places_[29 - item].lock;
    if (item >= 31 && item <= 34) return candyPlates_[34 - item].lock;
    // The glass places count forwards, item 35 being slot 0. They do have locks, although
    // stationsOf lists no sprite for them.
    if (item >= 35 && item <= 38) return glassSlots_[item - 35].lock;
    if (item >= 39 && item <= 41) return coldDrinks_[41 - item].lock;
    switch (item) {
        case 0: return cupLock_;
        case 1: return coneRackLock_;
        case 2: return candyMachine_.lock;
        case 4:
        case 5: return slushMakers_[item - 4].lock;
        case 6: return pieLock_;
        case 7: return donutLock_;
        case 8: return bowlLock_;
        case 9: return waffleLock_;
        case 30: return softy_.lock;
        default: return nullptr;
    }
}

void Parvola_3::CheckItemUnlocked() { unlockReached(kUnlockOrder); }

void Parvola_3::showUnlocked(int item) {
    for (Sprite* station : stationsOf(item)) station->show();
    // The lock is used without a test, so the item must be one that lockOf knows; kUnlockOrder
    // leaves out 3 for that reason to hold. For items 35 to 38 the loop above does nothing and
    // this is the whole effect.
    lockOf(item)->hide();
}

// Each inner list groups the items of one station. Item 14, the plate with the sticks, comes after
// the fruits 15 to 17, and the glass places are split in two because each pair serves its own
// slush maker.
void Parvola_3::setLock() {
    publishLocks({{39, 40, 41},
                  {0},
                  {1},
                  {21, 22, 23},
                  {30},
                  {6},
                  {7},
                  {2},
                  {31, 32, 33, 34},
                  {8},
                  {9},
                  {18, 19, 20},
                  {24, 25, 26, 27, 28, 29},
                  {10, 11, 12, 13},
                  {15, 16, 17, 14},
                  {4},
                  {5},
                  {35, 36},
                  {37, 38}});
}

}  // namespace parvola
