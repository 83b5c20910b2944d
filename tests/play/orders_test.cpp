/*
 * Checks which products customers ask for and how a finished item finds the customer who wants it.
 * A product is a slot sprite whose tag is its kind and whose children, by position, carry the tags
 * of its parts, with kNoTag for a part left out. The menus below list what each shop may offer,
 * and the tests draw many orders and hold each against them. Further tests fix the taught products
 * of the walkthrough, the matching of items and the places in the bubble.
 */
#include <ranges>

#include "engine/services/random.h"
#include "state/globals.h"
#include "state/shop_config.h"
#include "support/play_area.h"

namespace parvola {
namespace {

using Kinds = std::vector<int>;

/// What a shop's customers may order: the kinds that each item brings, and the children of each kind.
struct Menu {
    int shop;
    // A kind may be ordered as soon as one of its items is unlocked, and an item can bring more
    // than one: in shop 4, item 5 brings both 12 and 13.
    std::map<int, Kinds> kindsOfItem;
    // The exact number of children, filled or not, since an unused part keeps its position with an
    // empty tag. 0 means a product without parts.
    std::map<int, int> childrenOfKind;
    Kinds onePerOrder;  ///< of these kinds, an order holds at most one
};

// Kinds are numbered per shop: 1 has ten children in shop 2 but four in shop 3, so a kind means
// nothing without its shop.
const std::vector<Menu> kMenus{
    {1,
     {{15, {15}}, {16, {16}}, {17, {17}}, {18, {18}}, {25, {14}}, {26, {14}}},
     {{14, 2}, {15, 5}, {16, 5}, {17, 5}, {18, 5}}},
    {2,
     {{25, {1}},
      {22, {1}},
      {13, {1}},
      {12, {1}},
      {18, {1}},
      {20, {1}},
      {35, {0}},
      {7, {2}},
      {10, {2}},
      {8, {2}},
      {11, {2}},
      {9, {2}},
      {4, {4}},
      {3, {3}},
      {5, {5}},
      {6, {6}}},
     {{0, 1}, {1, 10}, {2, 6}, {3, 0}, {4, 0}, {5, 0}, {6, 0}},
     {3, 4, 5, 6}},
    {3,
     {{10, {8}},
      {11, {8}},
      {9, {8, 9}},
      {16, {8}},
      {14, {8}},
      {1, {1}},
      {22, {1}},
      {23, {1}},
      {2, {2}},
      {4, {4}},
      {5, {5}},
      {0, {0}},
      {7, {7}},
      {6, {6}}},
     {{0, 4}, {1, 4}, {2, 1}, {4, 2}, {5, 2}, {6, 0}, {7, 0}, {8, 6}, {9, 6}},
     {8, 9}},
    {4,
     {{10, {12}},
      {4, {12}},
      {2, {12}},
      {9, {14}},
      {25, {14}},
      {26, {14}},
      {11, {13}},
      {5, {12, 13}},
      {6, {12, 13}},
      {19, {12, 13}},
      {18, {12, 13}},
      {17, {12, 13}},
      {28, {13, 14}}},
     {{12, 10}, {13, 8}, {14, 5}}},
};

// Reads the current shop, so the play area has to be opened first. A bought item has level 0 and
// passes at every level used here.
bool isUnlocked(int item) { return currentShopConfig().GetUnlockedItemLevel(item) <= globals.whichLevel; }

void buyEverything(int shop) {
    for (int item = 0; item < 45; ++item) {
        // Items already at 0 or below are left alone.
        if (ShopConfig{shop}.GetUnlockedItemLevel(item) > 0) ShopConfig{shop}.SetUnlockedItemLevel(item, 0);
    }
}

/// The tag of the child at a position.
int tagAt(const Sprite& slot, int position) { return slot.children().at(position)->tag(); }

// Holds the rules that go beyond the menus, picked by shop and kind; other products pass
// unchecked. It reads children by fixed position, so the caller must have checked their number
// before.
void expectShopRules(int shop, const Sprite& slot, int filledScoops, int slotIndex, int count) {
    const int kind = slot.tag();
    if (shop == 1 && kind >= 15) {
        EXPECT_NE(tagAt(slot, 0), kNoTag) << "a shaped cone always has a cream";
        EXPECT_FALSE(tagAt(slot, 2) != kNoTag && tagAt(slot, 3) != kNoTag) << "syrup or topping, not both";
        // Two pairs are barred: 0 at the first position with 6 at the fourth, and 2 with 10.
        EXPECT_FALSE(tagAt(slot, 0) == 0 && tagAt(slot, 3) == 6);
        EXPECT_FALSE(tagAt(slot, 0) == 2 && tagAt(slot, 3) == 10);
    }
    if (shop == 2 && kind == 1) {
        // Comparing the tags also covers the case where both are empty.
        EXPECT_EQ(tagAt(slot, 2), tagAt(slot, 1)) << "both sticks or neither";
    }
    if (shop == 2 && kind == 1) {
        EXPECT_EQ(tagAt(slot, 8), tagAt(slot, 0)) << "the fruit shows in front too";
    }
    if (shop == 4 && kind == 12) {
        // A set drops repeats, so its size matches the number of scoops only if they all differ: 3
        // and 4 give two flavours for two scoops, while 3 and 3 give one and fail.
        std::set<int> flavours;
        for (int scoop = 2; scoop <= 4; ++scoop) {
            if (tagAt(slot, scoop) != kNoTag) flavours.insert(tagAt(slot, scoop));
        }
        EXPECT_EQ(static_cast<int>(flavours.size()), filledScoops) << "the scoops of a cone differ";
        EXPECT_GE(filledScoops, 1);
        if (filledScoops > 1) {
            EXPECT_EQ(count, 1) << "a cone of several scoops is the whole order";
        }
        // A second slot means an order of two, where a cone may have just one scoop.
        if (slotIndex == 1) {
            EXPECT_EQ(filledScoops, 1);
        }
        // Scoops start at child 2, so the last filled one is child 1 + filledScoops: child 2 for
        // one scoop, child 4 for three.
        EXPECT_EQ(slot.children().at(6)->position(), slot.children().at(1 + filledScoops)->position())
            << "the bottle topping sits on the last scoop";
    }
    if (shop == 4 && kind == 14) {
        EXPECT_EQ(tagAt(slot, 2), 23) << "a slush cup always wants the spoon";
    }
}

TEST(Orders, KeepToTheShopsTableAtEveryStageOfUnlocking) {
    for (const Menu& menu : kMenus) {
        for (const int level : {1, 6, 12, 20, 30, 40}) {
            for (const bool bought : {false, true}) {
                // A fixed seed for each shop and level, such as 312 for shop 3 at level 12, makes
                // the same orders come up on every run.
                Game game{{.seed = static_cast<std::uint32_t>(menu.shop * 100 + level)}};
                allowMissingProductPictures(game);
                // Done before the play area opens, which is why the purchase names its shop
                // instead of using the current one.
                if (bought) buyEverything(menu.shop);
                Character& customers = openPlayArea(game, {.shop = menu.shop, .level = level}).customers();
                std::set<int> allowed;
                // Collects the kinds open at this level. In shop 3, item 9 alone is enough to
                // allow both 8 and 9.
                for (const auto& [item, kinds] : menu.kindsOfItem) {
                    if (isUnlocked(item)) allowed.insert(kinds.begin(), kinds.end());
                }
                std::set<int> seen;
                // Enough draws for every allowed kind to turn up, which the comparison after the
                // loop demands.
                for (int order = 0; order < 150; ++order) {
                    const int type = rng().below(kCustomerTypes);
                    const int count = customers.GenerateThink(type);
                    const Customer& customer = customers.customer(type);
                    ASSERT_GE(count, 1) << "shop " << menu.shop << ", level " << level;
                    std::set<int> kindsInOrder;
                    int onePerOrder = 0;
                    for (int slot = 0; slot < count; ++slot) {
                        const Sprite& product = *customer.slots[slot];
                        const int kind = product.tag();
                        seen.insert(kind);
                        SCOPED_TRACE(testing::Message() << "shop " << menu.shop << ", level " << level
                                                        << (bought ? ", all bought" : "") << ", kind " << kind);
                        EXPECT_TRUE(allowed.contains(kind));
                        EXPECT_TRUE(kindsInOrder.insert(kind).second) << "no kind twice in an order";
                        // Adds 1 for a kind on the shop's list. In shop 2 an order of 3 and 4
                        // reaches 2 and fails, though its kinds differ.
                        onePerOrder += static_cast<int>(std::ranges::count(menu.onePerOrder, kind));
                        // An ASSERT, because the rules checked further down reach for children by
                        // position and need them to be there.
                        ASSERT_EQ(static_cast<int>(product.children().size()), menu.childrenOfKind.at(kind));
                        for (const auto& child : product.children()) {
                            // Part 23 is excused from the unlock check, as slush cups want it at
                            // every level.
                            if (child->tag() != kNoTag && child->tag() != 23) {
                                EXPECT_TRUE(isUnlocked(child->tag()));
                            }
                        }
                        EXPECT_EQ(customer.silhouettes[slot]->position(), product.position());
                        expectShopRules(menu.shop, product, customer.cones, slot, count);
                    }
                    EXPECT_LE(onePerOrder, 1);
                    EXPECT_EQ(customer.slots[1]->tag() == kNoTag, count == 1);
                }
                // Equality works both ways: no kind from outside the menu, and none of the allowed
                // ones left out.
                EXPECT_EQ(seen, allowed) << "shop " << menu.shop << ", level " << level;
            }
        }
    }
}

TEST(Orders, TheFirstWalkthroughProductIsTheOneItsScriptTeaches) {
    struct Case {
        int shop;
        int level;
        int kind;
        std::vector<int> bought;
        // At -1 only the kind of the product is checked.
        int position = -1;  ///< a child that must show `item`
        int item = -1;
    };
    const std::vector<Case> cases{
        {1, 12, 14, {}},
        {2, 8, 0, {}},
        {2, 11, 2, {}},
        {3, 4, 1, {}},
        {3, 7, 2, {}},
        {3, 9, 4, {}},
        {3, 11, 0, {}},
        {4, 3, 14, {}},
        {4, 11, 13, {}},
        {3, 2, 8, {}, 4, 15},
        {2, 7, 1, {17, 18}, 0, 16},
        {4, 3, 14, {25, 26}, 4, 24},
    };
    for (const Case& taught : cases) {
        Game game;
        allowMissingProductPictures(game);
        // Buying widens the choice before the order is drawn. In shop 2, items 17 and 18 are open
        // at level 7, yet child 0 must still show 16.
        for (const int item : taught.bought) ShopConfig{taught.shop}.SetUnlockedItemLevel(item, 0);
        Character& customers =
            openPlayArea(game, {.shop = taught.shop, .level = taught.level, .walkthrough = true}).customers();
        customers.GenerateThink(0);
        const Sprite& slot = *customers.customer(0).slots[0];
        SCOPED_TRACE(testing::Message() << "shop " << taught.shop << ", level " << taught.level);
        EXPECT_EQ(slot.tag(), taught.kind);
        if (taught.position >= 0) {
            EXPECT_EQ(tagAt(slot, taught.position), taught.item);
        }
        // Reset in each pass, as the flag is a global and would outlive this game.
        globals.isWalkThrough = false;
    }
}

TEST(Orders, OnTheFirstLevelOfShop4EveryConeHasItsOneFlavour) {
    Game game;
    allowMissingProductPictures(game);
    Character& customers = openPlayArea(game, {.shop = 4, .level = 1}).customers();
    // Orders are drawn at random, so sixty in a row must agree before the flavour counts as fixed.
    for (int order = 0; order < 60; ++order) {
        ASSERT_EQ(customers.GenerateThink(2), 1);
        const Sprite& cone = *customers.customer(2).slots[0];
        ASSERT_EQ(cone.tag(), 12);
        EXPECT_EQ(tagAt(cone, 2), 3);
        EXPECT_EQ(tagAt(cone, 3), kNoTag);
        EXPECT_EQ(tagAt(cone, 4), kNoTag);
    }
}

TEST(Orders, AFinishedItemGoesToTheFirstCustomerInTheTypeOrderWhoWantsExactlyIt) {
    Game game;
    allowMissingProductPictures(game);
    Character& customers = openPlayArea(game, {.shop = 4, .level = 1}).customers();
    auto arrive = [&customers] {
        // The newcomer is recognised by its Walking stage, so earlier customers must have reached
        // the counter before this is called again.
        customers.ShopOpen(false);
        for (int type = 0; type < kCustomerTypes; ++type) {
            if (customers.customer(type).stage == Customer::Stage::Walking) return type;
        }
        return -1;
    };
    const int one = arrive();
    const Sprite& wanted = *customers.customer(one).slots[0];
    // At 5.1 s the customer has arrived but takes no item yet; the 600 ms that follow let the
    // bubble finish opening.
    game.advance(5.1s);
    EXPECT_EQ(customers.IsCustomerWantItem(*itemLike(wanted)), nullptr) << "the bubble is still opening";
    game.advance(600ms);
    const int other = arrive();
    waitUntilOrdered(game, customers.customer(other));
    // The kind followed by the parts in order, so two equal lists describe exactly the same
    // product.
    auto tagsOf = [](const Sprite& slot) {
        std::vector<int> tags{slot.tag()};
        for (const auto& child : slot.children()) tags.push_back(child->tag());
        return tags;
    };
    // Gives both customers the same wish, so that only their place in the type order can decide
    // who gets the item.
    for (int tries = 0; tries < 100 && tagsOf(*customers.customer(other).slots[0]) != tagsOf(wanted); ++tries)
        customers.GenerateThink(other);
    ASSERT_EQ(tagsOf(*customers.customer(other).slots[0]), tagsOf(wanted));

    // Walks the positions in line, not the types, and stops at whichever of the two comes first.
    // The iterator stays valid after the temporary view is gone, because iota views are borrowed
    // ranges.
    const auto order = std::ranges::find_if(std::views::iota(0, kCustomerTypes), [&](int index) {
        return customers.typeAt(index) == one || customers.typeAt(index) == other;
    });
    const Sprite* firstInLine = customers.customer(customers.typeAt(*order)).slots[0];
    const auto item = itemLike(wanted);
    EXPECT_EQ(customers.IsCustomerWantItem(*item), firstInLine);

    item->add<Sprite>();
    EXPECT_EQ(customers.IsCustomerWantItem(*item), nullptr) << "one child too many";
    const auto flavour = itemLike(wanted);
    // Child 2 is the first scoop, which is 3 on this level, so 4 matches neither customer.
    flavour->children().at(2)->setTag(4);
    EXPECT_EQ(customers.IsCustomerWantItem(*flavour), nullptr) << "another flavour";
    EXPECT_EQ(customers.IsCustomerWantItem(Sprite{}), nullptr) << "an item without a kind";
}

TEST(Orders, OneProductSitsInTheMiddleOfTheBubbleAndTwoAboveAndBelowIt) {
    Game game;
    allowMissingProductPictures(game);
    Character& customers = openPlayArea(game, {.shop = 2, .level = 40}).customers();
    const Customer& customer = customers.customer(1);
    for (const int count : {1, 2}) {
        // Draws until the order has the wanted size; a failed search shows up in the position
        // checks below.
        for (int tries = 0; tries < 100 && customers.GenerateThink(1) != count; ++tries) {
        }
        const Vec2 middle = customer.bubble->center();
        if (count == 1) {
            EXPECT_EQ(customer.slots[0]->position(), middle);
            // The unused slot is moved far out of view instead of being removed.
            EXPECT_EQ(customer.slots[1]->position(), (Vec2{100000, 100000}));
        } else {
            EXPECT_EQ(customer.slots[0]->position(), (middle + Vec2{0, 50}));
            EXPECT_EQ(customer.slots[1]->position(), (middle + Vec2{0, -50}));
        }
    }
}

}  // namespace
}  // namespace parvola
