/*
 * Composes two scenes by hand from pictures and fixed coordinates, without running a shop, and
 * saves three screenshots of them. Each test creates a game with drawing on, calls one builder,
 * lets some game time pass and takes its picture. Both builders start from buildScene and place
 * their pieces on the layer it returns. The stall is built for one of two stocks, which decides
 * between an item and its lock; the order sheet reuses the same bowl, cone and drink helpers, so a
 * change to one of them shows in both scenes.
 */
#include <fmt/format.h>

#include <array>
#include <memory>
#include <string>

#include "engine/widgets/particle_system.h"
#include "engine/widgets/progress_display.h"
#include "engine/widgets/skeleton.h"
#include "support/art_board.h"
#include "support/game.h"

// The sweet stall laid out as its scene places it, to look at its pictures together: every station with products
// made, the locks of a first level, and the orders at their bubble scale beside their black rims.

namespace parvola {
namespace {

// The pattern is a run-time value, so fmt checks it only when called and throws on a bad one.
// "PRV3_Drink{}.png" with 2 gives "PRV3_Drink2.png".
std::string numbered(const char* pattern, int number) { return fmt::format(fmt::runtime(pattern), number); }

/// A copy of a sprite, tinted black, centred behind it.
void addOutline(Sprite& of, float factor) {
    // The copy is a child of the sprite, so it follows the sprite's position and scale, and the
    // factor is relative to the sprite's own size: at 1.06 a picture 100 wide gets a rim of 3 on
    // either side.
    of.add<Sprite>({.at = of.center(), .z = -1, .scale = factor}, of.picture()).setColor(kBlack);
}

// All shows every station with products made; FirstLevel shows only what is owned at the start and
// puts locks on the rest.
enum class Stock { All, FirstLevel };

// Answers whether an item is on show: always with the full stock, otherwise only if the caller
// passes true for an item owned on the first level. A call without an argument is therefore false
// for the first-level stock.
struct Shown {
    bool all;
    bool operator()(bool firstLevel = false) const { return all || firstLevel; }
};

/// The scene squeezed to 0.8 across, with its stations on a layer shifted left, as the shop builds it.
Node& buildScene(Game& game) {
    auto& scene = game.scene().add<Layer>({.z = 10});
    // Only the width shrinks here. The scales of nested nodes multiply, so a customer ends at 0.8
    // * 0.8 = 0.64 in height and 0.64 * 0.8 = 0.512 across.
    scene.setScale(Scale{0.8f, 1});
    scene.setAnchor({0.5f, 0.5f});
    sprite(scene, "PRV3_bg.png", {.at = {-130, 360}, .anchor = {0, 0}});
    auto& customers = scene.add<Node>({.at = {-90, 0}, .scale = 0.8f});
    for (const float spot : {420.0f, 980.0f}) {
        customers.add<Skeleton>({.at = {spot, 560}, .scale = 0.8f}, "Woman-1.json", "Woman-1.atlas").play("Idle");
    }
    // The shift of -130 equals the x of the background, so station coordinates count from the
    // background's left edge.
    return scene.add<Node>({.at = {-130, 0}, .anchor = {0, 0}});
}

// Adds the lock only where the item itself is hidden. The owned flag must be the one used for the
// item's own visibility, or the picture would show both of them or neither.
void addLock(Node& layer, const std::string& picture, const Placement& placement, const Shown& shown, bool owned) {
    if (!shown(owned)) sprite(layer, picture, placement);
}

// A container of 9 selects the cup pictures and any other value the bowl ones. Scoop, syrup and
// topping are picture numbers; 0 means none for syrup and topping, but scoop has no such case and
// goes into the picture name as it is.
struct Bowl {
    int container = 8;
    int scoop = 4;
    int syrup = 0;
    int topping = 0;
    bool stick = false;
};

/// A bowl with the children its order gives it.
Sprite& addBowl(Node& parent, const Placement& placement, const Bowl& bowl) {
    const bool cup = bowl.container == 9;
    auto& front = sprite(parent, cup ? "QVX3_Used_Bowl2Front.png" : "QVX3_Used_BowlFront.png", placement);
    sprite(front, "QVX3_Used_Stick.png", {.at = {80, 85}, .visible = bowl.stick});
    sprite(front, "");
    sprite(front, numbered("QVX3_Used_Snoop_{}.png", bowl.scoop), {.at = {47, 56}, .scale = 1.15f});
    // With no syrup the name falls back to picture 1, which stays hidden, so a picture numbered 0
    // is not asked for. Toppings work the same way: {8, 4, 0, 3} gets a hidden syrup 1 and a
    // visible topping 3.
    sprite(front, numbered("QVX3_Used_Syripe{}.png", bowl.syrup > 0 ? bowl.syrup : 1),
           {.at = {53, 70}, .visible = bowl.syrup > 0});
    sprite(front, numbered("QVX3_Used_Topping{}.png", bowl.topping > 0 ? bowl.topping : 1),
           {.at = {48, 88}, .visible = bowl.topping > 0});
    sprite(front, cup ? "QVX3_Used_Bowl2Back.png" : "QVX3_Used_BowlBack.png", {.at = {49, 62}});
    return front;
}

Sprite& addCone(Node& parent, const Placement& placement, int cream) {
    auto& back = sprite(parent, "PRV3_softy_cone_back.png", placement);
    sprite(back, "");
    sprite(back, numbered("PRV3_softy_cone_cream{}.png", cream), {.at = {16, 53}});
    sprite(back, "PRV3_softy_cone_front.png", {.at = {15, 38}});
    return back;
}

Sprite& addColdDrink(Node& parent, const Placement& placement) {
    auto& glass = sprite(parent, "PRV3_slushGlassBack.png", placement);
    sprite(glass, "");
    sprite(glass, "PRV3_slush.png", {.at = {18, 32}});
    sprite(glass, "PRV3_slushGlassFront.png", {.at = {22, 24}});
    return glass;
}

// Most stations follow one pattern: the item is added with its visibility taken from shown, then
// addLock gets the same flag. Pieces added without a visibility, such as desks and the cream
// plate, appear with either stock. Both shown and made come from the stock; made governs the
// products lying on the stations.
void buildShop(Game& game, Stock stock) {
    const Shown shown{stock == Stock::All};
    const bool made = stock == Stock::All;
    Node& layer = buildScene(game);
    sprite(layer, "PRV3_desk1.png", {.anchor = {0, 0}});

    auto& rack = sprite(layer, "PRV3_Softy_Stand.png", {.at = {278, 91}, .visible = shown()});
    sprite(rack, "PRV3_Softy_Thumb.png", {.at = {39, 71}});
    sprite(rack, "PRV3_Softy_Thumb.png", {.at = {78, 64}});
    sprite(rack, "PRV3_Softy_StandFront.png", {.at = {61, 51}});
    addLock(layer, "PRV3_Softy_Lock.png", {.at = Vec2{278, 91} + Vec2{10, -20}}, shown, false);

    sprite(layer, "PRV3_Softy_Cream_Plate.png", {.at = {260, 209}});
    constexpr std::array<Vec2, 3> kCreams{{{198, 209}, {254, 201}, {311, 197}}};
    // Offsets from the matching entry of kCreams, so the first lock lands at {204, 215}.
    constexpr std::array<Vec2, 3> kCreamLocks{{{6, 6}, {3, 9}, {2, 8}}};
    for (int k = 0; k < 3; ++k)
        sprite(layer, numbered("softy_cream_thumb{}.png", k + 1), {.at = kCreams[k], .visible = shown()});
    sprite(layer, "PRV3_Softy_Cream_Plate_Front.png", {.at = {260, 209}});
    for (int k = 0; k < 3; ++k) {
        addLock(layer, numbered("softy_cream_thumbLock{}.png", k + 1), {.at = kCreams[k] + kCreamLocks[k]}, shown,
                false);
    }
    sprite(layer, "PRV3_desk2.png", {.anchor = {0, 0}});
    sprite(layer, "PRV3_TableCloth.png", {.at = {958, 259}});

    // The cold drink makers come from the juice bar's sheet; here their locks stand alone.
    constexpr std::array<Vec2, 3> kMakers{{{155, 418}, {105, 350}, {55, 273}}};
    for (int k = 0; k < 3; ++k) {
        // The scale grows as the places come lower in the picture: 0.6, 0.65, 0.7. The drinks
        // below multiply it by 1.25 * 1.4, which gives 1.05, 1.1375 and 1.225.
        const float scale = 0.6f + 0.05f * static_cast<float>(k);
        addLock(layer, "PRV3_slushMachineLock.png", {.at = kMakers[k] + Vec2{20, -10}, .scale = scale}, shown, false);
        if (shown()) addColdDrink(layer, {.at = kMakers[k] + Vec2{0, 20}, .scale = 1.25f * scale * 1.4f});
    }
    auto& cups = sprite(layer, "PRV3_Slush_CupThumb.png", {.at = {190, 87}, .visible = shown()});
    addOutline(cups, 1.06f);
    addLock(layer, "PRV3_Slush_CupLock.png", {.at = Vec2{190, 87} + Vec2{10, -5}}, shown, false);
    sprite(layer, "PRV3_Thumb_Cake.png", {.at = {290, 453}, .visible = shown()});
    addLock(layer, "PRV3_Thumb_CakeLock.png", {.at = Vec2{290, 453} + Vec2{0, -13}}, shown, false);
    sprite(layer, "PRV3_Thumb_Donut.png", {.at = {390, 447}, .visible = shown()});
    addLock(layer, "PRV3_Thumb_DonutLock.png", {.at = Vec2{390, 447} + Vec2{0, -10}}, shown, false);

    auto& machine = sprite(layer, "PRV3_Softy_Machine.png", {.at = {302, 326}, .visible = shown()});
    if (made) addCone(machine, {.at = {58, 58}}, 2);
    addLock(layer, "PRV3_Softy_MachineLock.png", {.at = Vec2{302, 326} + Vec2{-5, -45}}, shown, false);

    constexpr std::array<Vec2, 4> kCandyPlates{{{447, 365}, {428, 299}, {408, 226}, {388, 149}}};
    for (int k = 0; k < 4; ++k) {
        const float scale = std::array{1.0f, 1.05f, 1.15f, 1.25f}[k];
        auto& plate =
            sprite(layer, "Sugar_Candy_Desk.png", {.at = kCandyPlates[k], .scale = scale, .visible = shown()});
        // The candy is a child of the plate, so dividing by the plate's scale cancels it out. For
        // k = 2 the candy gets 0.9 / 1.15, about 0.78, and appears at 0.9 on the layer. Plate 1 is
        // left empty on purpose of the visibility test, so a bare plate is seen as well.
        auto& candy = sprite(
            plate, "PRV3_CottonCandy_Use.png",
            {.at = {55, 51}, .scale = (0.8f + 0.05f * static_cast<float>(k)) / scale, .visible = made && k != 1});
        addOutline(candy, 1.05f);
        addLock(layer, "Sugar_Candy_Lock.png", {.at = kCandyPlates[k], .scale = scale}, shown, false);
    }
    auto& candyMachine = sprite(layer, "PRV3_Sugar_candy_machine.png", {.at = {394, 41}, .visible = shown()});
    sprite(candyMachine, "PRV3_Sugar_candy_machine_innerPart1.png", {.at = {35, 52}});
    sprite(candyMachine, made ? "PRV3_Sugar_candy_2.png" : "", {.at = {38, 53}});
    sprite(candyMachine, "PRV3_Sugar_candy_machine_UpperPart.png", {.at = {36, 56}});
    addLock(layer, "PRV3_Sugar_candy_machineLock.png", {.at = Vec2{394, 41} + Vec2{10, 0}}, shown, false);

    constexpr std::array<Vec2, 4> kSlots{{{900, 412}, {929, 351}, {962, 297}, {993, 237}}};
    for (int i = 0; i < 4; ++i) {
        // Integer division pairs the slots: 0 and 1 take glass 1, 2 and 3 take glass 2. Slot 2
        // stays empty even with products made.
        auto& glass =
            sprite(layer, numbered("PRV3_DrinkGlass{}.png", i / 2 + 1), {.at = kSlots[i], .visible = made && i != 2});
        sprite(glass, "PRV3_DrinkGlassShadow.png", {.at = {27, 0}, .z = -1, .name = "SHADOW"});
        addOutline(glass, 1.06f);
        addLock(layer, "PRV3_DrinkGlassLock.png", {.at = kSlots[i] + Vec2{0, -45}}, shown, false);
    }
    constexpr std::array<Vec2, 2> kSlushMakers{{{1009, 399}, {1071, 301}}};
    for (int m = 0; m < 2; ++m) {
        auto& maker = sprite(layer, "QVX3_DrinkMachine_Below.png", {.at = kSlushMakers[m], .visible = shown()});
        sprite(maker, "QVX3_DrinkMachine_Shadow.png", {.at = {67, -6}, .z = -1});
        auto& jug = sprite(maker, "PRV3_DrinkMachineGlassBack.png", {.at = {41, 66}});
        // With products made the first jug is filled to 60 percent and the second to 100; on the
        // first level both are at 0.
        jug.add<ProgressDisplay>({.at = {18, -7}, .scale = 0.65f}, numbered("PRV3_Drink{}.png", m + 1),
                                 ProgressDisplay::Fill::Upwards)
            .setPercentage(made ? 60.0f + 40.0f * static_cast<float>(m) : 0);
        sprite(jug, "PRV3_DrinkMachineGlassFront.png", {.at = {17, -11}});
        sprite(maker, numbered("QVX3_DrinkMachine_Upper{}.png", m + 1), {.at = {55, 98}});
        addLock(layer, "QVX3_DrinkMachine_Lock.png", {.at = kSlushMakers[m]}, shown, false);
    }

    sprite(layer, "PRV3_Snoop_Plate.png", {.at = {742, 252}});
    constexpr std::array<Vec2, 4> kTubs{{{716, 367}, {731, 312}, {750, 247}, {765, 169}}};
    constexpr std::array<Vec2, 4> kTubLocks{{{-1, 1}, {0, 3}, {-1, 3}, {8, 1}}};
    for (int l = 0; l < 4; ++l) {
        // The last tub is owned from the start, so it shows with either stock and its lock is
        // never added.
        sprite(layer, numbered("PRV3_snoop_Plate_Cream{}.png", l + 1), {.at = kTubs[l], .visible = shown(l == 3)});
        addLock(layer, numbered("PRV3_ScoopeCreamLock{}.png", l + 1), {.at = kTubs[l] + kTubLocks[l]}, shown, l == 3);
    }
    sprite(layer, "PRV3_Snoop_Plate_Up.png", {.at = {742, 252}});

    constexpr std::array<Vec2, 4> kFruitPlates{{{897, 195}, {870, 257}, {818, 369}, {843, 315}}};
    for (int t = 0; t < 4; ++t) {
        // Plates are listed by the number of their fruit picture, not by height, so the scales
        // look unsorted. They do follow the height: the plate at y 369 is the smallest with 0.75,
        // the one at y 195 the largest with 1.
        const float scale = std::array{1.0f, 0.95f, 0.75f, 0.85f}[t];
        const bool owned = t == 2;
        auto& plate = sprite(layer, "PRV3_Snoop_Fruit_Plate.png",
                             {.at = kFruitPlates[t], .scale = scale, .visible = shown(owned)});
        sprite(plate, numbered("PRV3_Snoop_FruitOnPlate{}.png", t + 1), {.at = {61, 43}});
        addLock(layer, "PRV3_ScoopeToppingLock.png", {.at = kFruitPlates[t], .scale = scale}, shown, owned);
    }
    auto& bowls = sprite(layer, "PRV3_bowl_thumb.png", {.at = {499, 43}});
    addOutline(bowls, 1.06f);
    auto& cupsOfWaffle = sprite(layer, "PRV3_bowl2_thumb.png", {.at = {753, 40}, .visible = shown()});
    addOutline(cupsOfWaffle, 1.06f);
    addLock(layer, "PRV3_bowl_lock.png", {.at = {753, 40}}, shown, false);
    for (int s = 0; s < 3; ++s) {
        const Vec2 at{575 + 50.0f * static_cast<float>(s), 44};
        sprite(layer, numbered("PRV3_Sause_Bottle{}.png", s + 1), {.at = at, .visible = shown()});
        addLock(layer, "PRV3_Sause_Lock.png", {.at = at}, shown, false);
    }
    auto& water = sprite(layer, "PRV3_Water.png", {.at = {899, 38}});
    constexpr std::array<Vec2, 4> kSpoons{{{30, 85}, {45, 85}, {65, 90}, {95, 85}}};
    for (int w = 0; w < 4; ++w) {
        // The two outer spoons are mirrored and tilted, by 15 and 25; the two inner ones stay
        // upright. Only the last is owned on the first level.
        auto& spoon = sprite(water, "PRV3_WaterScoope_Spoon.png",
                             {.at = kSpoons[w],
                              .rotation = w == 0   ? 15.0f
                                          : w == 3 ? 25.0f
                                                   : 0,
                              .visible = shown(w == 3)});
        spoon.setFlipped(w == 0 || w == 3);
    }
    layer.add<ParticleSystem>({.at = {899, 38}}, "WaterParticle.plist");
    sprite(layer, "PRV3_WaterDoor.png", {.at = {900, 21}});

    constexpr std::array<Vec2, 6> kPlates{{{636, 351}, {536, 351}, {644, 266}, {529, 266}, {655, 167}, {520, 167}}};
    // The values are container, scoop, syrup, topping and stick, with a stick left out meaning
    // none: {9, 3, 1, 0} is a cup with scoop 3, syrup 1 and no topping.
    constexpr std::array<Bowl, 6> kMade{
        {{8, 4, 0, 3}, {9, 3, 1, 0}, {8, 2, 2, 2, true}, {9, 1, 3, 1}, {8, 4, 0, 0}, {9, 2, 1, 3, true}}};
    for (int p = 0; p < 6; ++p) {
        // Plates stand in rows of two, and each lower row is larger. A bowl takes on the scale of
        // its plate as its child.
        const float scale = p < 2 ? 0.75f : p < 4 ? 0.85f : 1.0f;
        const bool owned = p == 5;
        auto& plate = sprite(layer, "QVX3_Used_Plate.png", {.at = kPlates[p], .scale = scale, .visible = shown(owned)});
        if (made) addBowl(plate, {.at = {67, 74}}, kMade[p]);
        addLock(layer, "QVX3_Used_PlateLock.png", {.at = kPlates[p], .scale = scale}, shown, owned);
    }
    constexpr std::array<Vec2, 4> kScoopSpoons{{{755, 390}, {785, 340}, {815, 280}, {845, 205}}};
    if (made) {
        // A single spoon is shown, at the second of the four places: scale 0.4 + 0.1 = 0.5,
        // holding scoop 2.
        const int q = 1;
        auto& spoon = sprite(layer, "PRV3_Scoope_Spoon.png",
                             {.at = kScoopSpoons[q], .anchor = {1, 0.825f}, .scale = 0.4f + 0.1f * q});
        sprite(spoon, numbered("QVX3_Used_Snoop_{}.png", q + 1), {.at = {26, 9}, .scale = 0.7f, .rotation = -10});
    }
    sprite(layer, "FS_Pause.png", {.at = {50, 768 - 40}, .z = 50});
}

/// The orders of the stall, each over its black rim and, beside it, the rim alone.
void buildOrders(Game& game) {
    Node& layer = buildScene(game);
    sprite(layer, "PRV3_desk1.png", {.anchor = {0, 0}});
    Node& bubbles = layer.add<Node>();
    int column = 0;
    // Runs the builder twice, once for the product and once for the black copy below it, so a
    // builder must give the same result for the same place. It has to add the sprite to the node
    // it is given and return that sprite.
    const auto order = [&](auto build) {
        // Twelve orders fit in a row. Order 11 stands at x 1175, and order 12 starts the second
        // row at x 130, y 330.
        const Vec2 at{130 + 95.0f * static_cast<float>(column % 12), column < 12 ? 560.0f : 330.0f};
        ++column;
        // The product is built on a scratch node because the rim needs its picture, scale and
        // children, yet must join the bubbles before it. Adding the product to the bubbles
        // directly would reverse that order.
        const auto scratch = std::make_shared<Node>();
        Sprite& product = build(*scratch, at);
        // Only the x scale is read, so a product must be scaled evenly. A bowl at 0.8 gets a rim
        // at 0.86, and the copied children grow with it since they keep their own scales.
        auto& rim = bubbles.add<Sprite>({.at = at, .scale = product.scales().x * 1.075f}, product.picture());
        rim.setColor(kBlack);
        for (const auto& node : product.children()) {
            // Direct children that are sprites are copied, with their visibility, so a hidden
            // stick leaves no black shape. Anything nested deeper would be missing from the rim.
            if (const auto* child = dynamic_cast<const Sprite*>(node.get())) {
                rim.add<Sprite>({.at = child->position(), .scale = child->scales(), .visible = child->isVisible()},
                                child->picture())
                    .setColor(kBlack);
            }
        }
        bubbles.adopt(product.shared_from_this());
        const Vec2 below = at + Vec2{0, -120};
        // This copy keeps the product's own scale, without the 1.075, and is blackened piece by
        // piece.
        Sprite& alone = build(*scratch, below);
        alone.setColor(kBlack);
        for (const auto& node : alone.children()) {
            if (auto* child = dynamic_cast<Sprite*>(node.get())) child->setColor(kBlack);
        }
        bubbles.adopt(alone.shared_from_this());
    };
    for (const Bowl& bowl : {Bowl{8, 4, 0, 0}, Bowl{8, 3, 1, 3}, Bowl{9, 2, 2, 2, true}, Bowl{9, 1, 3, 1},
                             Bowl{8, 1, 0, 2}, Bowl{9, 4, 1, 0, true}}) {
        // The return type is spelled out because a lambda would otherwise deduce a Sprite by
        // value, which cannot bind to the reference that order expects.
        order([bowl](Node& parent, Vec2 at) -> Sprite& { return addBowl(parent, {.at = at, .scale = 0.8f}, bowl); });
    }
    for (int cream = 1; cream <= 3; ++cream) {
        order([cream](Node& parent, Vec2 at) -> Sprite& { return addCone(parent, {.at = at, .scale = 1.1f}, cream); });
    }
    order([](Node& parent, Vec2 at) -> Sprite& { return addColdDrink(parent, {.at = at, .scale = 1.1f}); });
    for (const auto& [picture, scale] :
         std::array<std::pair<const char*, float>, 5>{{{"PRV3_CottonCandy_Use.png", 0.8f},
                                                       {"PRV3_DrinkGlass1.png", 0.9f},
                                                       {"PRV3_DrinkGlass2.png", 0.9f},
                                                       {"PRV3_Thumb_Cake.png", 0.85f},
                                                       {"PRV3_Thumb_Donut.png", 0.85f}}}) {
        order([picture, scale](Node& parent, Vec2 at) -> Sprite& {
            return sprite(parent, picture, {.at = at, .scale = scale});
        });
    }
}

}  // namespace

TEST(Shots, shop3) {
    Game game{{.draws = true}};
    buildShop(game, Stock::All);
    // The idle animations and the water particles get a second to run before the picture is taken.
    game.advance(1s);
    game.screenshot("shop3");
}

TEST(Shots, shop3_first_level) {
    Game game{{.draws = true}};
    // Coordinates are the same as with the full stock, so the two pictures can be laid over each
    // other to check how locks sit on their items.
    buildShop(game, Stock::FirstLevel);
    game.advance(1s);
    game.screenshot("shop3_first_level");
}

TEST(Shots, shop3_orders) {
    Game game{{.draws = true}};
    buildOrders(game);
    game.advance(100ms);
    game.screenshot("shop3_orders");
}

}  // namespace parvola
