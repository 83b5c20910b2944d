/*
 * Rebuilds the soft-serve shop from tables of positions, without running its game logic. buildShop
 * adds the pictures from back to front and returns pointers to the parts that a test goes on to
 * change, putCone fills the serving stand, and closeUp moves the layer for detail shots. The
 * orders test skips buildShop and lays out cones cropped and placed as orders. The layer's scale,
 * anchor and position are shared knowledge between buildShop, the orders test and closeUp, and
 * must change together.
 */
#include <fmt/format.h>

#include <array>
#include <optional>

#include "engine/widgets/particle_system.h"
#include "engine/widgets/progress_display.h"
#include "engine/widgets/skeleton.h"
#include "support/art_board.h"
#include "support/game.h"

// The soft-serve shop laid out as its scene places it, to look at its pictures together: every station with a cone
// of each shape on the serving stand, the locks of a first level, and the orders at their bubble scale.

namespace parvola {
namespace {

// Squeezes x alone. With the layer at x 102.4, the middle of the layout stays in place: 102.4 +
// 0.8 * 512 = 512. The left edge of the picture then shows layout x -128, which is why some things
// stand at negative x.
constexpr Scale kShopScale{0.8f, 1};

// Places 0 to 2 are the lower row from left to right; places 3 to 5 are the upper row from right
// to left. putCone and the locks rely on this split at 3.
constexpr std::array<Vec2, 6> kPlaces{
    {{373, 164}, {528, 164}, {687, 164}, {651.5f, 339}, {531.5f, 339}, {410.5f, 339}}};
constexpr std::array<Vec2, 6> kPlaceLocks{{{372, 204}, {525, 205}, {688, 206}, {651, 364}, {531, 363}, {409, 363}}};
constexpr std::array<Vec2, 6> kToppingThumbs{{{864, 185}, {973, 192}, {805, 278}, {920, 288}, {870, 360}, {781, 362}}};
// The lid over each thumb, and which lid picture it shows.
constexpr std::array<Vec2, 6> kToppingLids{{{873, 189}, {979, 201}, {824, 289}, {919, 293}, {873, 368}, {786, 366}}};
// Lids 5 and 6 are swapped against their thumbs: k = 4 shows toppings_thumb_5 under
// toppings_thumb_lid6.
constexpr std::array<int, 6> kLidPictures{1, 2, 3, 4, 6, 5};
constexpr std::array<Vec2, 3> kSyrups{{{165, 436}, {251, 434}, {337, 436}}};
constexpr std::array<Vec2, 3> kSyrupLocks{{{155, 427}, {242, 425}, {329, 421}}};
constexpr std::array<Vec2, 3> kCreams{{{111, 358}, {197, 352}, {284, 348}}};
constexpr std::array<Vec2, 3> kCreamLocks{{{108, 361}, {192, 356}, {275, 350}}};
constexpr std::array<Vec2, 2> kFruitBases{{{79, 243}, {225, 238}}};
constexpr std::array<Vec2, 2> kFruits{{{77, 253}, {228, 238}}};
constexpr std::array<Vec2, 2> kMachines{{{77, 120}, {193, 117}}};
constexpr std::array<Vec2, 2> kMachineCones{{{69, 67}, {184, 64}}};
constexpr std::array<Vec2, 2> kMachineBars{{{150, 112}, {257, 106}}};
constexpr std::array<Vec2, 2> kMachineCream{{{68, 143}, {181, 149}}};
constexpr std::array<Vec2, 4> kConePlates{{{328, 51}, {465, 50}, {600, 50}, {736, 51}}};
constexpr std::array<Vec2, 4> kConeThumbs{{{331, 65}, {470, 72}, {607, 63}, {741, 62}}};

// fmt::runtime is needed because the pattern is a parameter and not a compile-time constant. A
// malformed pattern therefore shows up as an exception when the test runs, not as a build error.
std::string numbered(const char* pattern, int number) { return fmt::format(fmt::runtime(pattern), number); }

/// A cone as the serving stand or an order holds it: shape 1 to 4, and the layers on it (-1 for none).
struct Cone {
    int shape = 1;
    int cream = -1;    ///< 1 to 3
    int syrup = -1;    ///< 1 to 3
    int topping = -1;  ///< 1 to 6
    int fruit = -1;    ///< 1 or 2
};

enum class Where { Stand, Order };

// Returns the back of the cone, which is the parent of all its other layers, so moving or scaling
// it carries the whole cone. The layers are added from back to front: cream goes between the two
// halves of the cone, then syrup, topping and fruit lie over the front. Layer positions are
// relative to the back picture, with one set for the stand and another for the cropped order.
Sprite& addCone(Node& parent, const Placement& placement, const Cone& cone, Where where) {
    const bool order = where == Where::Order;
    auto& back = sprite(parent, numbered("shop1_use_icecream_cone_back_shape_{}.png", cone.shape), placement);
    if (order) back.crop({{0, 0}, {122, 75}});
    // A layer that isn't wanted is still added, as an invisible sprite with no picture, so every
    // cone has the same five children in the same order whatever its filling.
    const auto layer = [&](const char* pattern, int number, Vec2 stand, Vec2 inOrder) -> Sprite& {
        return sprite(back, number > 0 ? numbered(pattern, number) : "",
                      {.at = order ? inOrder : stand, .visible = number > 0});
    };
    // The cream picture is the shape 4 one for every cone; only its colour number varies.
    layer("shop1_use_icecream_cone_cream_shape_4_{}.png", cone.cream, {61, 216}, {61, 63});
    auto& front = sprite(back, numbered("shop1_use_icecream_cone_front_shape_{}.png", cone.shape),
                         {.at = order ? Vec2{62, 25} : Vec2{62, 120}});
    if (order) front.crop({{0, 0}, {122, 120}});
    layer("shop1_use_icecream_cone_syripe_{}.png", cone.syrup, {62, 224}, {62, 72});
    layer("shop1_use_icecream_cone_topping_{}.png", cone.topping, {65, 227}, {61, 75});
    layer("shop1_use_icecream_cone_fruit_{}.png", cone.fruit, {62, 279}, {61, 122});
    return back;
}

/// The plain cone of a soft-serve machine, as its order shows it.
Sprite& addPlainOrder(Node& parent, const Placement& placement) {
    auto& back = sprite(parent, "shop1_icecream_machine_coneback.png", placement);
    back.crop({{0, 0}, {40, 19}});
    sprite(back, "shop1_icecream_machine_conecream.png", {.at = {20, 20}});
    sprite(back, "shop1_icecream_machine_conefront.png", {.at = {20, -5}}).crop({{0, 0}, {40, 31}});
    return back;
}

// Plain pointers to nodes that the layer's tree owns, so they are good only while the layer lives.
// The cream is a child of the cone, and the lamp a child of the machine's front picture, not of
// body.
struct Machine {
    Sprite* body;
    Sprite* cone;
    ProgressDisplay* cream;
    Sprite* lamp;
    ParticleSystem* drops;
};

struct Shop {
    Layer* layer;
    std::array<Machine, 2> machines;
};

// The parts of a position add up through the nested nodes: 330 + 500 = 830 and -200 + 500 = 300
// across, 250 + 270 - 10 = 510 up.
void addCustomers(Node& layer) {
    auto& customers = layer.add<Node>({.at = {0, -10}});
    for (const float spot : {330.0f, -200.0f}) {
        auto& customer = customers.add<Node>({.at = {spot, 270}});
        customer.add<Skeleton>({.at = {500, 250}, .scale = 0.8f}, "Woman-1.json", "Woman-1.atlas").play("Idle");
    }
}

enum class Stock { All, FirstLevel };

// For Stock::FirstLevel one topping, one cream, one cone shape and one place are free, and
// everything else that can be locked gets its lock picture. Goods that aren't owned are added but
// hidden. The order of the calls matters, since pictures are added from back to front and only the
// serving stand and what follows it use z.
Shop buildShop(Game& game, Stock stock) {
    const bool all = stock == Stock::All;
    Shop shop{};
    auto& layer = game.scene().add<Layer>({.z = 10});
    shop.layer = &layer;
    sprite(layer, "shop_1_bg.png", {.at = {512, 594}});
    addCustomers(layer);
    sprite(layer, "shop_1_main_table.png", {.at = {512, 384}});
    sprite(layer, "shop_1_dustbin.png", {.at = {941, 57}, .name = "DUSTBIN"});

    sprite(layer, "shop_1_topping_panel.png", {.at = {896, 262}});
    for (int k = 0; k < 6; ++k) {
        // The one topping without a lid is the second, k = 1, while creams, cones and places start
        // with k = 0.
        const bool owned = all || k == 1;
        sprite(layer, numbered("toppings_thumb_{}.png", k + 1), {.at = kToppingThumbs[k], .visible = owned});
        if (!owned) sprite(layer, numbered("toppings_thumb_lid{}.png", kLidPictures[k]), {.at = kToppingLids[k]});
    }
    sprite(layer, "topping_panel_front.png", {.at = {896, 262}});

    for (int k = 0; k < 3; ++k) {
        sprite(layer, numbered("shop_1_cream_bowl{}.png", k + 1), {.at = kSyrups[k], .visible = all});
        // No exception for a first one here: a first level has all three syrups locked.
        if (!all) sprite(layer, "cream_bowl_lock.png", {.at = kSyrupLocks[k], .scale = 0.9f});
    }
    sprite(layer, "shop_1_icecream_panel.png", {.at = {186, 337}});
    for (int k = 0; k < 3; ++k) {
        const bool owned = all || k == 0;
        sprite(layer, numbered("ice_cream_thumb_{}.png", k + 1), {.at = kCreams[k], .visible = owned});
        if (!owned) sprite(layer, numbered("ice_cream_thumb_lock{}.png", k + 1), {.at = kCreamLocks[k]});
    }
    sprite(layer, "icecream_panel_front.png", {.at = {192, 348}});
    for (int k = 0; k < 2; ++k) {
        sprite(layer, "shop1_common_plate.png", {.at = kFruitBases[k], .visible = all});
        sprite(layer, numbered("fruit_in_plate_{}.png", k + 1), {.at = kFruits[k], .visible = all});
        if (!all) sprite(layer, "cone_plate_lock.png", {.at = kFruitBases[k]});
    }

    for (int m = 0; m < 2; ++m) {
        Machine& machine = shop.machines[m];
        machine.body = &sprite(layer, "shop1_ice_cream_machine.png", {.at = kMachines[m], .visible = all});
        machine.cone = &sprite(layer, "shop1_icecream_machine_coneback.png", {.at = kMachineCones[m], .visible = all});
        machine.cream = &machine.cone->add<ProgressDisplay>({.at = {20, 68}}, "shop1_icecream_machine_conecream.png",
                                                            ProgressDisplay::Fill::Upwards);
        machine.cream->setPercentage(0);
        sprite(*machine.cone, "shop1_icecream_machine_conefront.png", {.at = {20, 30}});
    }
    // A second loop, so that both machines' bodies and cones are in the layer before any drops or
    // front pictures are added over them.
    for (int m = 0; m < 2; ++m) {
        Machine& machine = shop.machines[m];
        machine.drops =
            &layer.add<ParticleSystem>({.at = kMachineCream[m], .scale = Scale{1, 1.3f}}, "cupcake_particle.plist");
        // Drops start out stopped; a test that wants a machine at work calls restart() on them.
        machine.drops->stop();
        auto& front = sprite(layer, "shop1_ice_cream_machine_front.png", {.at = kMachines[m], .visible = all});
        machine.lamp = &sprite(front, "shop_1_icecream_machine_off.png", {.at = {30, 31}});
    }

    sprite(layer, "shop1_icecream_use_panel.png", {.at = {528, 257}});
    // The two rows are empty nodes that putCone later finds by name, so the names must match
    // there. Their z values weave the cones into the stand: upper row 3, first front panel 5,
    // lower row 6, last front panel 7. Upper cones are thus covered by both panels and lower cones
    // by the last one only.
    layer.add<Node>({.z = 6, .name = "lower row"});
    sprite(layer, "shop1_icecream_use_panel_front1.png", {.at = {528, 254}, .z = 5});
    layer.add<Node>({.z = 3, .name = "upper row"});
    for (int k = 0; k < 6; ++k) {
        // Locks on places 3 to 5 are drawn at 0.9, the scale putCone uses for cones in the upper
        // row.
        if (!all && k != 0)
            sprite(layer, "use_icecream_cone_lock.png", {.at = kPlaceLocks[k], .z = 6, .scale = k >= 3 ? 0.9f : 1});
    }
    sprite(layer, "shop1_icecream_use_panel_front.png", {.at = {528, 255}, .z = 7});
    sprite(layer, "shop1_icecream_thumb_panel.png", {.at = {528, 52}, .z = 8});
    for (int k = 0; k < 4; ++k) {
        const bool owned = all || k == 0;
        sprite(layer, "shop1_common_plate.png", {.at = kConePlates[k], .z = 9, .visible = owned});
        sprite(layer, numbered("cone_thumb_{}.png", k + 1), {.at = kConeThumbs[k], .z = 9, .visible = owned});
        if (!owned) sprite(layer, "cone_plate_lock.png", {.at = kConePlates[k], .z = 9});
    }
    sprite(layer, "FS_Pause.png", {.at = {50 - 130, 728}, .z = 100});
    layer.setScale(kShopScale);
    layer.setAnchor({0, 0.5f});
    layer.setPosition({102.4f, 0});
    return shop;
}

/// A cone on place k of the serving stand.
void putCone(Shop& shop, int place, const Cone& cone) {
    // The row must be chosen by the same test as the scale below. A cone put in the wrong row
    // would be drawn on the wrong side of the front panel.
    Node& row = *shop.layer->childNamed(place < 3 ? "lower row" : "upper row");
    addCone(row, {.at = kPlaces[place], .scale = place < 3 ? 1.0f : 0.9f}, cone, Where::Stand);
}

/// Looks closer at a point of the shop, for its details.
void closeUp(Layer& layer, Vec2 centre, float zoom) {
    // The point that scaling leaves fixed, from the anchor {0, 0.5} on a height of 768. It holds
    // only for layers given that anchor, as buildShop and the orders test do.
    const Vec2 pivot{0, 384};
    const Scale scale{kShopScale.x * zoom, kShopScale.y * zoom};
    layer.setScale(scale);
    // Brings the chosen point to the middle of the picture. For centre {200, 300} and zoom 2 the
    // scale is {1.6, 2} and the position {512 - 320, 0 + 168} = {192, 168}; the point then lands
    // at 192 + 320 = 512 and 168 + 384 - 168 = 384.
    layer.setPosition(Vec2{512, 384} - pivot - Vec2{(centre.x - pivot.x) * scale.x, (centre.y - pivot.y) * scale.y});
}

}  // namespace

TEST(Shots, shop1) {
    Game game{{.draws = true}};
    Shop shop = buildShop(game, Stock::All);
    // Between them the six cones use every shape, cream, syrup and fruit, but only toppings 2, 4
    // and 6.
    putCone(shop, 0, {.shape = 1, .cream = 1, .topping = 2});
    putCone(shop, 1, {.shape = 2, .cream = 2, .syrup = 2});
    putCone(shop, 2, {.shape = 3, .cream = 3, .fruit = 1});
    putCone(shop, 3, {.shape = 4, .cream = 1, .syrup = 1, .fruit = 2});
    putCone(shop, 4, {.shape = 1, .cream = 2, .topping = 6});
    putCone(shop, 5, {.shape = 2, .cream = 3, .syrup = 3, .topping = 4});
    // The machines show two states side by side: the first has a full cone with its lamp off, the
    // second is at 55 percent with lamp, drops and timer on.
    shop.machines[0].cream->setPercentage(100);
    Machine& making = shop.machines[1];
    making.cream->setPercentage(55);
    making.lamp->setPicture("shop_1_icecream_machine_on.png");
    making.drops->restart();
    auto& bar = sprite(*shop.layer, "CommonPanel_ItemProgressBarback_Green.png",
                       {.at = kMachineBars[1], .z = 9, .anchor = {1, 0}});
    bar.add<ProgressDisplay>({.at = {32, 31}}, "CommonPanel_ItemProgressBar.png", ProgressDisplay::Fill::Clockwise)
        .setPercentage(60);
    game.advance(1s);
    game.screenshot("shop1");
    // closeUp sets scale and position outright, so calls don't add up and can come in any order.
    // The clock isn't advanced between these shots.
    closeUp(*shop.layer, {200, 300}, 2);
    game.screenshot("shop1_close_left");
    closeUp(*shop.layer, {530, 280}, 2);
    game.screenshot("shop1_close_middle");
    closeUp(*shop.layer, {890, 270}, 2);
    game.screenshot("shop1_close_right");
}

TEST(Shots, shop1_first_level) {
    Game game{{.draws = true}};
    Shop shop = buildShop(game, Stock::FirstLevel);
    putCone(shop, 0, {.shape = 1, .cream = 1});
    game.advance(1s);
    game.screenshot("shop1_first_level");
}

TEST(Shots, shop1_orders) {
    Game game{{.draws = true}};
    auto& layer = game.scene().add<Layer>({.z = 10});
    sprite(layer, "shop_1_bg.png", {.at = {512, 594}});
    sprite(layer, "shop_1_main_table.png", {.at = {512, 384}});
    Node& bubbles = layer.add<Node>();

    // Each order as its bubble shows it, over its black rim, and beside it the rim alone.
    const auto order = [&bubbles](const auto& build, Vec2 at) {
        const auto scratch = std::make_shared<Node>();
        // The order is built under a scratch parent first, so that its silhouette can be added to
        // bubbles before it. Adopting it afterwards puts the product over its own rim.
        Sprite& rimmed = build(*scratch, at);
        addSilhouette(bubbles, rimmed, at, 1.075f);
        bubbles.adopt(rimmed.shared_from_this());
        const Vec2 below = at + Vec2{0, -130};
        // This second copy is never adopted. It goes away with scratch when the lambda returns,
        // and only its silhouette stays.
        addSilhouette(bubbles, build(*scratch, below), below, 1.075f);
    };
    const auto cone = [](const Cone& filling) {
        // Captures the filling by value, because the returned builder is used after this lambda
        // has ended, and order calls it twice.
        return [filling](Node& parent, Vec2 at) -> Sprite& {
            return addCone(parent, {.at = at, .scale = 0.55f}, filling, Where::Order);
        };
    };
    order([](Node& parent, Vec2 at) -> Sprite& { return addPlainOrder(parent, {.at = at, .scale = 1.4f}); },
          {-60, 600});
    const std::array<Cone, 12> cones{{{.shape = 1, .cream = 1},
                                      {.shape = 2, .cream = 2},
                                      {.shape = 3, .cream = 3},
                                      {.shape = 4, .cream = 1, .fruit = 1},
                                      {.shape = 1, .cream = 3, .syrup = 1},
                                      {.shape = 2, .cream = 1, .syrup = 2, .fruit = 2},
                                      {.shape = 3, .cream = 2, .syrup = 3},
                                      {.shape = 4, .cream = 2, .topping = 1},
                                      {.shape = 1, .cream = 2, .topping = 2, .fruit = 1},
                                      {.shape = 2, .cream = 3, .topping = 3},
                                      {.shape = 3, .cream = 1, .topping = 4, .fruit = 2},
                                      {.shape = 4, .cream = 1, .topping = 6}}};
    for (std::size_t k = 0; k < cones.size(); ++k) {
        const auto column = static_cast<float>(k % 6);
        const std::size_t line = k / 6;
        order(cone(cones[k]), {60 + 170 * column, 600 - 290 * static_cast<float>(line)});
    }
    // Adds topping 5, the one that the twelve cones above leave out, in the free spot under the
    // plain order.
    order(cone({.shape = 1, .cream = 3, .topping = 5}), {-60, 310});
    // The same transform as at the end of buildShop; closeUp below counts on this anchor.
    layer.setScale(kShopScale);
    layer.setAnchor({0, 0.5f});
    layer.setPosition({102.4f, 0});
    game.advance(100ms);
    game.screenshot("shop1_orders");
    closeUp(layer, {200, 500}, 2);
    game.screenshot("shop1_orders_close");
}

}  // namespace parvola
