/*
 * Builds the order tables of four shops as constant data. Each shop function first lists which
 * unlocked item offers which product kind, then describes each product as a picture with a
 * sequence of children. Rules between children name each other by position in that sequence, so
 * empty children keep places. Item and kind numbers have meaning only within one shop.
 * `orderBookOf` builds all the books on its first call and hands out pointers into them; `product`
 * then finds a kind within one book.
 */
#include <fmt/core.h>

#include <array>
#include <string>

#include "play/order_book.h"

namespace parvola {
namespace {

using enum Choice;

// Takes up a position among a product's children and stands for no item. Removing one shifts the
// children after it, and with them what `source`, `position` and `onlyAfterEmpty` refer to.
const Ingredient kEmpty{};

/// The pictures of items whose names number them: the item minus `offset`.
std::vector<ItemPicture> numbered(const char* format, std::initializer_list<int> items, int offset) {
    std::vector<ItemPicture> pictures;
    // The offset may be negative: with -1, items 0, 1 and 2 give the numbers 1, 2 and 3. The
    // format arrives as a run-time value, hence `fmt::runtime`; fmt checks it only when this runs
    // and throws if it is malformed, so each format needs a placeholder that suits one int.
    for (const int item : items) pictures.emplace_back(item, fmt::format(fmt::runtime(format), item - offset));
    return pictures;
}

// `choice` stays at its default, `Fixed`, so no unlock or coin flip is involved. Tag -1 marks a
// part that stands for no item, such as the front of a glass.
Ingredient fixed(std::string picture, Vec2 at, int tag = -1) { return {.at = at, .fixed = {tag, std::move(picture)}}; }

// Also only keeps a position, but one step behind the default z of 0.
Ingredient emptyBehind() { return {.z = -1}; }

// Shop 1: shaped cones from plates of creams, syrups, toppings and fruits, and cones of the cream machines.

OrderBook shop1() {
    OrderBook book{.forcedKinds = {{.level = 12, .kind = 14}}};
    // Row order matters: on levels other than 12 the last candidate becomes the first walkthrough
    // product. Items 15 to 18 offer the kind of their own number, while 25 and 26 both offer kind
    // 14. Each kind bars only itself, so an order never has the same kind in both slots.
    for (const auto& [item, kind] : {std::pair{15, 15}, {16, 16}, {25, 14}, {17, 17}, {26, 14}, {17, 17}, {18, 18}})
        book.candidates.push_back({.item = item, .offer = {.kind = kind, .unless = {kind}}});

    Ingredient machineCream = fixed("shop1_icecream_machine_conecream.png", {20, 20});
    Ingredient machineFront = fixed("shop1_icecream_machine_conefront.png", {20, -5});
    // The crop starts at the picture's origin and is 40 wide, so the child's x of 20 is the middle
    // of the cropped width.
    machineFront.crop = Rect{{}, {40, 31}};
    book.products.push_back({.kind = 14,
                             .picture = "shop1_icecream_machine_coneback.png",
                             .crop = Rect{{}, {40, 19}},
                             .scale = 1.4f,
                             .children = {machineCream, machineFront}});

    // The four shapes share all choices and differ in their front and back pictures and in kind:
    // shape 1 is kind 15, shape 4 is kind 18, matching the candidate rows above.
    for (int shape = 1; shape <= 4; ++shape) {
        const Ingredient cream{.choice = Pick,
                               .at = {61, 63},
                               .items = numbered("shop1_use_icecream_cone_cream_shape_4_{}.png", {0, 1, 2}, -1)};
        Ingredient front = fixed(fmt::format("shop1_use_icecream_cone_front_shape_{}.png", shape), {62, 25});
        front.crop = Rect{{}, {122, 120}};
        // Items 3, 4 and 5 use pictures 1, 2 and 3. Once item 12, the first fruit, is unlocked,
        // walkthrough orders come without syrup.
        const Ingredient syrup{.choice = MaybePick,
                               .at = {62, 72},
                               .items = numbered("shop1_use_icecream_cone_syripe_{}.png", {3, 4, 5}, 2),
                               .noneOnWalkthroughOnceUnlocked = {12}};
        // Child 2 is the syrup, so a topping is picked only on a cone without one; the two never
        // appear together. Child 0 is the cream: with cream 0 the list loses item 6, with cream 2
        // it loses item 10. On walkthrough orders the topping is left out once a syrup (3) or a
        // fruit (12) is unlocked.
        const Ingredient topping{
            .choice = MaybePick,
            .at = {61, 75},
            .items = numbered("shop1_use_icecream_cone_topping_{}.png", {6, 7, 8, 9, 11, 10}, 5),
            .noneOnWalkthroughOnceUnlocked = {3, 12},
            .exclusions = {{.entry = 6, .position = 0, .item = 0}, {.entry = 10, .position = 0, .item = 2}},
            .onlyAfterEmpty = 2};
        // The fruit has no rule that ties it to the other children, so it can sit on a cone with a
        // syrup, with a topping or with neither.
        const Ingredient fruit{.choice = MaybePick,
                               .at = {61, 122},
                               .items = numbered("shop1_use_icecream_cone_fruit_{}.png", {12, 13}, 11)};
        // The topping's rules count on this order: cream at 0, syrup at 2, and both ahead of the
        // topping at 3. A child inserted before them means changing those numbers too.
        book.products.push_back({.kind = 14 + shape,
                                 .picture = fmt::format("shop1_use_icecream_cone_back_shape_{}.png", shape),
                                 .crop = Rect{{}, {122, 75}},
                                 .scale = 0.55f,
                                 .children = {cream, front, syrup, topping, fruit}});
    }
    return book;
}

// Shop 2: ice-cream bowls, slush, juices, the waffle and three candies.

OrderBook shop2() {
    OrderBook book{.forcedKinds = {{.level = 8, .kind = 0}, {.level = 11, .kind = 2}}};
    const std::vector<int> sweets{3, 4, 5, 6};
    // Several items may offer one kind, which then enters the list once per unlocked item. With
    // all rows unlocked and nothing barred, kind 1 stands in it six times, kind 2 five times and
    // the others once.
    for (const auto& [item, kind] : {std::pair{25, 1},
                                     {35, 0},
                                     {22, 1},
                                     {7, 2},
                                     {4, 4},
                                     {13, 1},
                                     {10, 2},
                                     {3, 3},
                                     {12, 1},
                                     {5, 5},
                                     {8, 2},
                                     {18, 1},
                                     {11, 2},
                                     {20, 1},
                                     {6, 6},
                                     {9, 2}}) {
        // Kinds 3 to 6 bar each other as a group, so an order holds at most one of them: with kind
        // 4 in slot 0, kinds 3, 5 and 6 are refused as well. Kinds 0, 1 and 2 bar only themselves.
        const bool sweet = kind >= 3;
        book.candidates.push_back(
            {.item = item, .offer = {.kind = kind, .unless = sweet ? sweets : std::vector{kind}}});
    }

    book.products.push_back({.kind = 0, .picture = "PRV2_slushReady.png", .scale = 0.9f, .children = {kEmpty}});
    book.products.push_back({.kind = 3, .picture = "PRV2_pestry.png", .scale = 0.7f});
    book.products.push_back({.kind = 4, .picture = "PRV2_candy1.png", .scale = 0.9f});
    book.products.push_back({.kind = 5, .picture = "PRV2_candy2.png", .scale = 0.85f});
    book.products.push_back({.kind = 6, .picture = "PRV2_candy3.png", .scale = 0.85f});

    // Shared by two children of the bowl. The second copies the first, so one coin flip decides
    // both sticks.
    const std::vector<ItemPicture> stick{{21, "PRV2_chocoStick.png"}};
    // Positions matter twice here: the second stick copies child 1, and the fruit's front half
    // near the end copies child 0. If child 0 picks item 17, the orange back, the later child
    // looks up 17 in its own list and shows the orange front, so the halves match. The cream is
    // the one choice that is not optional. Walkthrough orders drop the fruit once sauce 22 is
    // unlocked, except where level 7 forces it, never use sauce 23 and never carry the toffee or
    // cherry on top.
    book.products.push_back(
        {.kind = 1,
         .picture = "PRV2_IcecreamBowlBack.png",
         .scale = 0.55f,
         .children = {
             {.choice = MaybePick,
              .at = {69, 69},
              .items = {{16, "PRV2_icecreamBlueberryBack.png"},
                        {17, "PRV2_icecreamOrangeBack.png"},
                        {18, "PRV2_icecreamStrawberryBack.png"}},
              .noneOnWalkthroughOnceUnlocked = {22},
              // The walkthrough of level 7 teaches the blueberry, whatever else has been bought.
              .forced = Forced{.level = 7, .item = 16}},
             {.choice = MaybeItem, .at = {35, 95}, .rotation = -20, .items = stick, .firstWalkthroughTakesOwned = true},
             {.choice = Copy, .at = {25, 90}, .rotation = -40, .items = stick, .source = 1},
             fixed("PRV2_creamspoon.png", {105, 80}),
             {.at = {68, 62}},
             {.choice = Pick,
              .at = {69, 60},
              .items = {{15, "PRV2_icecream_vanilaNcookie.png"},
                        {14, "PRV2_icecream_chocolate.png"},
                        {13, "PRV2_icecream_kachchamango.png"},
                        {12, "PRV2_icecream_strawbery.png"}}},
             {.choice = MaybePick,
              .at = {72, 69},
              .items = {{22, "PRV2_icecreamsauceChoco.png"}, {23, "PRV2_icecreamsauceCherry.png"}},
              .onlyOutsideWalkthrough = {23}},
             {.choice = MaybePick,
              .at = {69, 84},
              .anchor = {0.5f, 0},
              .items = {{20, "PRV2_icecreamToffee.png"}, {19, "PRV2_icecreamCherry.png"}},
              .noneOnWalkthrough = true},
             {.choice = Copy,
              .at = {69, 35},
              .items = {{16, "PRV2_icecreamBlueberryFront.png"},
                        {17, "PRV2_icecreamOrangeFront.png"},
                        {18, "PRV2_icecreamStrawberryFront.png"}},
              .source = 0},
             {.atCentre = true, .fixed = {-1, "PRV2_IcecreamBowlFront.png"}},
         }});

    // The juice itself is always picked; the lemon and the umbrella each have a coin flip of their
    // own, so a glass can carry both, one or neither. On the first walkthrough product an owned
    // decoration is taken without leaving it to chance.
    book.products.push_back(
        {.kind = 2,
         .picture = "PRV2_juiceGlassBack.png",
         .children = {
             kEmpty,
             kEmpty,
             {.choice = Pick,
              .at = {19, 40},
              .items = {{7, "PRV2_juiceMango.png"}, {8, "PRV2_juiceStrawberry.png"}, {9, "PRV2_juiceGrape.png"}}},
             {.choice = MaybeItem,
              .at = {4, 61},
              .items = {{10, "PRV2_juiceDecorationLemon.png"}},
              .firstWalkthroughTakesOwned = true},
             {.atCentre = true, .fixed = {-1, "PRV2_juiceGlassFront.png"}},
             {.choice = MaybeItem,
              .at = {36, 59},
              .items = {{11, "PRV2_juiceDecorationUmbrella.png"}},
              .firstWalkthroughTakesOwned = true},
         }});
    return book;
}

// Shop 3: scoop bowls, soft-serve cones, cotton candy, cold drinks, two slushes, the pie and the donut.

OrderBook shop3() {
    constexpr int kScoopBowl = 3;
    OrderBook book{
        .forcedKinds = {
            {.level = 4, .kind = 1}, {.level = 7, .kind = 2}, {.level = 9, .kind = 4}, {.level = 11, .kind = 0}}};
    for (const auto& [item, kind] : {std::pair{10, 3},
                                     {1, 1},
                                     {11, 3},
                                     {2, 2},
                                     {4, 4},
                                     {0, 0},
                                     {9, 3},
                                     {22, 1},
                                     {7, 7},
                                     {16, 3},
                                     {23, 1},
                                     {5, 5},
                                     {6, 6},
                                     {14, 3}}) {
        // The usual rule, a kind bars itself, replaced below for the kinds that need another.
        std::vector<int> unless{kind};
        // A scoop bowl takes its tag from its container, 8 or 9, and not from its kind. What slot
        // 0 holds is therefore compared with the container numbers; a 3 here would let two bowls
        // into one order.
        if (kind == kScoopBowl) unless = {8, 9};
        // The pie and the donut bar each other as well as themselves.
        if (kind == 6 || kind == 7) unless = {6, 7};
        book.candidates.push_back({.item = item, .offer = {.kind = kind, .unless = unless}});
    }

    book.products.push_back({.kind = 0,
                             .picture = "PRV3_slushGlassBack.png",
                             .scale = 1.1f,
                             .children = {kEmpty, fixed("PRV3_slush.png", {18, 32}),
                                          fixed("PRV3_slushGlassFront.png", {22, 24}), emptyBehind()}});
    book.products.push_back({.kind = 1,
                             .picture = "PRV3_softy_cone_back.png",
                             .scale = 1.1f,
                             .children = {kEmpty,
                                          {.choice = Pick,
                                           .at = {16, 53},
                                           .items = {{21, "PRV3_softy_cone_cream1.png"},
                                                     {22, "PRV3_softy_cone_cream2.png"},
                                                     {23, "PRV3_softy_cone_cream3.png"}}},
                                          fixed("PRV3_softy_cone_front.png", {15, 38}),
                                          emptyBehind()}});
    book.products.push_back(
        {.kind = 2, .picture = "PRV3_CottonCandy_Use.png", .scale = 0.8f, .children = {emptyBehind()}});
    // The two cold drinks, kinds 4 and 5, offer no choices: they differ only in the glass picture.
    book.products.push_back(
        {.kind = 4, .picture = "PRV3_DrinkGlass1.png", .scale = 0.9f, .children = {emptyBehind(), emptyBehind()}});
    book.products.push_back(
        {.kind = 5, .picture = "PRV3_DrinkGlass2.png", .scale = 0.9f, .children = {emptyBehind(), emptyBehind()}});
    book.products.push_back({.kind = 6, .picture = "PRV3_Thumb_Cake.png", .scale = 0.85f});
    book.products.push_back({.kind = 7, .picture = "PRV3_Thumb_Donut.png", .scale = 0.85f});

    // This product has no picture of its own: the container picked supplies both picture and tag.
    // The last child follows the same pick, so container 9 gets the back of bowl 9. Syrup and
    // topping are independent here, unlike in shop 1, and level 2 forces topping 15 on its first
    // walkthrough product.
    book.products.push_back(
        {.kind = kScoopBowl,
         .scale = 0.8f,
         .containers = {{8, "QVX3_Used_BowlFront.png"}, {9, "QVX3_Used_Bowl2Front.png"}},
         .children = {
             {.choice = MaybeItem, .at = {80, 85}, .items = {{14, "QVX3_Used_Stick.png"}}, .noneOnWalkthrough = true},
             kEmpty,
             {.choice = Pick,
              .at = {47, 56},
              .scale = 1.15f,
              .items = {{10, "QVX3_Used_Snoop_4.png"},
                        {11, "QVX3_Used_Snoop_3.png"},
                        {12, "QVX3_Used_Snoop_2.png"},
                        {13, "QVX3_Used_Snoop_1.png"}}},
             {.choice = MaybePick,
              .at = {53, 70},
              .items = {{18, "QVX3_Used_Syripe1.png"}, {19, "QVX3_Used_Syripe2.png"}, {20, "QVX3_Used_Syripe3.png"}}},
             {.choice = MaybePick,
              .at = {48, 88},
              .items = {{15, "QVX3_Used_Topping3.png"}, {16, "QVX3_Used_Topping2.png"}, {17, "QVX3_Used_Topping1.png"}},
              .forced = Forced{.level = 2, .item = 15}},
             {.choice = Container,
              .at = {49, 62},
              .items = {{8, "QVX3_Used_BowlBack.png"}, {9, "QVX3_Used_Bowl2Back.png"}}},
         }});
    return book;
}

// Shop 4: cones of up to three scoops, milkshakes and slush cups.

OrderBook shop4() {
    constexpr int kCone = 12;
    constexpr int kMilkshake = 13;
    constexpr int kSlushCup = 14;
    OrderBook book{.forcedKinds = {{.level = 3, .kind = kSlushCup}, {.level = 11, .kind = kMilkshake}},
                   .silhouetteScale = 1.06f};
    const Offer cone{.kind = kCone, .unless = {kCone}};
    // Barred by another cup only, so a cup may share an order with a milkshake or a cone.
    const Offer cup{.kind = kSlushCup, .unless = {kSlushCup}};
    // A milkshake, while the glasses are unlocked.
    const Offer milkshake{.kind = kMilkshake, .unless = {kMilkshake}, .needs = 11};
    // Heads gives a cone, tails a milkshake. `onlyUnless` silences the whole row while slot 0
    // holds a cone; without it the barred cone would fall through to the milkshake on heads too.
    const Candidate orMilkshake{.offer = cone, .onTails = milkshake, .onlyUnless = {kCone}};
    // Takes the candidate by value, so the shared `orMilkshake` stays unchanged and each row gets
    // its own copy with its item filled in.
    auto row = [](int item, Candidate candidate) {
        candidate.item = item;
        return candidate;
    };
    // The row of item 5 has no `onlyUnless`: after a cone in slot 0, both sides of the coin lead
    // to the milkshake. The row of item 28 does the same after a cup, but offers nothing after a
    // cone. A milkshake still needs item 11 unlocked, whichever row offers it.
    book.candidates = {
        {.item = 10, .offer = cone},
        {.item = 9, .offer = cup},
        {.item = 4, .offer = cone},
        {.item = 11, .offer = milkshake},
        {.item = 5, .offer = cone, .onTails = milkshake},
        {.item = 2, .offer = cone},
        row(6, orMilkshake),
        {.item = 25, .offer = cup},
        row(19, orMilkshake),
        {.item = 28, .offer = cup, .onTails = milkshake, .onlyUnless = {kCone}},
        row(18, orMilkshake),
        {.item = 26, .offer = cup},
        row(17, orMilkshake),
    };

    // Item 22 uses picture 7 and item 17 picture 2. Item 16 follows the same numbering as picture
    // 1, but has a child and a place of its own on the cone.
    const auto bottleToppings = numbered("prv4_coneBowlTopping_{}.png", {22, 21, 20, 19, 18, 17}, 15);
    // The three scoop children must share this one list, because scoops are drawn from it without
    // repetition across the cone.
    const auto flavours = numbered("prv4_scoope_{}.png", {3, 4, 5, 6, 7, 8}, 3);
    Ingredient front = fixed("prv4_coneFront.png", {65, -5});
    // The width of 0 keeps the picture's full width; only the height is cut, to 80.
    front.crop = Rect{{}, {0, 80}};
    // The scoops sit 40 apart, at y 55, 95 and 135, and the cream's `risesPerScoop` must match
    // that step: with two scoops it sits at 70 + 2 * 40 = 150. The bottle topping goes where the
    // last filled scoop is, {65, 95} for two. Alone in the bubble a cone moves down 5 per scoop,
    // so three scoops put it at {-5, 10 - 15} = {-5, -5}.
    book.products.push_back({.kind = kCone,
                             .picture = "prv4_coneBack.png",
                             .scale = 0.55f,
                             .hasScoops = true,
                             .children = {kEmpty,
                                          {.choice = MaybeItem,
                                           .at = {100, 60},
                                           .items = {{16, "prv4_coneBowlTopping_1.png"}},
                                           .noneOnWalkthrough = true},
                                          {.choice = Scoop, .at = {65, 55}, .items = flavours},
                                          {.choice = Scoop, .at = {65, 95}, .items = flavours},
                                          {.choice = Scoop, .at = {65, 135}, .items = flavours},
                                          kEmpty,
                                          {.choice = MaybePick, .atLastScoop = true, .items = bottleToppings},
                                          kEmpty,
                                          {.choice = MaybeItem,
                                           .at = {65, 70},
                                           .risesPerScoop = 40,
                                           .items = {{2, "prv4_cream.png"}},
                                           .firstWalkthroughTakesOwned = true},
                                          front},
                             .alone = {-5, 10},
                             .perScoop = {0, -5},
                             .above = {0, 35},
                             .below = {-5, -60}});

    // The milk and the bottle topping are always picked, the other two toppings only on a coin
    // flip. The milk uses items 3 to 8, the same ones as the cone's scoops, so unlocking a flavour
    // serves both products.
    book.products.push_back(
        {.kind = kMilkshake,
         .picture = "prv4_milkshakeGlassBack.png",
         .scale = 0.45f,
         .children = {kEmpty,
                      {.choice = Pick,
                       .at = {65, 80},
                       .items = numbered("prv4_milkShakeFlavouredMilk_{}.png", {3, 4, 5, 6, 7, 8}, 3)},
                      {.choice = MaybeItem,
                       .at = {20, 160},
                       .items = {{15, "prv4_milkShakeBowlTopping_0.png"}},
                       .firstWalkthroughTakesOwned = true},
                      {.choice = MaybeItem,
                       .at = {110, 160},
                       .items = {{16, "prv4_milkShakeBowlTopping_1.png"}},
                       .firstWalkthroughTakesOwned = true},
                      kEmpty,
                      kEmpty,
                      {.choice = Pick,
                       .at = {65, 135},
                       .items = numbered("prv4_milkShakeBowlTopping_{}.png", {22, 21, 20, 19, 18, 17}, 15)},
                      {.atCentre = true, .fixed = {-1, "prv4_milkshakeGlassFront.png"}}},
         .above = {0, 35},
         .below = {0, -60}});

    // The product's own picture is the front of the cup, so all children lie at z -1, behind it.
    // The spoon is fixed yet tagged as item 23, so it is part of each cup order. The slush takes
    // its x from half the cup's width, and the 0 in `at` is not used.
    book.products.push_back(
        {.kind = kSlushCup,
         .picture = "prv4_cupFront.png",
         .scale = 0.6f,
         .children = {{.z = -1, .atCentre = true, .fixed = {-1, "prv4_cupBack.png"}},
                      {.z = -1, .name = "SHADOW"},
                      {.at = {85, 90}, .z = -1, .fixed = {23, "prv4_cupSpoon.png"}},
                      emptyBehind(),
                      {.choice = Pick,
                       .at = {0, 105},
                       .z = -1,
                       .atMiddleX = true,
                       .items = numbered("prv4_iceSlush{}.png", {24, 25, 26}, 24),
                       // The walkthrough of level 3 teaches the first syrup, whatever else has been bought.
                       .forced = Forced{.level = 3, .item = 24}}},
         .above = {0, 50},
         .below = {0, -60}});
    return book;
}

}  // namespace

const Product* OrderBook::product(int kind) const {
    // A linear search that returns the first match, so each kind should appear once per book. The
    // pointer leads into `products` and holds only while that vector is unchanged.
    for (const Product& candidate : products) {
        if (candidate.kind == kind) return &candidate;
    }
    // Reached when the book has no such kind; callers have to handle null.
    return nullptr;
}

const OrderBook* orderBookOf(int shop) {
    // Built once, on the first call, even if that call passes a number outside the range. The
    // books are const and static, so the pointers handed out stay valid while the program runs.
    // The order here must follow the shop numbers.
    static const std::array<OrderBook, 4> kBooks{shop1(), shop2(), shop3(), shop4()};
    if (shop < 1 || shop > 4) return nullptr;
    // Shops count from 1 and the array from 0: shop 4 is the entry at index 3.
    return &kBooks[shop - 1];
}

}  // namespace parvola
