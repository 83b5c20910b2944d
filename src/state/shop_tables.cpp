/*
 * Holds the fixed data of the four shops and hands it out by shop and level number, both counted
 * from 1. Each shop has its own item rows, its time for level 1, its levels without a walkthrough
 * and its achievement rows; the customers of every level and the times from level 2 on are shared.
 * The item arrays are constants, and `kShops` only views them through spans, which stay valid
 * because the arrays have static storage. `kShops` itself holds vectors and is filled at program
 * start, so a global's initializer in another source file must not call `shopTable`.
 */
#include "state/shop_tables.h"

namespace parvola {
namespace {

using enum Offer;

// clang-format off
constexpr auto kShop1Items = std::to_array<ItemRow>({
    // item, level, offer, unlock level, picture, info, unlock text
    {15,  1, Free,      1, "cone_thumb_1.png", "A cone shape is unlocked."},
    { 0,  1, Free,      1, "us1_chococream.png", "The chocolate cream is unlocked."},
    {19,  1, Free,      1, "us1_slot.png", "One plate is unlocked."},
    { 7,  1, Free,      1, "us1_toppingCapsual.png", "One topping is unlocked."},
    {16,  4, ForSale,  41, "cone_thumb_2.png", "Upgrade to another cone for more coins."},
    { 3,  6, Free,      6, "shop_1_cream_bowl1.png", "One syrup flavour is unlocked.",
                           "This syrup will be unlocked at level 6."},
    {20,  7, ForSale,  71, "us1_slot.png", "Upgrade to another plate to juggle more orders."},
    {12,  9, Free,      9, "fruit_in_plate_1.png", "The cherry is unlocked.",
                           "The cherry will be unlocked at level 9."},
    { 6, 10, ForSale, 101, "us1_toppingBadam.png", "Upgrade to another topping for variety of taste."},
    {25, 12, Free,     12, "us1_softymachine.png", "A cream machine is unlocked.",
                           "This cream machine will be unlocked at level 12."},
    { 1, 13, ForSale, 131, "us1_strawberrycream.png", "Upgrade to the Strawberry cream for more coins."},
    { 4, 15, ForSale, 151, "shop_1_cream_bowl2.png", "Upgrade to another syrup flavour for variety of taste."},
    {17, 16, ForSale, 161, "cone_thumb_3.png", "Upgrade to another cone for more coins."},
    {21, 19, ForSale, 191, "us1_slot.png", "Upgrade to another plate to juggle more orders."},
    // It has no lock to be bought from, so it comes by level.
    {26, 21, ForSale,  21, "us1_softymachine.png", "Upgrade to another cream machine for the cream source.",
                           "This softy machine will be unlocked at level 21."},
    {13, 22, ForSale, 221, "fruit_in_plate_2.png", "Upgrade to the Strawberry cream for more coins."},
    {22, 24, ForSale, 241, "us1_slot.png", "Upgrade to another plate to juggle more orders."},
    { 8, 25, ForSale, 251, "us1_toppingStar.png", "Upgrade to another topping for variety of taste."},
    { 5, 27, ForSale, 271, "shop_1_cream_bowl3.png", "Upgrade to another syrup flavour for variety of taste."},
    {23, 28, ForSale, 281, "us1_slot.png", "Upgrade to another plate to juggle more orders."},
    { 9, 30, ForSale, 301, "us1_toppingCircle.png", "Upgrade to another topping for variety of taste."},
    {18, 31, ForSale, 311, "cone_thumb_4.png", "Upgrade to another cone for more coins."},
    {24, 33, ForSale, 331, "us1_slot.png", "Upgrade to another plate to juggle more orders."},
    {10, 34, ForSale, 341, "us1_toppingKaju.png", "Upgrade to another topping for variety of taste."},
    { 2, 36, ForSale, 361, "us1_vanillacream.png", "Upgrade to the Choco chips cream for more coins."},
    {11, 37, ForSale, 371, "us1_toppingHeart.png", "Upgrade to another topping for variety of taste."},
});

// The unlock level equals the offer level in every row of this shop, also in the rows for sale:
// item 26 is offered on level 5 and has unlock level 5. Nothing here lies above 40, so by the rule
// of `unlockLevel` no item depends on being bought. The rows stand in the order of their levels,
// not of their items, so the index of a row says nothing about its item: the numbers run from 3 to
// 37, and item 3 stands in the 24th row. The rows of level 1 stop after four values, which leaves
// their three strings empty.
constexpr auto kShop2Items = std::to_array<ItemRow>({
    {25,  1, Free,      1},
    {15,  1, Free,      1},
    {31,  1, Free,      1},
    {34,  1, Free,      1},
    {24,  1, Free,      1},
    {26,  5, ForSale,   5, "PRV2_IcecreamPlate.png", "Upgrade to another plate for more coins."},
    {14,  6, ForSale,   6, "us2_creamChocolate.png", "Upgrade to another cream flavour for variety of taste."},
    {16,  7, Free,      7, "us2_blueberry.png", "One fruit is unlocked.", "This fruit will be unlocked at level 7."},
    {35,  8, Free,      8, "us2_slushMachine.png", "The slush machine is unlocked.",
                           "The slush machine will be unlocked at level 8."},
    {36,  8, Free,      8, "PRV2_slushReady.png", "The slush glass is unlocked.",
                           "The slush glass will be unlocked at level 8."},
    {22,  9, Free,      9, "PRV2_sauceChoco.png", "One syrup bottle is unlocked.",
                           "This syrup bottle will be unlocked at level 9."},
    {27, 10, ForSale,  10, "PRV2_IcecreamPlate.png", "Upgrade to another bowl for more coins."},
    { 7, 11, Free,     11, "us2_juiceMango.png", "One cold drink machine is unlocked.",
                           "This cold drink machine will be unlocked at level 11."},
    {32, 12, ForSale,  12, "us2_creamMachine.png", "Upgrade to another cream machine for more orders."},
    { 4, 13, Free,     13, "PRV2_candy1.png", "The candy is unlocked.", "This item will be unlocked at level 13."},
    {13, 15, ForSale,  15, "us2_creamMango.png", "Upgrade to another cream flavour for variety of taste."},
    {37, 16, ForSale,  16, "PRV2_slushReady.png", "Upgrade to another glass for More coins."},
    {28, 18, ForSale,  18, "PRV2_IcecreamPlate.png", "Upgrade to another bowl for more coins."},
    {17, 19, ForSale,  19, "us2_orange.png", "Upgrade to another Fruit for better decoration."},
    {23, 20, ForSale,  20, "PRV2_sauceCherry.png", "Upgrade to another syrup bottle for variety of taste."},
    {21, 21, Free,     21, "us2_chocostick.png", "Chocolate Waffer Roll is unlocked.",
                           "This topping will be unlocked at level 21."},
    {33, 22, ForSale,  22, "us2_creamMachine.png", "Upgrade to another cream machine for more orders."},
    {10, 23, Free,     23, "us2_lemon.png", "The Lemon slice is unlocked.",
                           "This decoration will be unlocked at level 23."},
    { 3, 24, Free,     24, "PRV2_pestry.png", "The waffle ice cream is unlocked.",
                           "This item will be unlocked at level 24."},
    {12, 25, ForSale,  25, "us2_creamStrawberry.png", "Upgrade to another cream flavour for variety of taste."},
    {29, 26, ForSale,  26, "PRV2_IcecreamPlate.png", "Upgrade to another bowl for more coins."},
    { 5, 27, ForSale,  27, "PRV2_candy2.png", "Upgrade To This Candy For more coins."},
    { 8, 28, ForSale,  28, "us2_juiceStrawberry.png", "Upgrade to another cold drink machine for more coins."},
    {18, 30, ForSale,  30, "us2_strawberry.png", "Upgrade to another Fruit for better decoration."},
    {11, 31, ForSale,  31, "us2_umbrella.png", "Upgrade To The Umbrella For Better Decoration."},
    {20, 32, ForSale,  32, "us2_toffee.png", "Upgrade To the toffees For Better Decoration."},
    {30, 33, ForSale,  33, "PRV2_IcecreamPlate.png", "Upgrade to another plate for more coins."},
    { 6, 34, ForSale,  34, "PRV2_candy3.png", "Upgrade To This Candy For more coins."},
    {19, 35, ForSale,  35, "us2_cherry.png"},
    { 9, 36, ForSale,  36, "us2_juiceGrape.png", "Upgrade to another cold drink machine for more coins."},
});

// A row for sale has ten times its level plus one as its unlock level, so level 6 gives 61, and
// from level 4 on the result is above 40 and leaves the item to buying. Item 25 on level 3 departs
// from this: 31 would be a level that play reaches, while its 311 is not. Free rows repeat their
// own level. Several rows can share one level, as items 30, 21 and 1 do on level 4, so a search by
// level must not stop at the first hit. A search by item finds one row at most.
constexpr auto kShop3Items = std::to_array<ItemRow>({
    { 8,  1, Free,      1},
    {24,  1, Free,      1},
    {10,  1, Free,      1},
    {15,  2, Free,      2, "us3_toppingGrape.png", "Grapes Is Unlocked.", "Grapes will be unlocked at level 2."},
    {25,  3, ForSale, 311, "QVX3_Used_Plate.png", "Upgrade To Another Plate To Juggle Different Ice Cream."},
    {30,  4, Free,      4, "PRV3_Softy_Machine.png", "An Ice Cream Machine Is Unlocked.",
                           "This machine will be unlocked at level 4."},
    {21,  4, Free,      4, "us3_softycreamchoco.png", "One Ice Cream Flavour Is Unlocked.",
                           "This item will be unlocked at level 4."},
    { 1,  4, Free,      4, "us4_cone.png", "A Waffer Cone Is Unlocked.", "This item will be unlocked at level 4."},
    {11,  6, ForSale,  61, "us3_creamOrangeo.png", "Upgrade To Another Ice Cream Flavour For Variety Of Taste."},
    { 2,  7, Free,      7, "us3_cottoncandyMachine.png", "The Cotton Candy Maker Is Unlocked.",
                           "This machine will be unlocked at level 7."},
    {31,  7, Free,      7, "Sugar_Candy_Desk.png", "One Plate Is Unlocked.", "This plate will be unlocked at level 7."},
    { 4,  9, Free,      9, "us3_mangoMachine.png", "A Slush Maker Is Unlocked.",
                           "This slush maker will be unlocked at level 9."},
    {35,  9, Free,      9, "PRV3_DrinkGlass1.png", "A slush Glass Is Unlocked",
                           "This item will be unlocked at level 9."},
    {32, 10, ForSale, 101, "Sugar_Candy_Desk.png", "Upgrade To Another Plate For More Coins."},
    { 0, 11, Free,     11, "PRV3_Slush_CupThumb.png", "The glass is unlocked.",
                           "This item will be unlocked at level 11."},
    {39, 11, Free,     11, "us3_milkshakemachine.png", "A Cold Drink Maker Is Unlocked.",
                           "This machine will be unlocked at level 11."},
    { 9, 12, Free,     12, "PRV3_bowl2_thumb.png", "A Waffer Cup Is Unlocked.",
                           "This cup will be unlocked at level 12."},
    {18, 13, Free,     13, "PRV3_Sause_Bottle1.png", "One Ice Cream Syrup Is Unlocked.",
                           "This item will be unlocked at level 13."},
    {22, 14, ForSale, 141, "us3_softycreamStrawberry.png",
                           "Upgrade To Another Ice Cream Flavour For Variety Of Taste."},
    {26, 15, ForSale, 151, "QVX3_Used_Plate.png", "Upgrade To Another Plate To Juggle Different Ice Cream."},
    {36, 16, ForSale, 161, "PRV3_DrinkGlass1.png", "Upgrade To Another slush Glass For More Coins."},
    { 7, 17, Free,     17, "PRV3_Thumb_Donut.png", "The Donut Is Unlocked.", "The Donut will be unlocked at level 17."},
    {33, 18, ForSale, 181, "Sugar_Candy_Desk.png", "Upgrade To Another Plate For More Coins."},
    {16, 19, ForSale, 191, "us3_toppingStrawberry.png", "Upgrade To The Strawberry For Better Decoration."},
    {12, 20, ForSale, 201, "us3_creamMango.png", "Upgrade To Another Ice Cream Flavour For Variety Of Taste."},
    {27, 21, ForSale, 211, "QVX3_Used_Plate.png", "Upgrade To Another Plate To Juggle Different Ice Cream."},
    {19, 22, ForSale, 221, "PRV3_Sause_Bottle2.png", "Upgrade To Another Ice Cream Syrup For More Coins."},
    {40, 23, ForSale, 231, "us3_milkshakemachine.png", "Upgrade To Another Cold Drink Maker For More Orders."},
    {23, 24, ForSale, 241, "us3_softycreamBlueberry.png", "Upgrade To Another Ice Cream Flavour For Variety Of Taste."},
    { 5, 25, Free,     25, "us3_mixfruitMachine.png", "Another Slush Maker Is Unlocked.",
                           "This slush maker will be unlocked at level 25."},
    {37, 25, Free,     25, "PRV3_DrinkGlass2.png", "A slush Glass Is Unlocked",
                           "This item will be unlocked at level 25."},
    { 6, 26, Free,     26, "PRV3_Thumb_Cake.png", "The Pie Is Unlocked.", "This pie will be unlocked at level 26."},
    {34, 27, ForSale, 271, "Sugar_Candy_Desk.png", "Upgrade To Another Plate For More Coins."},
    {14, 28, ForSale, 281, "us3_toppingStick.png", "Upgrade To The Choco Roll For Better Decoration."},
    {28, 29, ForSale, 291, "QVX3_Used_Plate.png", "Upgrade To Another Plate To Juggle Different Ice Cream."},
    {13, 30, ForSale, 301, "us3_creamStrawberry.png", "Upgrade To Another Ice Cream Flavour For Variety Of Taste."},
    {41, 31, ForSale, 311, "us3_milkshakemachine.png", "Upgrade To Another Cold Drink Maker For More Orders."},
    {20, 32, ForSale, 321, "PRV3_Sause_Bottle3.png", "Upgrade To Another Ice Cream Syrup For More Coins."},
    {17, 33, ForSale, 331, "us3_toppingApple.png", "Upgrade To The Apple For Better Decoration."},
    {38, 34, ForSale, 341, "PRV3_DrinkGlass2.png", "Upgrade To Another slush Glass For More Coins."},
    {29, 35, ForSale, 351, "QVX3_Used_Plate.png", "Upgrade To Another Plate To Juggle Different Ice Cream."},
});

// Every level used here is odd; level 3 brings five items at once and level 7 brings none. The
// list of levels without a walkthrough in `kShops` is the exact counterpart, the even levels and
// 7, and the list of shop 3 likewise names just the levels that have no row. Moving a row to
// another level therefore calls for a look at that list too. Items 12, 13 and 14 have no row
// although the numbers go up to 28, so an array indexed by item needs 29 places for these 26 rows.
// Rows for sale again have ten times the level plus one, 391 for level 39.
constexpr auto kShop4Items = std::to_array<ItemRow>({
    {10,  1, Free,      1},
    { 3,  1, Free,      1},
    {22,  1, Free,      1},
    {27,  3, Free,      3, "us4_machine.png", "An Ice Machine Is Unlocked.",
                           "This machine will be unlocked at level 3."},
    { 9,  3, Free,      3, "us4_cup.png", "Cups are Unlocked", "Cups will be unlocked at level 3."},
    { 1,  3, Free,      3, "us4_icebowl.png", "The Ice Bucket Is Unlocked.", "Ice bucket will be unlocked at level 3."},
    {24,  3, Free,      3, "prv4_syrupBottle_0.png", "An Ice Cream Syrup Bottle Is Unlocked.",
                           "Ice cream syrup will be unlocked at level 3."},
    {23,  3, Free,      3, "prv4_cupSpoon.png", "The Spoons Are Unlocked.", "Spoons will be unlocked at level 3."},
    { 4,  5, ForSale,  51, "us4_cream_1.png", "Upgrade To Another Ice Cream Flavour For More Coins."},
    {16,  9, ForSale,  91, "us4_topping_1.png", "Upgrade To Another Ice Cream Topping For Better Decoration."},
    {11, 11, Free,     11, "us4_glass.png", "Glasses are Unlocked.", "Glasses will be unlocked at level 11."},
    { 0, 11, Free,     11, "prv4_milkJug.png", "The Milk Jug Is Unlocked.", "Milk jug will be unlocked at level 11."},
    { 5, 13, ForSale, 131, "us4_cream_2.png", "Upgrade To Another Ice Cream Flavour For More Coins."},
    {21, 15, ForSale, 151, "us4_topping_6.png", "Upgrade To Another Ice Cream Topping For Better Decoration."},
    { 2, 17, Free,     17, "prv4_creamInStand.png", "The Cream Bottle Is Unlocked.",
                           "Cream Bottle will be unlocked at level 17."},
    { 6, 19, ForSale, 191, "us4_cream_3.png", "Upgrade To Another Ice Cream Flavour For More Coins."},
    {20, 21, ForSale, 211, "us4_topping_5.png", "Upgrade To Another Ice Cream Topping For Better Decoration."},
    { 7, 23, ForSale, 231, "us4_cream_4.png", "Upgrade To Another Ice Cream Flavour For More Coins."},
    {25, 25, ForSale, 251, "prv4_syrupBottle_1.png", "Upgrade To Another Ice Cream Syrup Bottle For More Coins."},
    {19, 27, ForSale, 271, "us4_topping_4.png", "Upgrade To Another Ice Cream Topping For Better Decoration."},
    { 8, 29, ForSale, 291, "us4_cream_5.png", "Upgrade To Another Ice Cream Flavour For More Coins."},
    {18, 31, ForSale, 311, "us4_topping_3.png", "Upgrade To Another Ice Cream Topping For Better Decoration."},
    {28, 33, ForSale, 331, "us4_machine.png", "Upgrade To Another Ice Machine For More Coins."},
    {17, 35, ForSale, 351, "us4_topping_2.png", "Upgrade To Another Ice Cream Topping For Better Decoration."},
    {26, 37, ForSale, 371, "prv4_syrupBottle_2.png", "Upgrade To Another Ice Cream Syrup Bottle For More Coins."},
    {15, 39, ForSale, 391, "us4_topping_0.png", "Upgrade To Another Ice Cream Topping For Better Decoration."},
});

/// The same in every shop, but for the time of the first level.
constexpr std::array<LevelRow, kLevelCount> kLevels{{
    { 4, {     }}, { 6, {1, 30}}, { 8, {1, 45}}, {10, {2,  0}}, {15, {2, 15}},  // 1 to 5
    {14, {2, 45}}, {16, {3, 20}}, {17, {3, 30}}, {19, {3, 45}}, {17, {3, 50}},  // 6 to 10
    {13, {3, 30}}, {12, {3,  0}}, {15, {3, 10}}, {16, {2, 50}}, {12, {3,  0}},  // 11 to 15
    {18, {5, 40}}, {18, {5, 45}}, {18, {5,  0}}, {19, {5,  0}}, {25, {5, 30}},  // 16 to 20
    {21, {5, 15}}, {20, {5,  0}}, {24, {6,  0}}, {24, {6,  0}}, {28, {7, 10}},  // 21 to 25
    {29, {7, 30}}, {28, {6, 50}}, {31, {6, 20}}, {30, {7, 30}}, {25, {8,  0}},  // 26 to 30
    {28, {8,  0}}, {25, {6, 15}}, {29, {7, 15}}, {34, {7, 10}}, {29, {7, 10}},  // 31 to 35
    {32, {7, 45}}, {33, {8, 15}}, {29, {7, 10}}, {36, {7, 45}}, {34, {7, 30}},  // 36 to 40
}};
// clang-format on

const PerShop<ShopTable> kShops{{
    {.items = kShop1Items,
     .firstLevelTime = {1, 0},
     .levelsWithoutWalkthrough = {2, 3, 5, 8, 11, 14, 17, 20, 23, 26, 29, 32, 35, 38, 39, 40},
     .levelAchievementRows = {13, 14, 15}},
    {.items = kShop2Items,
     .firstLevelTime = {0, 45},
     .levelsWithoutWalkthrough = {2, 3, 4, 14, 17, 29, 36, 37, 38, 39, 40},
     .levelAchievementRows = {18}},
    {.items = kShop3Items,
     .firstLevelTime = {0, 45},
     .levelsWithoutWalkthrough = {5, 8, 36, 37, 38, 39, 40},
     .levelAchievementRows = {18, 19, 20}},
    {.items = kShop4Items,
     .firstLevelTime = {0, 60},
     .levelsWithoutWalkthrough = {2, 4, 6, 7, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30, 32, 34, 36, 38, 40},
     .levelAchievementRows = {13, 14, 15}},
}};

}  // namespace

// Shop 1 is index 0, so `shopTable(3)` reads index 2. The reference leads to the one table that
// lives as long as the program, so a caller can keep it and need not copy the vectors. Copying a
// `ShopTable` duplicates both vectors, but its `items` still view the same arrays. The numbers in
// `levelAchievementRows` do not tell shops apart: shops 1 and 4 both have 13, 14 and 15, and 18
// occurs in shops 2 and 3. `firstLevelTime` is kept as written, {1, 0} for shop 1 and {0, 60} for
// shop 4, although both last sixty seconds.
const ShopTable& shopTable(int shop) { return kShops.at(shop - 1); }

// Combines the shared row of a level with the one value that differs between shops, the time of
// level 1. Shop 1 and shop 2 both get 4 customers there, but one minute and 45 seconds; on level 2
// every shop gets 6 customers and 1:30. The result is a copy, so changing it leaves the tables
// alone. Its seconds can reach 60, as shop 4 gives 0 minutes and 60 seconds on level 1, so take
// the length as minutes times 60 plus seconds and do not expect seconds below 60. Neither
// customers nor time grows steadily with the level: level 12 has fewer customers than level 10.
LevelRow levelRow(int shop, int level) {
    // `at` checks the index. Level 1 reads index 0; level 0 gives -1, which becomes a huge
    // unsigned number, so `std::out_of_range` is thrown, as it is for a level above `kLevelCount`.
    // This happens before the shop is looked at, so a bad level fails in the same way for every
    // shop. The length of the array comes from `kLevelCount` and not from the rows: a larger
    // constant without new rows would still compile and give the added levels 0 customers and no
    // time, so the two have to grow together.
    const LevelRow& row = kLevels.at(level - 1);
    // The shared row of level 1 has empty braces for its time, which means 0 minutes and 0
    // seconds, so without this choice the first level would have a limit of zero. Only the chosen
    // side of the conditional is evaluated, and the shop number is therefore used on level 1
    // alone: `levelRow(3, 1)` fetches 0:45 from the shop, while `levelRow(3, 5)` returns 15
    // customers and 2:15 without touching the shop table. A wrong shop number goes unnoticed on
    // every later level. The braces fill `LevelRow` by position, customers first and then the
    // time.
    return {row.customers, level == 1 ? shopTable(shop).firstLevelTime : row.time};
}

}  // namespace parvola
