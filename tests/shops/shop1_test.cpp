/*
 * Plays shop 1 by touches and checks its stations, walkthroughs, machines and level results. The
 * helpers write to the config which items are owned, and replay then opens the level anew so that
 * the shop counts them in; the tests go on with the shop that it returns. Some tests tap single
 * stations and compare tags, visibility and sounds after exact waits, while others let a
 * Shop1Player play a walkthrough or a whole level. Tags stand for the parts of a cone, and an
 * empty layer reads as -1.
 */
#include "engine/services/store.h"
#include "kit/routes.h"
#include "levelflow/success_popup.h"
#include "state/globals.h"
#include "state/keys.h"
#include "state/level_result.h"
#include "state/shop_tables.h"
#include "support/drawn_box.h"
#include "support/shop1_player.h"

namespace parvola {
namespace {

/// Every item that is sold comes to the player on the level where it is offered.
void ownEachItemFromItsLevel() {
    // Only items whose unlockLevel lies beyond the last level are changed; they would not come by
    // themselves within the game's levels. The others keep their own unlock level.
    for (const ItemRow& row : shopTable(1).items) {
        if (row.unlockLevel > kLevelCount) Parvola_1_Config.SetUnlockedItemLevel(row.item, row.level);
    }
}

/// What a player who buys everything as soon as it is offered owns on that level.
void buyEverythingOfferedBy(int level) {
    // An unlock level of 0 lies below the first level, so the item counts as owned at once. For
    // level 6 the rows offered at levels 1 to 6 are set and those from 7 on stay as they are.
    for (const ItemRow& row : shopTable(1).items) {
        if (row.level <= level) Parvola_1_Config.SetUnlockedItemLevel(row.item, 0);
    }
}

/// The level again, as the intro starts it, with what the store now holds counted in.
Parvola_1& replay(Game& game, int level) {
    // The level number and the config have to be set before the route is opened, because the shop
    // takes them in as it starts. The frame after it lets the new scene come up before it is
    // looked up.
    globals.whichLevel = level;
    goTo(Route::Shop);
    game.advance(kFrame);
    return shop1Of(game);
}

// The counts are kept in the store, under the shop and a row, so they last when a level is opened
// again.
int achievements(int row) { return store().getInt(keys::achievementCount(1, row)); }

// Gives the item's own tag first and then those of its direct children in their order, without
// going deeper. A cone 15 with cream 1, syrup 4 and topping 7 gives 15, 1, -1, 4, 7, -1.
std::vector<int> tagsOf(const Node& item) {
    std::vector<int> tags{item.tag()};
    for (const auto& child : item.children()) tags.push_back(child->tag());
    return tags;
}

/// A level in play, past its sign, without a walkthrough.
struct Playing {
    // The items are marked as owned only once the Game exists, and replay then opens the level a
    // second time so that they count. Without items in the list the shop has just what comes with
    // the level.
    explicit Playing(int level, std::initializer_list<int> owned = {}) : game{{.shop = 1, .level = level}} {
        for (const int item : owned) Parvola_1_Config.SetUnlockedItemLevel(item, 0);
        shop = &replay(game, level);
        openTheShop(game);
        // A walkthrough's spotlight has closed in by now, and takes no more touches.
        game.advance(1s);
        // Cleared last, since opening the shop may start a walkthrough that would limit which
        // stations take a tap.
        globals.isWalkThrough = false;
    }
    Game game;
    // Not owned: it points to the scene that replay opened, so it must not be used after another
    // replay.
    Parvola_1* shop = nullptr;
};

TEST(Shop1, TheFirstLevelOpensWithWhatAFirstRunOwns) {
    Game game{{.shop = 1, .level = 1}};
    Parvola_1& shop = shop1Of(game);
    EXPECT_FALSE(game.shows("StartBtn.png")) << "level 1 has no upgrade overlay";
    EXPECT_TRUE(shop.coneThumb(0).isVisible());
    EXPECT_TRUE(shop.creamThumb(0).isVisible());
    // The topping owned first is index 1, not 0. Its tag is 7, the same as that of the first lid
    // in its group below.
    EXPECT_TRUE(shop.toppingThumb(1).isVisible());
    EXPECT_FALSE(shop.place(0).lock->isVisible());
    EXPECT_FALSE(shop.coneThumb(1).isVisible());
    EXPECT_TRUE(shop.coneLock(1).isVisible());
    EXPECT_TRUE(shop.place(1).lock->isVisible());
    EXPECT_FALSE(shop.syrupBowl(0).isVisible());
    EXPECT_FALSE(shop.fruitPlate(0).fruit->isVisible());
    EXPECT_FALSE(shop.machine(0).body->isVisible());
    EXPECT_FALSE(shop.machine(0).cone->isVisible());

    std::vector<std::size_t> groups;
    groups.reserve(globals.UnlockItems.size());
    for (const auto& group : globals.UnlockItems) groups.push_back(group.size());
    // The sizes are compared as one list, so a missing, added or reordered group is noticed as
    // well as a wrong size.
    EXPECT_EQ(groups, (std::vector<std::size_t>{4, 6, 2, 3, 3, 6}));
    EXPECT_EQ(globals.UnlockItems[1][0].lock()->tag(), 7) << "the lid of topping 2 comes first";
    // The lids of toppings 5 and 6 show each other's pictures.
    EXPECT_EQ(shop.toppingLid(4).tag(), 10);
    EXPECT_EQ(shop.toppingLid(4).position(), (Vec2{873, 368}));
}

TEST(Shop1, AnItemComesWithItsLevelAndCountsItsAchievementsOnce) {
    {
        // The inner block ends this game before the next one starts, as both would work on the
        // same globals and config.
        Game game{{.shop = 1, .level = 11}};
        EXPECT_FALSE(shop1Of(game).machine(0).body->isVisible());
    }
    Game game{{.shop = 1, .level = 12}};
    Parvola_1& shop = shop1Of(game);
    for (Sprite* part : {shop.machine(0).body, shop.machine(0).front, shop.machine(0).cone, shop.machine(0).coneFront})
        EXPECT_TRUE(part->isVisible());
    EXPECT_EQ(shop.machine(0).cream->percentage(), 0);
    EXPECT_FALSE(shop.machine(0).bar->isVisible());
    EXPECT_EQ(achievements(4), 1);
    // The cherry came with level 9 on the way here: it counts in two rows, and row 5 also holds the first topping.
    EXPECT_EQ(achievements(5), 2);
    EXPECT_EQ(achievements(6), 1);
    // The check is repeated twice, directly and by opening the level again; neither may count the
    // machine a second time.
    shop.CheckItemUnlocked();
    replay(game, 12);
    EXPECT_EQ(achievements(4), 1) << "counted on the first unlock only";
    // Level 20 is the last without the second machine. Opening 21 unlocks it and brings row 4 from
    // 1 to 2, one for each machine.
    EXPECT_FALSE(replay(game, 20).machine(1).body->isVisible());
    EXPECT_TRUE(replay(game, 21).machine(1).body->isVisible()) << "the second machine comes with level 21";
    EXPECT_EQ(achievements(4), 2);
}

/// Plays a level's walkthrough by touches, and notes the station that each hint points at.
std::vector<const Node*> playTheWalkthrough(Game& game, Parvola_1& shop) {
    // Expects a level that has just been opened and still has its walkthrough ahead; otherwise the
    // check below fails and the loop has nothing to play.
    openTheShop(game);
    EXPECT_TRUE(globals.isWalkThrough);
    Shop1Player player{game, shop};
    std::vector<const Node*> hinted;
    // At most 300 moments of 150 ms, or 45 s, so a walkthrough that gets stuck ends in a failure
    // and not in an endless loop.
    for (int moment = 0; moment < 300 && globals.isWalkThrough; ++moment) {
        // Noted before the player acts, and only when the hint has moved. A station that is hinted
        // for several steps in a row, as the machine is, appears once. A moment without a hint
        // would be noted as a null pointer and make the comparison fail.
        if (hinted.empty() || hinted.back() != shop.hintedNode()) hinted.push_back(shop.hintedNode());
        player.act();
        game.advance(150ms);
    }
    EXPECT_FALSE(globals.isWalkThrough) << "the walkthrough of level " << globals.whichLevel << " did not end";
    return hinted;
}

// The parameters are the level and whether the player has bought everything offered by then.
class Shop1Walkthrough : public testing::TestWithParam<std::tuple<int, bool>> {};

TEST_P(Shop1Walkthrough, LeadsFromTheConeToTheServeAndThenTheLevelIsWon) {
    const auto [level, bought] = GetParam();
    Game game{{.shop = 1, .level = level}};
    // Purchases change which station of a family is the last one owned, and so where the hints
    // must point.
    if (bought) buyEverythingOfferedBy(level);
    Parvola_1& shop = replay(game, level);
    const std::vector<const Node*> hinted = playTheWalkthrough(game, shop);

    // Each hint shows the last station of its family that is owned.
    auto last = [](auto station, int count) {
        // Searches from the highest index down. If only stations 0 and 1 of 4 are visible, 3 and 2
        // are skipped and 1 is taken; station 0 is the fallback and is not checked.
        int k = count - 1;
        while (k > 0 && !station(k).isVisible()) --k;
        return &station(k);
    };
    // The lambdas must return Sprite& explicitly: the address is taken of what they return, and a
    // plain auto would try to return a copy.
    const Node* cone = last([&](int k) -> Sprite& { return shop.coneThumb(k); }, 4);
    const Node* cream = last([&](int k) -> Sprite& { return shop.creamThumb(k); }, 3);
    // The counter is empty when the walkthrough starts, so its cone lands on place 0 and is served
    // from there.
    const Node* serve = shop.place(0).cone;
    std::vector<const Node*> expected;
    // Cone, cream and serve are common to levels 1, 6 and 9, which differ in the third station:
    // topping, syrup or fruit. Level 12 teaches the machine alone, whose body is tapped both to
    // start it and to serve.
    switch (level) {
        case 1: expected = {cone, cream, last([&](int k) -> Sprite& { return shop.toppingThumb(k); }, 6), serve}; break;
        case 6: expected = {cone, cream, last([&](int k) -> Sprite& { return shop.syrupBowl(k); }, 3), serve}; break;
        case 9:
            expected = {cone, cream, last([&](int k) -> Sprite& { return *shop.fruitPlate(k).fruit; }, 2), serve};
            break;
        default: expected = {shop.machine(0).body}; break;
    }
    EXPECT_EQ(hinted, expected);
    EXPECT_EQ(shop.hintedNode(), nullptr);
    EXPECT_TRUE(Parvola_1_Config.IsWalkThroughCompletedAtLevel(level));

    // The same level is played on from where the walkthrough left it, to show that it can still be
    // won.
    Shop1Player player{game, shop};
    EXPECT_TRUE(player.playLevel()) << "level " << level;
}

// Four levels, each without and with the purchases, make eight runs.
INSTANTIATE_TEST_SUITE_P(Shop1, Shop1Walkthrough, testing::Combine(testing::Values(1, 6, 9, 12), testing::Bool()));

TEST(Shop1, AGlidingHintHoldsItsStationForASecondWhileTheSpotlightMoves) {
    Game game{{.shop = 1, .level = 1}};
    Parvola_1& shop = shop1Of(game);
    openTheShop(game);
    // Long enough for the first spotlight to close in, as taps before that would be refused.
    game.advance(1.2s);
    const Node* cone = shop.hintedNode();
    ASSERT_NE(cone, nullptr);
    game.tap(*cone);
    // Advances frame by frame, so that the change of the hint is caught to within one frame. The
    // waits below count from there: still held at 900 ms, free at 1100 ms.
    for (int frame = 0; frame < 300 && shop.hintedNode() == cone; ++frame) game.advance(kFrame);
    const Node* cream = shop.hintedNode();
    ASSERT_NE(cream, cone);

    // Held as the spotlight glides over: busy, as a station is while it works, so that no tap and no other station's
    // step takes it. The frame refuses touches for that second too.
    game.advance(800ms);
    EXPECT_TRUE(cream->isBusy());
    game.tap(*cream);
    game.advance(100ms);
    EXPECT_EQ(shop.hintedNode(), cream) << "a tap while the spotlight glides over";
    game.advance(200ms);
    EXPECT_FALSE(cream->isBusy());
    game.tap(*cream);
    game.advance(500ms);
    EXPECT_NE(shop.hintedNode(), cream) << "once it has arrived";
}

TEST(Shop1, TheMachineWalkthroughWaitsForTheSoftyAndEndsAtItsServe) {
    Game game{{.shop = 1, .level = 12}};
    Parvola_1& shop = shop1Of(game);
    openTheShop(game);
    game.advance(1.2s);
    EXPECT_TRUE(game.showsText("Tap On The Machine"));
    // Reads the panel anew on each call and turns the clock into seconds, so that two moments can
    // be compared as plain numbers.
    auto left = [&shop] { return shop.topPanel().minutes() * 60 + shop.topPanel().seconds(); };
    const int seconds = left();
    game.tap(*shop.machine(0).body);
    game.advance(kFrame);
    EXPECT_TRUE(game.showsText("Wait till the softy gets ready"));
    // With the frame before it this is just over the nine seconds that a making takes.
    game.advance(9s);
    EXPECT_TRUE(game.showsText("Tap on the Softy"));
    EXPECT_EQ(left(), seconds) << "the clock waits for the first serve";
    game.tap(*shop.machine(0).body);
    game.advance(1s);
    EXPECT_FALSE(globals.isWalkThrough);
    EXPECT_EQ(shop.hintedNode(), nullptr);
    game.advance(2s);
    // The walkthrough has ended with the serve, so now the clock must have lost time.
    EXPECT_LT(left(), seconds);
}

class Shop1EveryLevel : public testing::TestWithParam<int> {};

TEST_P(Shop1EveryLevel, IsWonByTouchesWithEachItemOwnedFromItsLevel) {
    const int level = GetParam();
    std::string tries;
    // Customers come in another order with another seed; a player may take a level more than once.
    for (std::uint32_t attempt = 0; attempt < 3; ++attempt) {
        // The seed depends on level and attempt, so a failure can be repeated: level 7 is tried
        // with 7, 107 and 207. Each attempt gets a new Game and starts from the beginning.
        Game game{{.seed = static_cast<std::uint32_t>(level) + 100 * attempt, .shop = 1, .level = level}};
        ownEachItemFromItsLevel();
        Parvola_1& shop = replay(game, level);
        Shop1Player player{game, shop};
        // One win passes the test at once, and the notes on lost attempts are then dropped. They
        // are reported only if all three are lost.
        if (player.playLevel()) return;
        tries += fmt::format(" [coins {} of {}, stars {}, served {} of {}, lost {}]", getCurLevel_GetCoin(),
                             globals.LevelCoinTarget, getCurLevel_GetStar(), shop.topPanel().servedCount(),
                             shop.topPanel().customerTarget(), globals.IsCustomerLost);
    }
    ADD_FAILURE() << "level " << level << " was lost three times:" << tries;
}

// Range leaves out its end, so the 1 is added to include the last level.
INSTANTIATE_TEST_SUITE_P(Shop1, Shop1EveryLevel, testing::Range(1, kLevelCount + 1));

TEST(Shop1, AConeGoesToTheFirstFreePlaceAndEachLayerToTheFirstConeThatLacksIt) {
    // Of these items, 16, 1 and 4 are the tags that the checks below find for the second cone
    // shape, the second cream and the second syrup.
    Playing level{13, {20, 21, 22, 16, 1, 4}};
    Game& game = level.game;
    Parvola_1& shop = *level.shop;
    auto pick = [&](int shape) {
        game.tap(shop.coneThumb(shape));
        // The cone has to land before the next pick, since a pick during its flight is ignored.
        game.advance(400ms);
    };
    auto add = [&](Sprite& station) {
        game.tap(station);
        game.advance(500ms);
    };
    // Three cones fill places 0 to 2 with the shapes 0, 1 and 0.
    pick(0);
    pick(1);
    pick(0);
    ASSERT_TRUE(shop.place(2).cone->isVisible());
    EXPECT_EQ(shop.place(1).cone->tag(), 16);
    // Free place 1 by throwing its cone away: the next cone takes place 1, and the one after place 3.
    game.tap(*shop.place(1).spot);
    game.tap(*shop.place(1).spot);
    EXPECT_FALSE(shop.place(1).cone->isVisible()) << "free as soon as the cone flies";
    game.advance(400ms);
    // After these two picks places 0 to 3 hold the cones 15, 16, 15 and 16.
    pick(1);
    pick(1);
    EXPECT_EQ(shop.place(1).cone->tag(), 16);
    EXPECT_EQ(shop.place(3).cone->tag(), 16);

    // Each cream skips the cones that have one: the first goes to place 0, the second to place 1.
    // The syrups then follow in the same way.
    add(shop.creamThumb(1));
    add(shop.creamThumb(0));
    EXPECT_EQ(shop.place(0).cream->tag(), 1);
    EXPECT_EQ(shop.place(1).cream->tag(), 0);
    add(shop.syrupBowl(1));
    add(shop.syrupBowl(0));
    EXPECT_EQ(shop.place(0).syrup->tag(), 4);
    EXPECT_EQ(shop.place(1).syrup->tag(), 3);
    EXPECT_FALSE(shop.place(2).syrup->isVisible()) << "a syrup needs a cream";
    // A cone of shape 2 with cream 1 only, as a customer's order carries it.
    add(shop.creamThumb(0));
    // Places 2 and 3 are the ones still without cream, so the first of these taps serves place 2
    // and the second place 3.
    add(shop.creamThumb(0));
    EXPECT_EQ(tagsOf(*shop.place(3).cone), (std::vector<int>{16, 0, -1, -1, -1, -1}));
    add(shop.toppingThumb(1));
    // The topping goes to place 0, the first cone that has a cream and no topping yet. The two
    // layers that stay empty keep -1 between and after the others.
    EXPECT_EQ(tagsOf(*shop.place(0).cone), (std::vector<int>{15, 1, -1, 4, 7, -1}));
}

TEST(Shop1, RefusesATapThatHasNowhereToGo) {
    struct Case {
        const char* what;
        // A function rather than a sprite, because each case opens a shop of its own and the
        // station exists only then.
        std::function<Sprite&(Parvola_1&)> station;
        bool coneFirst;
        // Adds a cream and also a syrup. It needs coneFirst as well, since a cream without a cone
        // is itself refused.
        bool creamFirst;
    };
    const std::vector<Case> cases{
        {"a second cone with one place", [](Parvola_1& s) -> Sprite& { return s.coneThumb(0); }, true, false},
        {"a cream with no cone", [](Parvola_1& s) -> Sprite& { return s.creamThumb(0); }, false, false},
        {"a syrup on a cone without cream", [](Parvola_1& s) -> Sprite& { return s.syrupBowl(0); }, true, false},
        {"a topping on a cone without cream", [](Parvola_1& s) -> Sprite& { return s.toppingThumb(1); }, true, false},
        {"a cherry on a cone without cream", [](Parvola_1& s) -> Sprite& { return *s.fruitPlate(0).fruit; }, true,
         false},
        {"a second syrup", [](Parvola_1& s) -> Sprite& { return s.syrupBowl(0); }, true, true},
    };
    for (const Case& refused : cases) {
        // Nothing is bought here: level 9 still has a single place, but syrup and cherry have
        // already come.
        Playing level{9};
        Game& game = level.game;
        Parvola_1& shop = *level.shop;
        if (refused.coneFirst) game.tap(shop.coneThumb(0));
        game.advance(500ms);
        if (refused.creamFirst) {
            game.tap(shop.creamThumb(0));
            game.advance(500ms);
            game.tap(shop.syrupBowl(0));
            game.advance(500ms);
        }
        const std::vector<int> before = tagsOf(*shop.place(0).cone);
        // Sounds from the setup are removed, so that the refusal heard below comes from the tap
        // under test.
        game.speaker.effects.clear();
        game.tap(refused.station(shop));
        EXPECT_THAT(game.speaker.effects, testing::Contains("wrong tap.mp3")) << refused.what;
        EXPECT_TRUE(game.shows("CommonPanel_ItemNoSpace.png")) << refused.what;
        game.advance(500ms);
        // A refusal must leave the cone as it was, also after the time in which a layer would have
        // landed.
        EXPECT_EQ(tagsOf(*shop.place(0).cone), before) << refused.what;
        EXPECT_FALSE(shop.flyingCone().isBusy()) << refused.what;
    }
}

TEST(Shop1, ASecondPickWhileTheFirstIsOnItsWayIsIgnoredWithoutARefusal) {
    Playing level{7, {20, 16}};
    Game& game = level.game;
    Parvola_1& shop = *level.shop;
    game.tap(shop.coneThumb(0));
    // The first cone is still in the air. The two picks that follow are dropped and not queued, so
    // later only place 0 holds a cone.
    game.advance(100ms);
    game.speaker.effects.clear();
    game.tap(shop.coneThumb(1));
    game.tap(shop.coneThumb(0));
    game.advance(500ms);
    EXPECT_THAT(game.speaker.effects, testing::Not(testing::Contains("wrong tap.mp3")));
    EXPECT_TRUE(shop.place(0).cone->isVisible());
    EXPECT_FALSE(shop.place(1).cone->isVisible());
}

TEST(Shop1, TwoQuickTapsThrowAConeAwayForFiveCoinsButNeverBelowNothing) {
    Playing level{2};
    Game& game = level.game;
    Parvola_1& shop = *level.shop;
    // With 3 coins the loss of 5 ends at 0 and not at -2.
    shop.topPanel().IncreaseCoinProgress(3);
    game.tap(shop.coneThumb(0));
    game.advance(500ms);
    game.tap(*shop.place(0).spot);
    game.advance(500ms);
    game.tap(*shop.place(0).spot);
    // The taps were 500 ms apart, too long for a pair. The next tap comes 100 ms after the last
    // one and does make a pair with it.
    game.advance(100ms);
    EXPECT_TRUE(shop.place(0).cone->isVisible()) << "two taps far apart only offer it twice";
    game.tap(*shop.place(0).spot);
    game.advance(kFrame);
    EXPECT_FALSE(shop.place(0).cone->isVisible());
    EXPECT_EQ(shop.topPanel().coins(), 0);
    EXPECT_THAT(game.speaker.effects, testing::Contains("dustbin throw 1.mp3"));
    game.advance(1s);
    // The front of the cone is a sprite of its own and has to be cleared too, or the next cone
    // would start with its remains.
    EXPECT_FALSE(shop.place(0).front->isVisible());
    EXPECT_EQ(shop.place(0).front->tag(), kNoTag);
}

TEST(Shop1, AMachineFillsItsConeInSixSecondsAndServesItFromNine) {
    Playing level{12};
    Game& game = level.game;
    Parvola_1& shop = *level.shop;
    const Parvola_1::Machine& machine = shop.machine(0);
    game.tap(*machine.body);
    EXPECT_EQ(machine.cone->tag(), 14);
    EXPECT_TRUE(machine.bar->isVisible());
    EXPECT_TRUE(machine.particles->isEmitting());
    game.advance(6.05s);
    // A full cone is not yet a ready one: filling takes six seconds, but the machine works on
    // until nine and stays silent when tapped meanwhile, without even the sound of a refusal.
    EXPECT_EQ(machine.cream->percentage(), 100);
    game.speaker.effects.clear();
    game.tap(*machine.body);
    EXPECT_THAT(game.speaker.effects, testing::IsEmpty()) << "a making machine takes no tap";
    game.advance(3s);
    EXPECT_TRUE(machine.ready);
    EXPECT_FALSE(machine.particles->isEmitting());
    EXPECT_EQ(machine.lamp->picture().name, "shop_1_icecream_machine_off.png");
    game.advance(300ms);
    EXPECT_FALSE(machine.bar->isVisible());
    // A machine cone has only two layers of its own, so it gives three tags where a cone on the
    // counter gives six.
    EXPECT_EQ(tagsOf(*machine.cone), (std::vector<int>{14, -1, -1}));
}

TEST(Shop1, EachMakingEndsWithTheMachineInOnePiece) {
    // The shake stops wherever it stands; without a way back, machine, cream and cone drift apart.
    Playing level{12};
    Game& game = level.game;
    Parvola_1& shop = *level.shop;
    const Parvola_1::Machine& machine = shop.machine(0);
    const std::vector<const Node*> parts{machine.body,      machine.cone,  machine.cream,
                                         machine.coneFront, machine.front, machine.particles};
    std::vector<Vec2> rests;
    rests.reserve(parts.size());
    // Taken before the first making. Positions are compared exactly, so even a small offset
    // counts.
    for (const Node* part : parts) rests.push_back(part->position());
    // Three makings in a row, because a drift left by each one would add up.
    for (int making = 0; making < 3; ++making) {
        game.tap(*machine.body);
        game.advance(9.1s);
        game.tap(*machine.body);
        // With two taps the cone goes whether a customer wants it, which takes one tap, or nobody
        // does.
        game.tap(*machine.body);
        game.advance(1s);
        ASSERT_TRUE(machine.cone->isVisible());
        for (std::size_t part = 0; part < parts.size(); ++part) EXPECT_EQ(parts[part]->position(), rests[part]);
    }
}

TEST(Shop1, AServedOrThrownMachineConeIsFollowedByAnEmptyOne) {
    for (const bool served : {true, false}) {
        Game game{{.shop = 1, .level = 12}};
        Parvola_1& shop = shop1Of(game);
        const Parvola_1::Machine& machine = shop.machine(0);
        openTheShop(game);
        game.advance(1s);
        // The served round keeps the walkthrough, whose customer wants this cone. The other round
        // starts with 8 coins, so that throwing it away for 5 leaves the 3 checked at the end.
        if (!served) {
            globals.isWalkThrough = false;
            shop.topPanel().IncreaseCoinProgress(8);
        }
        game.tap(*machine.body);
        game.advance(9.1s);
        // Nobody wants a plain cone any more.
        if (!served) {
            // Without this the first tap could serve the cone to a customer who ordered it, and
            // nothing would be thrown away.
            for (int type = 0; type < kCustomerTypes; ++type) {
                for (Sprite* slot : shop.customers().customer(type).slots) {
                    if (slot->tag() == 14) slot->setTag(kNoTag);
                }
            }
        }
        game.speaker.effects.clear();
        game.tap(*machine.body);
        if (!served) game.tap(*machine.body);
        // The cone disappears with the tap itself; its empty successor takes up to a second to
        // show.
        EXPECT_FALSE(machine.cone->isVisible());
        EXPECT_EQ(machine.cone->tag(), kNoTag);
        game.advance(1s);
        EXPECT_TRUE(machine.cone->isVisible());
        EXPECT_EQ(machine.cream->percentage(), 0);
        EXPECT_EQ(machine.cone->tag(), kNoTag) << "until the next making";
        EXPECT_EQ(machine.cone->scale(), 1) << "the new cone's pulse ends at its true size";
        EXPECT_EQ(std::ranges::count(game.speaker.effects, "cone come in machine 1.mp3"), served ? 1 : 0);
        if (!served) {
            EXPECT_EQ(shop.topPanel().coins(), 3);
        }
    }
}

TEST(Shop1, TheServingStandLeavesTheCreamsAndToppingsBesideItInFull) {
    Game game{{.shop = 1, .level = 40}};
    // Everything is owned, so that the creams and toppings are checked as they stand in a full
    // shop.
    buyEverythingOfferedBy(40);
    Parvola_1& shop = replay(game, 40);
    std::vector<const Sprite*> stand;
    // Goes through the nodes of the shop and picks the parts of the stand by the start of their
    // picture's name. The count of three guards against a renamed picture, with which the loop
    // below would check nothing.
    shop.walk([&](Node& node) {
        const auto* sprite = dynamic_cast<const Sprite*>(&node);
        if (sprite && sprite->picture().name.starts_with("shop1_icecream_use_panel")) stand.push_back(sprite);
    });
    ASSERT_EQ(stand.size(), 3U);
    std::vector<const Sprite*> beside;
    beside.reserve(9);
    for (int k = 0; k < 3; ++k) beside.push_back(&shop.creamThumb(k));
    for (int k = 0; k < 6; ++k) beside.push_back(&shop.toppingThumb(k));

    for (const Sprite* part : stand) {
        const DrawnPixels pixels{*part};
        // The pixels of a part count from its own corner, while the stations are measured in the
        // space around them, so this corner is subtracted below.
        const Vec2 corner = part->boundingBox().origin;
        for (const Sprite* station : beside) {
            const Rect drawn = station->toParent()(drawnBox(*station));
            int covered = 0;
            // Visits each whole pixel of the station's drawn box and looks up the stand at that
            // spot. With the box at 300, 200 and the corner at 280, 150, pixel 3, 4 reads the
            // stand at 23, 54. Alpha up to 12 counts as not covering.
            for (int x = 0; x < static_cast<int>(drawn.size.width); ++x)
                for (int y = 0; y < static_cast<int>(drawn.size.height); ++y)
                    if (pixels.at(drawn.origin + Vec2{static_cast<float>(x), static_cast<float>(y)} - corner).a > 12)
                        ++covered;
            EXPECT_EQ(covered, 0) << part->picture().name << " covers " << station->picture().name;
        }
    }
}

}  // namespace
}  // namespace parvola
