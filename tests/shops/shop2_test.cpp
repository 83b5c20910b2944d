/*
 * Plays shop 2 by touches: its walkthroughs, its levels, and the stations for bowls, juices,
 * slushes and candies. The first part lets a Shop2Player follow hints or play whole levels to a
 * win. The second opens a level with openLevel, which sends the customers away, and taps single
 * stations with exact waits. Visibility shows whether a part is there, its tag which kind it is,
 * and a product that has spoiled loses its tag but stays where it is.
 */
#include "engine/services/store.h"
#include "kit/routes.h"
#include "levelflow/success_popup.h"
#include "state/globals.h"
#include "state/keys.h"
#include "state/level_result.h"
#include "state/shop_tables.h"
#include "support/shop2_player.h"

namespace parvola {
namespace {

/// Everything that the upgrade overlay could have sold by that level: in each group of items whose first item has come
/// by then, every further one.
void buyEverythingOnSaleBy(int level) {
    // The groups are read from the globals, so a shop must have been opened before. Each group
    // needs at least one lock, since front of an empty one is undefined. If the first item comes
    // at level 7, level 6 changes nothing in its group and level 7 sets the whole group to 0.
    for (const auto& group : globals.UnlockItems) {
        const int first = group.front().lock()->tag();
        if (Parvola_2_Config.GetUnlockedItemLevel(first) > level) continue;
        for (const auto& lock : group) Parvola_2_Config.SetUnlockedItemLevel(lock.lock()->tag(), 0);
    }
}

/// The level again from its start, as a retry would open it.
void restartLevel(Game& game, int level) {
    // Nothing is returned, so a caller has to look up the shop again; a reference from before
    // belongs to the former scene.
    globals.whichLevel = level;
    goTo(Route::Shop);
    game.advance(kFrame);
}

struct Walkthrough {
    int level;
    // Stands on the panel before the first tap, so the test checks it apart from the steps.
    std::string firstText;
    /// The texts that the steps show after the first, in their order.
    std::vector<std::string> steps;
};

// The texts are matched as they stand here, capitals and spelling included, so an entry must
// change together with the text that the game shows.
const std::vector<Walkthrough> kWalkthroughs{
    {1,
     "TAp On The Bowl",
     {"Tap On The Flour", "Wait till the scoop get ready.", "Tap On the Machine", "Tap On the Cream",
      "Tap On the bowl to serve"}},
    {7,
     "TAp On The Bowl",
     {"Tap On The Flour", "Wait till the scoop get ready.", "Tap On the Machine", "Tap On the Cream", "Tap On Bluebery",
      "Tap On the bowl to serve"}},
    {8, "TAp On The Machine", {"Wait till the slush get ready.", "Tap on ready slush to serve."}},
    {9,
     "TAp On The Bowl",
     {"Tap On The Flour", "Wait till the scoop get ready.", "Tap On the Machine", "Tap On the Cream",
      "Tap On chocolate Sauce", "Tap On the bowl to serve"}},
    {11, "Tap On Juice Machine", {"Wait till the juice grt ready", "Tap to serve"}},
};

/// Plays a walkthrough to its end and gives the texts that its panel showed after the first, in their order.
std::vector<std::string> playWalkthrough(Game& game, Parvola_2& shop, const Walkthrough& walkthrough) {
    Shop2Player player{game, shop};
    std::vector<std::string> texts;
    // Ends with the walkthrough, or after 100 taps of 1.6 s each if it gets stuck; the test then
    // finds it still running.
    for (int moment = 0; moment < 100 && globals.isWalkThrough; ++moment) {
        player.act();
        // Reading each text before the next tap, as a learner would.
        for (Seconds waited{}; waited < 1.6s; waited += kFrame) {
            game.advance(kFrame);
            for (const auto& text : walkthrough.steps) {
                // A text stays up for many frames but is noted once, until another takes its
                // place. Only texts from the walkthrough's own list are recognised.
                if (game.showsText(text) && (texts.empty() || texts.back() != text)) texts.push_back(text);
            }
        }
    }
    return texts;
}

class Shop2Walkthroughs : public testing::TestWithParam<std::tuple<Walkthrough, bool>> {};

TEST_P(Shop2Walkthroughs, LeadTheFirstCustomerToTheFirstServeStepByStep) {
    const auto& [walkthrough, bought] = GetParam();
    Game game{{.shop = 2, .level = walkthrough.level}};
    if (bought) {
        // Needs the shop that the Game has just opened for its list of locks. The level is then
        // restarted, so that the purchases are in place from its beginning.
        buyEverythingOnSaleBy(walkthrough.level);
        restartLevel(game, walkthrough.level);
    }
    Parvola_2& shop = shop2Of(game);
    openTheShop(game);
    ASSERT_TRUE(globals.isWalkThrough);
    game.advance(1.2s);
    EXPECT_TRUE(game.showsText(walkthrough.firstText));
    EXPECT_EQ(shop.customers().goneCount() + 1, 1) << "one customer only";

    EXPECT_EQ(playWalkthrough(game, shop, walkthrough), walkthrough.steps);
    EXPECT_FALSE(globals.isWalkThrough);
    EXPECT_TRUE(Parvola_2_Config.IsWalkThroughCompletedAtLevel(walkthrough.level));
    // Paid coins need more than a second and a half to land on the panel.
    game.advance(2s);
    // A lower bound, which leaves room for a tip on top of the price.
    EXPECT_GE(shop.topPanel().coins(), 4) << "the first product was paid";
}

// Five walkthroughs, each without and with the purchases, make ten runs.
INSTANTIATE_TEST_SUITE_P(Shop2, Shop2Walkthroughs, testing::Combine(testing::ValuesIn(kWalkthroughs), testing::Bool()));

class Shop2EveryLevel : public testing::TestWithParam<int> {};

TEST_P(Shop2EveryLevel, IsWonByTouchesWithEachItemOwnedFromItsLevel) {
    const int level = GetParam();
    std::string tries;
    for (std::uint32_t attempt = 0; attempt < 3; ++attempt) {
        Game game{{.seed = static_cast<std::uint32_t>(level) + 100 * attempt, .shop = 2, .level = level}};
        // No item is granted before the run, so the player has only what the shop gives at this
        // level.
        Parvola_2& shop = shop2Of(game);
        Shop2Player player{game, shop};
        if (player.playLevel()) return;
        tries += fmt::format(" [coins {} of {}, stars {}, served {} of {}, lost {}]", getCurLevel_GetCoin(),
                             globals.LevelCoinTarget, getCurLevel_GetStar(), shop.topPanel().servedCount(),
                             shop.topPanel().customerTarget(), globals.IsCustomerLost);
    }
    ADD_FAILURE() << "level " << level << " was lost three times:" << tries;
}

INSTANTIATE_TEST_SUITE_P(Shop2, Shop2EveryLevel, testing::Range(1, kLevelCount + 1));

TEST(Shop2, LevelFourKeepsEveryCustomerWithItsOneMachineAndOneBowlPlace) {
    // A customer every 7 s and a bowl every 9 s or so: the machine never waits for a bowl, and the level's ten
    // customers are served before the one who waits longest gives up.
    Game game{{.seed = 4, .shop = 2, .level = 4}};
    Parvola_2& shop = shop2Of(game);
    Shop2Player player{game, shop};
    ASSERT_TRUE(player.playLevel());
    EXPECT_FALSE(globals.IsCustomerLost);
    EXPECT_EQ(shop.topPanel().servedCount(), 10);
}

}  // namespace
}  // namespace parvola

namespace parvola {
namespace {

/// A level of the shop, open and past any tutorial, with no customer in the way.
Parvola_2& openLevel(Game& game) {
    Parvola_2& shop = shop2Of(game);
    openTheShop(game);
    // Both steps follow openTheShop, which may start a walkthrough. With it off the stations take
    // taps freely, and with the customers gone no tap can turn into a serve.
    globals.isWalkThrough = false;
    shop.customers().ShopClose();
    return shop;
}

TEST(Shop2, TheFirstLevelShowsWhatAFirstRunOwnsAndCountsEachUnlockOnce) {
    Game game{{.shop = 2, .level = 1}};
    Parvola_2& shop = shop2Of(game);
    // Places, cream plates and churns are given out from the highest index down: 5, 3 and 2 are
    // owned first, and 4, 2 and 1 are still to come.
    EXPECT_TRUE(shop.bowl(5).place->isVisible());
    EXPECT_FALSE(shop.bowl(4).place->isVisible());
    EXPECT_TRUE(shop.creamPlate(3).spoon->isVisible());
    EXPECT_TRUE(shop.creamPlate(2).lock->isVisible());
    EXPECT_TRUE(shop.churn(2).machine->isVisible());
    EXPECT_FALSE(shop.churn(1).machine->isVisible());
    EXPECT_TRUE(shop.containerDough().isVisible());
    EXPECT_TRUE(shop.stackBowl().isShown());
    EXPECT_TRUE(shop.topping(0).lock->isVisible());
    EXPECT_EQ(globals.UnlockItems.size(), 14u);

    // Level 32 brings the toffee, which counts one achievement row, and all before it.
    const auto count = [](int row) { return store().getInt(keys::achievementCount(2, row)); };
    // Only the level number changes, without a new scene. The check then has to count in one go
    // what the levels up to 32 bring.
    globals.whichLevel = 32;
    shop.CheckItemUnlocked();
    EXPECT_EQ(count(5), 5) << "blueberry, orange, strawberry, sticks and toffee";
    // The three fruits count in both rows, which makes 3 here and, with sticks and toffee, 5 in
    // the row above.
    EXPECT_EQ(count(6), 3) << "the fruits, not the toffee";
    shop.CheckItemUnlocked();
    EXPECT_EQ(count(5), 5) << "an item counts once";
    EXPECT_FALSE(shop.slushCupLock(0).isVisible());
    EXPECT_FALSE(shop.slushCup(0).isVisible()) << "a cup shows once a slush is poured into it";
}

TEST(Shop2, ABowlIsBuiltUpAndABowlServedComesBackEmpty) {
    Game game{{.shop = 2, .level = 30}};
    Parvola_2& shop = openLevel(game);
    const Parvola_2::Bowl& bowl = shop.bowl(5);

    game.tap(*shop.topping(0).pile);
    EXPECT_FALSE(bowl.bowl->isVisible()) << "no bowl, no topping";
    game.tap(shop.stackBowl());
    game.advance(1s);
    ASSERT_TRUE(bowl.bowl->isVisible());
    EXPECT_TRUE(bowl.front->isVisible()) << "a bowl that lands shows its rim";
    // Puts dough into the churn. The bowl stays empty until the churn has finished and its dough
    // is tapped.
    game.tap(shop.container());
    game.advance(2s);
    game.tap(*shop.churn(2).dough);
    EXPECT_FALSE(bowl.plain->isVisible()) << "a machine at work takes no tap";
    // Two seconds have passed already, so the churn has had eleven in all when it is tapped again.
    game.advance(9s);
    game.tap(*shop.churn(2).dough);
    game.advance(1s);
    EXPECT_EQ(bowl.bowl->tag(), 1);
    game.tap(*shop.topping(0).pile);
    game.advance(1s);
    EXPECT_FALSE(bowl.fruitFront->isVisible()) << "toppings wait for the cream";
    game.tap(*shop.creamPlate(1).bowl);
    // Topping, sauce and sticks are tapped right after the cream, with no wait between: the cream
    // has to count from its tap on, not from its landing.
    game.tap(*shop.topping(0).pile);
    game.tap(*shop.sauce(0).plate);
    game.tap(*shop.sticks().plate);
    game.advance(1.5s);
    EXPECT_EQ(bowl.flavour->tag(), 13);
    // Fruit and sticks consist of two sprites each, and both must carry the tag of the kind that
    // was added.
    EXPECT_EQ(bowl.fruitFront->tag(), 16);
    EXPECT_EQ(bowl.fruitBack->tag(), 16);
    EXPECT_EQ(bowl.sauce->tag(), 22);
    EXPECT_EQ(bowl.sticks[0]->tag(), 21);
    EXPECT_EQ(bowl.sticks[1]->tag(), 21);

    // Nobody wants it: two taps throw it away.
    game.tap(*bowl.bowl);
    game.advance(100ms);
    EXPECT_TRUE(bowl.bowl->isVisible()) << "one tap serves only one who wants it";
    game.tap(*bowl.bowl);
    game.advance(1s);
    EXPECT_FALSE(bowl.bowl->isVisible());
    // The new bowl uses the same sprites as the one thrown away, so tag, sauce and sticks must
    // have been reset or they would show again.
    game.tap(shop.stackBowl());
    game.advance(1s);
    EXPECT_EQ(bowl.bowl->tag(), kNoTag);
    EXPECT_FALSE(bowl.sauce->isVisible());
    EXPECT_FALSE(bowl.sticks[0]->isVisible());
    EXPECT_TRUE(bowl.front->isVisible());
}

TEST(Shop2, AFullCounterRefusesMoreBowls) {
    Game game{{.shop = 2, .level = 33}};
    Parvola_2& shop = openLevel(game);
    // Six bowls take the six places; half a second lets each one land before the next tap.
    for (int bowl = 0; bowl < 6; ++bowl) {
        game.tap(shop.stackBowl());
        game.advance(500ms);
    }
    game.tap(shop.stackBowl());
    game.advance(kFrame);
    // Looks for the sign on the shop itself and then one level down, and takes the first one
    // found. A sign nested deeper would not be found.
    const Node* sign = shop.childNamed("NOSPACE");
    if (!sign) {
        for (const auto& child : shop.children()) {
            if (!sign) sign = child->childNamed("NOSPACE");
        }
    }
    ASSERT_NE(sign, nullptr);
    EXPECT_TRUE(sign->isVisible());
}

TEST(Shop2, JuiceAndSlushSpoilAndTwoTapsThrowThemAway) {
    Game game{{.shop = 2, .level = 31}};
    Parvola_2& shop = openLevel(game);
    // Both juices and the slush start together, so one wait of 9.5 s is enough for the three of
    // them.
    for (int j = 0; j < 2; ++j) game.tap(*shop.juice(j).cap);
    game.tap(*shop.slushMachine().bottom);
    game.advance(9.5s);
    ASSERT_EQ(shop.juice(0).fill->percentage(), 100);
    EXPECT_EQ(shop.slushCup(0).tag(), 0);
    game.tap(*shop.umbrellas().pile);
    game.advance(1s);
    EXPECT_TRUE(shop.juice(0).umbrella->isVisible()) << "a decoration goes to the lower slot";
    EXPECT_FALSE(shop.juice(1).umbrella->isVisible());

    // With the second before it, this makes 20 s since they were ready, longer than they keep.
    game.advance(19s);
    EXPECT_EQ(shop.juice(0).glass->tag(), kNoTag) << "spoiled";
    EXPECT_EQ(shop.slushCup(0).tag(), kNoTag) << "spoiled";
    game.tap(*shop.lemons().pile);
    game.tap(*shop.umbrellas().pile);
    game.advance(1s);
    EXPECT_FALSE(shop.juice(0).lemon->isVisible()) << "no lemon on a spoiled juice";
    // Juice 0 already has its umbrella, so this one goes on to juice 1. Unlike the lemon, it does
    // not ask whether the juice is spoiled.
    EXPECT_TRUE(shop.juice(1).umbrella->isVisible()) << "an umbrella on any";

    // A single tap on a spoiled juice only shows the advice and leaves the glass; the second one
    // throws it away.
    game.tap(*shop.juice(0).glass);
    EXPECT_TRUE(game.showsText("Tap Twice"));
    EXPECT_TRUE(shop.juice(0).glass->isVisible());
    game.tap(*shop.juice(0).glass);
    game.advance(1s);
    // The glass comes back by itself, with its tag again but no juice or decoration. A slush cup,
    // thrown away below, stays hidden until the next slush.
    EXPECT_EQ(shop.juice(0).glass->tag(), 2);
    EXPECT_EQ(shop.juice(0).fill->percentage(), 0) << "back empty";
    EXPECT_FALSE(shop.juice(0).umbrella->isVisible());

    game.tap(shop.slushCup(0));
    game.tap(shop.slushCup(0));
    game.advance(1s);
    EXPECT_FALSE(shop.slushCup(0).isVisible());
}

TEST(Shop2, ASlushWaitsInTheMachineUntilACupIsFree) {
    Game game{{.shop = 2, .level = 16}};
    Parvola_2& shop = openLevel(game);
    // The first two slushes go to cups 0 and 1, and the third finds no room. By the end, after 30
    // s, the first has stood for more than its 18 s, but a spoiled slush still takes up its cup.
    for (int slush = 0; slush < 3; ++slush) {
        game.tap(*shop.slushMachine().bottom);
        game.advance(10s);
    }
    EXPECT_TRUE(shop.slushCup(0).isVisible());
    EXPECT_TRUE(shop.slushCup(1).isVisible());
    EXPECT_EQ(shop.slushMachine().slush->percentage(), 100);
    // Two taps empty cup 1, and the machine has to pour without being tapped itself.
    game.tap(shop.slushCup(1));
    game.tap(shop.slushCup(1));
    game.advance(kFrame);
    EXPECT_EQ(shop.slushMachine().slush->percentage(), 0) << "it fills the freed cup at once";
    game.advance(1s);
    EXPECT_TRUE(shop.slushCup(1).isVisible());
}

TEST(Shop2, ASlushThrownAwayOnItsWayDoesNotSpoilTheNextOne) {
    Game game{{.shop = 2, .level = 16}};
    Parvola_2& shop = openLevel(game);
    Sprite& cup = shop.slushCup(0);
    game.tap(*shop.slushMachine().bottom);
    // Just short of the pouring; from here single frames are advanced to catch the cup while it is
    // still fading in.
    game.advance(8.9s);
    while (!cup.isVisible()) game.advance(kFrame);
    ASSERT_LT(cup.opacity(), kOpaque) << "still on its way";
    game.tap(cup);
    game.tap(cup);
    game.advance(1s);
    ASSERT_FALSE(cup.isVisible());

    game.tap(*shop.slushMachine().bottom);
    game.advance(9.5s);
    ASSERT_EQ(cup.tag(), 0);
    // About 20.5 s have passed since the first slush was thrown away. A timer left over from it
    // would have run out after 18 s and spoiled this one, which is only some 10 s old.
    game.advance(10s);
    EXPECT_EQ(cup.tag(), 0) << "the next slush keeps its own 18 s";
    // Now the second slush is more than 19 s old and has to be spoiled.
    game.advance(9s);
    EXPECT_EQ(cup.tag(), kNoTag);
}

TEST(Shop2, ACandyThatNobodyWantsStaysAndOneThatIsWantedComesAgain) {
    Game game{{.shop = 2, .level = 34}};
    Parvola_2& shop = openLevel(game);
    const Sprite& candy = *shop.candy(0).item;
    // openLevel has closed the shop to customers, so nobody can want the candy, and the tap must
    // leave both the candy and its tag as they are.
    game.tap(candy);
    game.advance(1s);
    EXPECT_TRUE(candy.isVisible());
    EXPECT_EQ(candy.tag(), 4);
}

TEST(Shop2, AFreshInstallTeachesOnItsTenWalkthroughLevelsOnly) {
    // The order counts as well as the levels. Level 23 is in the list although its walkthrough
    // ends as soon as it starts, as the next test shows.
    EXPECT_EQ(walkthroughLevels(2), (std::vector{1, 7, 8, 9, 11, 13, 23, 24, 27, 34}));
}

TEST(Shop2, Level23ShowsNoHintsWithoutItsWalkthrough) {
    Game game{{.shop = 2, .level = 23}};
    Parvola_2& shop = shop2Of(game);
    openTheShop(game);
    EXPECT_FALSE(globals.isWalkThrough) << "its walkthrough ends as soon as it starts";
    // A juice with a lemon is made here step by step, and neither a hint nor one of the two texts
    // may appear on the way.
    game.tap(*shop.juice(0).cap);
    game.advance(9.5s);
    game.tap(*shop.lemons().pile);
    game.advance(2s);
    EXPECT_EQ(shop.hintedNode(), nullptr);
    EXPECT_FALSE(game.showsText("Tap to lemon topping"));
    EXPECT_FALSE(game.showsText("Tap to Serve"));
    EXPECT_TRUE(shop.juice(0).lemon->isVisible());
    game.tap(shop.stackBowl());
    game.advance(1s);
    EXPECT_TRUE(shop.bowl(5).bowl->isVisible()) << "every station still takes taps";
}

TEST(Shop2, AWalkthroughTakesTapsOnlyOnItsStationAndOnlyOnce) {
    Game game{{.shop = 2, .level = 1}};
    Parvola_2& shop = shop2Of(game);
    openTheShop(game);
    ASSERT_EQ(shop.hintedNode(), &shop.stackBowl());
    // This station comes later in the walkthrough. A second is left for its dough to appear, so
    // that a late reaction would be noticed too.
    game.tap(shop.container());
    game.advance(1s);
    EXPECT_FALSE(shop.churn(2).dough->isVisible()) << "only the hinted station";
    game.tap(shop.stackBowl());
    game.advance(100ms);
    // Now the container is the next station, but the spotlight is still on its way to it, so the
    // tap is lost and not kept for later.
    game.tap(shop.container());
    game.advance(2s);
    EXPECT_FALSE(shop.churn(2).dough->isVisible()) << "not while the spotlight moves";

    Shop2Player player{game, shop};
    // Goes on in the middle of the walkthrough, finishes it and wins the level, which marks the
    // walkthrough as done.
    ASSERT_TRUE(player.playLevel());
    restartLevel(game, 1);
    openTheShop(game);
    EXPECT_FALSE(globals.isWalkThrough);
    // The shop is looked up again, because restartLevel has opened a new scene and the reference
    // above belongs to the old one.
    EXPECT_EQ(shop2Of(game).hintedNode(), nullptr);
}

}  // namespace
}  // namespace parvola
