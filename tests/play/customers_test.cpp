/*
 * Follows customers from their arrival through ordering and waiting to being served or lost, with
 * the clock stepped to just before and just after each deadline. Most tests open a play area at a
 * chosen level, bring in one customer and then read its bars, slots and bubble, whose tag holds
 * the number of items still wanted. Serving goes through the customers' own calls, and the results
 * show in the level ends, the counts and the store. Since levels and orders differ, deadlines are
 * worked out from the patience per item and the order's size.
 */
#include "engine/services/store.h"
#include "state/challenges.h"
#include "state/globals.h"
#include "state/keys.h"
#include "support/play_area.h"

namespace parvola {
namespace {

using Stage = Customer::Stage;

// Counts a customer in any stage but Away, so one still walking in or out is included.
int customersInShop(const Character& customers) {
    int count = 0;
    for (int type = 0; type < kCustomerTypes; ++type) count += customers.customer(type).stage != Stage::Away;
    return count;
}

/// The type of the one customer who came in, once it has ordered.
int firstCustomer(Game& game, Character& customers) {
    // Passing false brings in a single customer; the tests that expect a stream of arrivals pass
    // true.
    customers.ShopOpen(false);
    for (int type = 0; type < kCustomerTypes; ++type) {
        if (customers.customer(type).stage != Stage::Away) {
            waitUntilOrdered(game, customers.customer(type));
            return type;
        }
    }
    // ADD_FAILURE does not end the test, so a valid type is returned for the caller to go on with.
    ADD_FAILURE() << "nobody came";
    return 0;
}

/// Orders anew until the customer wants two products.
void makeTwoItemOrder(Character& customers, int type) {
    // The work is done in the condition: each call replaces the order and returns its size. The
    // limit of 200 keeps a level that offers no pairs from looping forever.
    for (int tries = 0; tries < 200 && customers.GenerateThink(type) != 2; ++tries) {
    }
    // A failed ASSERT returns from this helper only; the calling test carries on.
    ASSERT_EQ(customers.customer(type).bubble->tag(), 2);
}

TEST(Customers, ArriveAtOnceAndThenOnceAPeriod) {
    for (const auto& [level, period] : {std::pair{3, 7s}, {6, 6s}}) {
        Game game;
        allowMissingProductPictures(game);
        Character& customers = openPlayArea(game, {.level = level}).customers();
        customers.ShopOpen(true);
        EXPECT_EQ(customersInShop(customers), 1);
        // At level 3 the checks fall at 6.9 s and 7.1 s, on either side of the 7 s period, and at
        // level 6 at 5.9 s and 6.1 s.
        game.advance(period - 100ms);
        EXPECT_EQ(customersInShop(customers), 1) << "level " << level;
        game.advance(200ms);
        EXPECT_EQ(customersInShop(customers), 2) << "level " << level;

        customers.ShopClose();
        // Two more periods would have brought two more customers had the shop stayed open.
        game.advance(period * 2);
        EXPECT_EQ(customersInShop(customers), 2);
    }
}

TEST(Customers, ArePatientForLessTimeAsLevelsRise) {
    // The levels sit at the edges of the steps: 24 and 25 part 70 s from 50 s, and 34 and 35 part
    // 50 s from 60 s, so the patience does not fall at every step.
    for (const auto& [level, patience] :
         {std::pair{1, 70s}, {24, 70s}, {25, 50s}, {34, 50s}, {35, 60s}, {39, 20s}, {40, 10s}}) {
        Game game;
        EXPECT_EQ(openPlayArea(game, {.level = level}).customers().patiencePerItem(), patience) << "level " << level;
    }
}

TEST(Customers, TurnYellowThenRedAndLeaveWhenTheirPatienceRunsOut) {
    // The loss is flagged on all three levels, but it ends the level only on 7.
    for (const auto& [level, endsLevel] : {std::pair{7, true}, {4, false}, {13, false}}) {
        Game game;
        allowMissingProductPictures(game);
        BarePlayArea& area = openPlayArea(game, {.level = level});
        // Cleared by hand, so that a true further down can come only from this pass of the loop.
        globals.IsCustomerLost = false;
        const int type = firstCustomer(game, area.customers());
        const Customer& customer = area.customers().customer(type);
        // Patience grows with the order. At 70 s per item, two items give 140 s, so the checks
        // below fall at 42, 84 and 126 s, and the loss is looked for at 140.1 s.
        const Seconds wait = area.customers().patiencePerItem() * customer.bubble->tag();

        game.advance(wait * 0.3);
        EXPECT_EQ(customer.green->opacity(), kOpaque);
        game.advance(wait * 0.3);
        EXPECT_EQ(customer.green->opacity(), 0);
        EXPECT_EQ(customer.yellow->opacity(), kOpaque);
        game.advance(wait * 0.3);
        EXPECT_EQ(customer.yellow->opacity(), 0);
        EXPECT_FALSE(globals.IsCustomerLost);

        game.advance(wait * 0.1 + 100ms);
        EXPECT_TRUE(globals.IsCustomerLost);
        EXPECT_EQ(area.levelEnds, endsLevel ? 1 : 0) << "level " << level;
        // The flag comes first; the customer counts as gone only once the bubble has had its 300
        // ms to shrink away.
        EXPECT_EQ(area.customers().goneCount(), 0);
        game.advance(300ms);
        EXPECT_TRUE(globals.GoalLooseCustomer);
        EXPECT_EQ(area.customers().goneCount(), 1);
        EXPECT_EQ(customer.bubble->scale(), 0);
        game.advance(6.5s);
        EXPECT_EQ(customer.stage, Stage::Away);
        EXPECT_TRUE(area.customers().IsShopEmpty());
    }
}

TEST(Customers, FourAtTheCounterLeaveNoRoomForAFifth) {
    Game game;
    allowMissingProductPictures(game);
    Character& customers = openPlayArea(game, {.level = 6}).customers();
    customers.ShopOpen(true);
    // With arrivals at 0, 6, 12 and 18 s, 23.5 s leaves the fourth customer 5.5 s to reach the
    // counter and stops just before a fifth would be due at 24 s. The next 12 s pass the moments
    // for two more.
    game.advance(6s * 3 + 5.5s);
    EXPECT_EQ(customersInShop(customers), 4);
    EXPECT_FALSE(customers.IsShopEmpty());
    game.advance(6s * 2);
    EXPECT_EQ(customersInShop(customers), 4);
}

TEST(Customers, ServingTheFirstOfTwoItemsGivesMorePatienceAndTheSecondSendsThemHappyAway) {
    Game game;
    allowMissingProductPictures(game);
    BarePlayArea& area = openPlayArea(game, {.level = 7});
    Character& customers = area.customers();
    const int type = firstCustomer(game, customers);
    makeTwoItemOrder(customers, type);
    const Customer& customer = customers.customer(type);
    // Lets the bar drain first, as a raise could not be seen on a full one.
    game.advance(20s);
    const float drained = customer.red->percentage();
    ASSERT_LT(drained, 100);

    Sprite& first = *customer.slots[0];
    Sprite& second = *customer.slots[1];
    // An empty tag marks the slot as claimed, the state in which an item on its way finds it.
    first.setTag(kNoTag);
    EXPECT_TRUE(customers.ServeItem(first));
    EXPECT_FALSE(customers.ServeItem(first)) << "a slot is served once";
    EXPECT_EQ(customer.bubble->tag(), 1);
    // The raise is 20 points, capped at full: 70 becomes 90, while 85 becomes 100.
    EXPECT_FLOAT_EQ(customer.red->percentage(), std::min(drained + 20, 100.0f));
    game.advance(700ms);
    EXPECT_EQ(second.position(), customer.bubble->center());

    // The countdown starts again from the raised bar, for two items' worth of patience.
    const Seconds left = customers.patiencePerItem() * 2 * (customer.red->percentage() / 100);
    // At 70 s per item and a bar at 90, 70 * 2 * 0.9 = 126 s are left, and the step stops one
    // second short of that.
    game.advance(left - 1s);
    EXPECT_EQ(area.levelEnds, 0);
    second.setTag(kNoTag);
    EXPECT_TRUE(customers.ServeItem(second));
    EXPECT_EQ(customer.bubble->tag(), 0);
    // Runs past the last second of patience, so a countdown that had not been stopped by the serve
    // would end the level here.
    game.advance(2s);
    EXPECT_EQ(area.levelEnds, 0) << "a served customer is never lost";
    EXPECT_EQ(customers.goneCount(), 1);
    EXPECT_FALSE(customers.ServeItem(second)) << "nothing is served once the customer has gone";
    EXPECT_EQ(customer.figure->currentAnimation(), "Walk");
    EXPECT_THAT(game.speaker.effects, testing::Contains("right tick.mp3"));
}

TEST(Customers, ACompleteOrderCountsEachOfTheShopsServeRowsOnce) {
    for (const auto& [shop, rows] : {std::pair{1, std::vector{1, 2, 3, 11, 12}},
                                     {2, {1, 2, 3, 16, 17}},
                                     {3, {1, 2, 3, 16, 17}},
                                     {4, {1, 2, 3, 11, 12}}}) {
        Game game;
        allowMissingProductPictures(game);
        Character& customers = openPlayArea(game, {.shop = shop, .level = 30}).customers();
        const int type = firstCustomer(game, customers);
        // A single item is needed, so that one ServeItem completes the order.
        for (int tries = 0; tries < 100 && customers.GenerateThink(type) != 1; ++tries) {
        }
        auto count = [shop](int row) { return store().getInt(keys::achievementCount(shop, row)); };
        std::map<int, int> before;
        // All twenty rows are compared, so counting a row that is not listed fails as well as
        // missing one that is.
        for (int row = 0; row < 20; ++row) before[row] = count(row);
        customers.ServeItem(*customers.customer(type).slots[0]);
        for (int row = 0; row < 20; ++row) {
            const bool counted = std::ranges::find(rows, row) != rows.end();
            EXPECT_EQ(count(row) - before[row], counted ? 1 : 0) << "shop " << shop << ", row " << row;
        }
        EXPECT_EQ(getIsAchievmentCompleted(kQuickServes), 1) << "served with a full bar";
    }
}

TEST(Customers, ServesWithinHalfASecondMakeACombo) {
    // Three serves 300 ms apart span 600 ms and still make a combo, so the half second runs from
    // one serve to the next and not from the first.
    for (const auto& [gap, combos] : {std::pair{300ms, 1}, {600ms, 0}}) {
        Game game;
        BarePlayArea& area = openPlayArea(game, {.level = 6});
        const int before = getIsAchievmentCompleted(kCombos);
        area.customers().CountCombo({500, 500});
        game.advance(gap);
        area.customers().CountCombo({500, 500});
        game.advance(gap);
        area.customers().CountCombo({500, 500});
        game.advance(600ms);
        EXPECT_EQ(getIsAchievmentCompleted(kCombos) - before, combos);
        EXPECT_EQ(game.showsText("Combo! +3"), combos == 1);
        EXPECT_EQ(area.customers().comboCount(), 0);
    }
}

TEST(Customers, TheMusicBoostHoldsTheWaitingCustomersAndThenLetsThemWaitOn) {
    Game game;
    allowMissingProductPictures(game);
    store().setInt(keys::kMusicBoosts, 2);
    BarePlayArea& area = openPlayArea(game, {.level = 7});
    Character& customers = area.customers();
    area.topPanel().UpdateMusicTimerCount();
    const int type = firstCustomer(game, customers);
    const Customer& waiting = customers.customer(type);
    game.advance(25s);
    const float before = waiting.red->percentage();
    // Below 80, the raise of 20 cannot run into the cap, which the exact comparisons with before +
    // 20 rely on.
    ASSERT_LT(before, 80);
    // This second customer is still on its way when the music starts, so it is not among those
    // held.
    customers.ShopOpen(false);

    game.tap(area.topPanel().musicButton());
    EXPECT_EQ(area.topPanel().musicButton().opacity(), 254);
    EXPECT_EQ(store().getInt(keys::kMusicBoosts), 1);
    EXPECT_FLOAT_EQ(waiting.red->percentage(), before + 20);
    game.advance(9s);
    EXPECT_FLOAT_EQ(waiting.red->percentage(), before + 20) << "no patience is lost while the music plays";
    int walkedIn = -1;
    for (int other = 0; other < kCustomerTypes; ++other) {
        if (other != type && customers.customer(other).stage != Stage::Away) walkedIn = other;
    }
    ASSERT_GE(walkedIn, 0);
    EXPECT_TRUE(customers.customer(walkedIn).isWaiting) << "one who came meanwhile waits as usual";

    // Together with the 9 s above this makes 10.1 s, by which time the boost has ended and the
    // button is fully opaque again.
    game.advance(1.1s);
    EXPECT_EQ(area.topPanel().musicButton().opacity(), kOpaque);
    game.advance(5s);
    EXPECT_LT(waiting.red->percentage(), before + 20);
    EXPECT_EQ(area.levelEnds, 0);
}

TEST(Customers, ServeAllPaysEveryWaitingOrderOnceEvenWithAnItemOnItsWay) {
    Game game;
    allowMissingProductPictures(game);
    BarePlayArea& area = openPlayArea(game, {.level = 6});
    Character& customers = area.customers();
    const int type = firstCustomer(game, customers);
    makeTwoItemOrder(customers, type);
    const Customer& customer = customers.customer(type);
    const auto item = itemLike(*customer.slots[0]);
    Sprite* claimed = customers.IsCustomerWantItem(*item);
    ASSERT_EQ(claimed, customer.slots[0]);
    // Stands for an item already flying to this slot when the whole order is paid.
    claimed->setTag(kNoTag);

    customers.DirectServeCustomer();
    EXPECT_EQ(customer.bubble->tag(), 0);
    EXPECT_FALSE(customers.ServeItem(*claimed)) << "the item in the air lands on a served order";
    game.advance(2s);
    // One order counts as one customer served, however many items it held.
    EXPECT_EQ(area.topPanel().servedCount(), 1);
    EXPECT_EQ(area.topPanel().coins(), 4 + 4 + 1) << "two items and the tip of a patient customer";
}

TEST(Customers, OnAWalkthroughTheFirstCustomerWaitsForAsLongAsItTakes) {
    Game game;
    allowMissingProductPictures(game);
    BarePlayArea& area = openPlayArea(game, {.level = 3, .walkthrough = true});
    const int type = firstCustomer(game, area.customers());
    // Over twice the 140 s that an order of two would get at 70 s per item.
    game.advance(300s);
    EXPECT_EQ(area.customers().customer(type).red->percentage(), 100);
    EXPECT_EQ(area.levelEnds, 0);
    // The flag is a global, so it is switched off for the tests that run after this one.
    globals.isWalkThrough = false;
}

TEST(Customers, ShowTheirMoodByTheirPatience) {
    const std::map<float, std::set<std::string>> moods{
        {80, {"Happy", "Idle", "Idle_EB", "Random-1", "Random-2"}}, {40, {"Sad", "Sad2"}}, {10, {"Cry", "Angry"}}};
    for (const auto& [patience, animations] : moods) {
        Game game;
        allowMissingProductPictures(game);
        BarePlayArea& area = openPlayArea(game, {.level = 6});
        const int type = firstCustomer(game, area.customers());
        const Customer& customer = area.customers().customer(type);
        // Stops the draining, so the bar keeps the value set by hand for the rest of the pass.
        customer.red->stopActions();
        customer.red->setPercentage(patience);
        // What was queued before plays out first.
        game.advance(6.5s);
        // A mood has several animations, so six looks over 4.2 s sample more than one moment.
        for (int look = 0; look < 6; ++look) {
            game.advance(0.7s);
            EXPECT_TRUE(animations.contains(customer.figure->currentAnimation()))
                << customer.figure->currentAnimation() << " at " << patience << " %";
        }
    }
}

}  // namespace
}  // namespace parvola
