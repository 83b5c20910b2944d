/*
 * Plays shop 3 by simulated touches and checks what the screen shows, what is saved in
 * Parvola_3_Config and which sounds are running. A test builds a Game for one level, opens the
 * shop and then mixes taps with game.advance, since drinks, flights and hints need simulated time.
 * Purchases are written to the config after the Game exists, and the shop is then entered again
 * through globals.whichLevel and goTo so that it counts them in. The two parameterised suites let
 * Shop3Player choose the taps, while the other tests tap given stations and depend on exact
 * timings.
 */
#include <fmt/core.h>

#include <functional>
#include <map>

#include "engine/scene/input.h"
#include "kit/routes.h"
#include "levelflow/result_popup.h"
#include "levelflow/success_popup.h"
#include "state/balances.h"
#include "state/globals.h"
#include "state/level_result.h"
#include "state/shop_tables.h"
#include "support/shop3_player.h"

namespace parvola {
namespace {

/// Every item that is sold comes to the player on the level where it is offered.
void ownEachItemFromItsLevel() {
    // An unlockLevel above kLevelCount can't be reached by playing, which is how the sold items
    // are picked out here. Items that a level unlocks by itself are left as they are.
    for (const ItemRow& row : shopTable(3).items) {
        if (row.unlockLevel > kLevelCount) Parvola_3_Config.SetUnlockedItemLevel(row.item, row.level);
    }
}

/// What the upgrade overlay before a level could have sold already: the next item of each family, as far as the
/// levels before have unlocked the one before it.
void buyWhatIsSoldBefore(int level) {
    // Each pair is an item and the first level that may count it as bought: level 7 gets 25, 11,
    // 16, 22 and 32, but not 36 or 40, and level 1 gets nothing. Only the first entry names
    // std::pair, and the braces after it take their type from it.
    for (const auto& [item, from] : {std::pair{25, 2}, {11, 2}, {16, 2}, {22, 4}, {32, 7}, {36, 9}, {40, 11}}) {
        if (level >= from) Parvola_3_Config.SetUnlockedItemLevel(item, 0);
    }
}

// The parameters are the level and whether the items sold before it have been bought, so a
// walkthrough is tried both with the bare shop and with a better equipped one.
class Shop3Walkthrough : public testing::TestWithParam<std::tuple<int, bool>> {};

TEST_P(Shop3Walkthrough, IsPlayedByTouchesToItsFirstServe) {
    const auto [level, bought] = GetParam();
    Game game{{.shop = 3, .level = level}};
    if (bought) {
        buyWhatIsSoldBefore(level);
        // The Game has already put up a shop without the purchases, so the level is entered a
        // second time after they are written.
        globals.whichLevel = level;
        goTo(Route::Shop);
        game.advance(kFrame);
    }
    // Fetched after the possible second entry, so that the reference belongs to the shop now on
    // screen.
    Parvola_3& shop = shop3Of(game);
    openTheShop(game);
    ASSERT_TRUE(globals.isWalkThrough);
    game.advance(1.2s);
    // Needs an entry for each level in the suite's Values list below, because at() throws on a
    // level it doesn't know.
    const std::map<int, std::string> firstHints{{1, "Tap On The Bowl"},    {2, "Tap On The Bowl"},
                                                {4, "Tap On The Cone"},    {7, "Tap On The Machine"},
                                                {9, "Tap On The Machine"}, {11, "Tap on thumb"}};
    EXPECT_TRUE(game.showsText(firstHints.at(level)));
    Shop3Player player{game, shop};
    // At most 600 steps of 150 ms, which is 90 s of game time, so a walkthrough that never ends
    // fails the test instead of hanging it.
    for (int step = 0; step < 600 && globals.isWalkThrough; ++step) {
        player.act();
        game.advance(150ms);
    }
    EXPECT_FALSE(globals.isWalkThrough) << "the walkthrough of level " << level << " ends at its first serve";
    EXPECT_TRUE(Parvola_3_Config.IsWalkThroughCompletedAtLevel(level));
    game.advance(2s);
    EXPECT_GE(shop.topPanel().coins(), 4) << "the first order was paid";
    EXPECT_FALSE(game.shows("Complete_PopupBg.png")) << "the screen is no longer dimmed";
}

// Six levels, each with and without purchases, make twelve runs.
INSTANTIATE_TEST_SUITE_P(Shop3, Shop3Walkthrough,
                         testing::Combine(testing::Values(1, 2, 4, 7, 9, 11), testing::Bool()));

class Shop3EveryLevel : public testing::TestWithParam<int> {};

TEST_P(Shop3EveryLevel, IsWonByTouchesWithEachItemOwnedFromItsLevel) {
    const int level = GetParam();
    std::string tries;
    for (std::uint32_t attempt = 0; attempt < 3; ++attempt) {
        // Level 5 is tried with seeds 5, 105 and 205, so each attempt differs from the last and a
        // failure can still be repeated exactly.
        Game game{{.seed = static_cast<std::uint32_t>(level) + 100 * attempt, .shop = 3, .level = level}};
        ownEachItemFromItsLevel();
        globals.whichLevel = level;
        goTo(Route::Shop);
        game.advance(kFrame);
        Parvola_3& shop = shop3Of(game);
        Shop3Player player{game, shop};
        // One win is enough: returning here ends the test as passed and drops the notes on the
        // attempts lost before.
        if (player.playLevel()) return;
        // Collected now because this attempt's Game, and the shop with it, is destroyed at the end
        // of the loop body.
        tries += fmt::format(" [coins {} of {}, stars {}, served {} of {}, lost {}]", getCurLevel_GetCoin(),
                             globals.LevelCoinTarget, getCurLevel_GetStar(), shop.topPanel().servedCount(),
                             shop.topPanel().customerTarget(), globals.IsCustomerLost);
    }
    ADD_FAILURE() << "level " << level << " was lost three times:" << tries;
}

// The end of testing::Range is exclusive, hence the + 1 to include the last level.
INSTANTIATE_TEST_SUITE_P(Shop3, Shop3EveryLevel, testing::Range(1, kLevelCount + 1));

/// Opens a level past its sign with these items bought beforehand.
Parvola_3& openLevel(Game& game, int level, std::initializer_list<int> bought = {}) {
    // Level 0 marks an item as owned from the start, the same value that a first run reads for
    // item 10.
    for (const int item : bought) Parvola_3_Config.SetUnlockedItemLevel(item, 0);
    globals.whichLevel = level;
    goTo(Route::Shop);
    game.advance(kFrame);
    openTheShop(game);
    // Callers therefore begin five seconds into the open shop, and what they check about the clock
    // has to be relative to that. The returned reference is good only while the Game keeps this
    // shop.
    game.advance(5s);
    return shop3Of(game);
}

// Looks for the "NOSPACE" sign among the siblings of the first glass and returns null when there
// is none. Only a fully opaque sign counts, so one that is fading doesn't pass for a new refusal.
// The cast relies on that name being given to sprites alone.
const Sprite* refusal(Parvola_3& shop) {
    for (const auto& child : shop.glassSlot(0).glass->parent()->children()) {
        if (child->name() == "NOSPACE" && child->isVisible() && child->opacity() == kOpaque)
            return static_cast<const Sprite*>(child.get());
    }
    return nullptr;
}

TEST(Shop3, TheFirstLevelShowsWhatAFirstRunOwnsAndTeachesTheBowl) {
    Game game{{.shop = 3, .level = 1}};
    Parvola_3& shop = shop3Of(game);
    EXPECT_FALSE(game.shows("StartBtn.png")) << "level 1 has no upgrade overlay";
    EXPECT_TRUE(shop.bowlThumb(8).isVisible());
    EXPECT_TRUE(shop.bowlPlace(5).plate->isVisible());
    EXPECT_FALSE(shop.bowlPlace(4).plate->isVisible());
    EXPECT_TRUE(shop.tub(3).tub->isVisible());
    EXPECT_TRUE(shop.tub(3).waterSpoon->isVisible()) << "a tub's spoon waits in the water with it";
    EXPECT_FALSE(shop.tub(2).waterSpoon->isVisible());
    EXPECT_FALSE(shop.coneRack().isVisible());
    EXPECT_TRUE(shop.stationLock(1).isVisible());
    EXPECT_FALSE(shop.stationLock(8).isVisible());
    EXPECT_EQ(Parvola_3_Config.GetUnlockedItemLevel(10), 0);

    // The overlay's groups, each lock tagged with its item.
    ASSERT_EQ(globals.UnlockItems.size(), 19u);
    std::vector<int> first;
    for (const auto& lock : globals.UnlockItems.front()) first.push_back(lock.lock()->tag());
    EXPECT_EQ(first, (std::vector<int>{39, 40, 41}));
    EXPECT_EQ(globals.UnlockItems[14].front().lock()->tag(), 15);
    // Running the check again must not append the groups a second time, so the count has to stay
    // at 19.
    shop.CheckItemUnlocked();
    EXPECT_EQ(globals.UnlockItems.size(), 19u);

    openTheShop(game);
    EXPECT_EQ(shop.hintedNode(), &shop.bowlThumb(8));
    game.advance(1.2s);
    EXPECT_TRUE(game.showsText("Tap On The Bowl"));
    // The spoon would leave the jar if this tap were taken, so its staying visible proves that the
    // walkthrough blocked it.
    game.tap(shop.water());
    EXPECT_TRUE(shop.tub(3).waterSpoon->isVisible()) << "only the hinted station takes a tap";
    game.tap(shop.bowlThumb(8));
    game.advance(1s);
    EXPECT_EQ(shop.hintedNode(), shop.tub(3).waterSpoon);
    EXPECT_TRUE(game.showsText("Tap On The Spoon"));
}

TEST(Shop3, AGlidingHintBlinksTheHandAndHoldsItsStationForASecond) {
    Game game{{.shop = 3, .level = 11}};
    Parvola_3& shop = shop3Of(game);
    openTheShop(game);
    game.advance(1.2s);
    // Moves the hint from the cup thumb to the cold drink maker, which is the glide whose timing
    // is measured below.
    game.tap(shop.cupThumb());
    const Sprite& front = *shop.coldDrinkMaker(2).front;
    ASSERT_EQ(shop.hintedNode(), &front);
    // The station must still be held at 0.9 s and be free at 1.5 s, which brackets the one-second
    // hold without depending on the exact frame.
    game.advance(900ms);
    EXPECT_TRUE(game.showsText("wait till the item get ready"));
    EXPECT_TRUE(front.isBusy()) << "the station waits while the spotlight comes over";
    game.advance(600ms);
    EXPECT_FALSE(front.isBusy());
    EXPECT_TRUE(game.shows("IndicationHand.png")) << "the hand blinks on the machine";
}

TEST(Shop3, AFreshInstallTeachesOnItsNineWalkthroughLevelsOnly) {
    EXPECT_EQ(walkthroughLevels(3), (std::vector{1, 2, 4, 7, 9, 11, 13, 17, 26}));
}

TEST(Shop3, AWalkthroughWithNothingToTeachEndsAsItStarts) {
    Game game{{.shop = 3, .level = 13}};
    Parvola_3& shop = openLevel(game, 13);
    EXPECT_FALSE(globals.isWalkThrough);
    // The level is saved as completed although no hint was ever followed.
    EXPECT_TRUE(Parvola_3_Config.IsWalkThroughCompletedAtLevel(13));
    EXPECT_EQ(shop.hintedNode(), nullptr);
    const int seconds = shop.topPanel().seconds();
    game.advance(2s);
    EXPECT_LT(shop.topPanel().seconds(), seconds) << "the countdown runs";
}

TEST(Shop3, TheLevelEndLocksTouchesForAWhileWithoutPausingTheShop) {
    Game game{{.shop = 3, .level = 14}};
    Parvola_3& shop = openLevel(game, 14);
    // Starts a drink before the level ends, so that there is a running station to observe under
    // the result.
    game.tap(shop.cupThumb());
    // Touches are locked in the same moment, before any time passes. They must be back three
    // seconds later, when the result popup hangs on the shop and has to be usable.
    shop.TimerOverCallback();
    EXPECT_FALSE(input().isEnabled());
    game.advance(1s);
    EXPECT_GT(shop.coldDrinkMaker(2).fill->percentage(), 0) << "the stations run on under the result";
    game.advance(2s);
    EXPECT_TRUE(input().isEnabled());
    EXPECT_NE(shop.childWithTag(kResultPopupTag), nullptr);
}

TEST(Shop3, AScoopGoesToTheHighestBowlAndTheJarSendsItsFirstSpoon) {
    Game game{{.shop = 3, .level = 14}};
    // The purchases matter: without them level 14 has a single place for a bowl, and this test has
    // to tell two places apart.
    Parvola_3& shop = openLevel(game, 14, {25, 11});
    game.tap(shop.bowlThumb(8));
    game.advance(500ms);
    game.tap(shop.bowlThumb(9));
    game.advance(500ms);
    // Places fill from the highest index down, and a bowl carries the number of the thumb it came
    // from: 8 lands on place 5, then 9 on place 4.
    EXPECT_EQ(shop.bowlPlace(5).bowl->tag(), 8);
    EXPECT_EQ(shop.bowlPlace(4).bowl->tag(), 9);

    game.tap(*shop.tub(3).waterSpoon);
    game.advance(200ms);
    EXPECT_FALSE(shop.tub(2).waterSpoon->isVisible()) << "the first spoon in the jar goes, not the one tapped";
    EXPECT_TRUE(shop.tub(3).waterSpoon->isVisible());
    game.tap(*shop.tub(2).tub);
    EXPECT_NE(refusal(shop), nullptr) << "a scoop that is still growing is refused";
    // Long enough for the scoop to finish growing, so the same tap on the tub that was refused
    // before now sends it off.
    game.advance(9s);
    game.tap(*shop.tub(2).tub);
    game.advance(1s);
    EXPECT_EQ(shop.bowlPlace(5).scoop->tag(), 11);
    // The other bowl must stay empty: one tap on the tub serves one bowl.
    EXPECT_EQ(shop.bowlPlace(4).scoop->tag(), kNoTag);
    EXPECT_TRUE(shop.tub(2).waterSpoon->isVisible()) << "the spoon is back in the jar";

    // Toppings go to the highest bowl with a scoop that lacks them; a bowl without a scoop takes none.
    game.tap(shop.syrupBottle(0));
    game.advance(500ms);
    EXPECT_EQ(shop.bowlPlace(5).syrup->tag(), 18);
    game.tap(shop.syrupBottle(0));
    // Bowl 5 already has its syrup and bowl 4 has no scoop, so no bowl can take a second pour.
    EXPECT_NE(refusal(shop), nullptr);
    EXPECT_FALSE(shop.bowlPlace(4).syrup->isVisible());

    // Two quick taps throw a bowl away for 5 coins and free its place.
    shop.topPanel().IncreaseCoinProgress(7);
    // No time passes between the two taps, which makes them a double tap rather than two single
    // ones.
    game.tap(*shop.bowlPlace(5).bowl);
    game.tap(*shop.bowlPlace(5).bowl);
    game.advance(1s);
    EXPECT_FALSE(shop.bowlPlace(5).bowl->isVisible());
    EXPECT_EQ(shop.bowlPlace(5).syrup->tag(), kNoTag);
    // 7 coins less the 5 for the thrown bowl leave 2.
    EXPECT_EQ(shop.topPanel().coins(), 2);
}

TEST(Shop3, CupsGoToTheHighestFreeMakerAndAConeTakesItsCreamInFlight) {
    Game game{{.shop = 3, .level = 14}};
    Parvola_3& shop = openLevel(game, 14, {39, 40, 1, 30, 21, 22, 23});
    // Two makers stand here, 2 and 1, so the third cup has nowhere to go. With maker 0 unlocked it
    // would be taken and the refusal below would not come.
    ASSERT_FALSE(shop.coldDrinkMaker(0).maker->isVisible());
    game.tap(shop.cupThumb());
    game.advance(300ms);
    game.tap(shop.cupThumb());
    game.advance(300ms);
    EXPECT_EQ(shop.coldDrinkMaker(2).glass->tag(), 0);
    EXPECT_EQ(shop.coldDrinkMaker(1).glass->tag(), 0);
    game.tap(shop.cupThumb());
    EXPECT_NE(refusal(shop), nullptr) << "no free maker: the thumb refuses";
    EXPECT_GT(shop.coldDrinkMaker(2).fill->percentage(), 0) << "the fill starts at the tap";

    game.tap(shop.coneThumb());
    game.advance(kFrame);
    ASSERT_TRUE(shop.softy().cone->isVisible()) << "the cone stands in the machine while it flies there";
    // Tapped one frame after the cone was sent, so the machine must accept cream while the cone is
    // still in flight.
    game.tap(shop.softyCream(2));
    game.advance(kFrame);
    EXPECT_GT(shop.softy().cream->percentage(), 0);
    game.advance(8.75s);
    EXPECT_EQ(shop.softy().cream->tag(), 23) << "the cream is named before the cone is ready";
    // About 9.4 s after its cup was tapped, the first drink is full.
    EXPECT_EQ(shop.coldDrinkMaker(2).fill->percentage(), 100);
}

TEST(Shop3, StationsWithNoRoomRefuse) {
    Game game{{.shop = 3, .level = 14}};
    Parvola_3& shop = openLevel(game, 14);
    // One refusal: fill takes up the last room, tap must then be turned away, and sign is the
    // picture that has to appear. The station text only names the case in a failure message.
    struct Case {
        const char* station;
        std::function<void()> fill;
        std::function<void()> tap;
        const char* sign;
    };
    // The cases share one shop and depend on their order. The cream case needs the cone that the
    // case before it put in the machine, and the syrup case needs the bowl from the first case to
    // have no scoop.
    const std::vector<Case> cases{
        {"bowl thumb, its only place taken", [&] { game.tap(shop.bowlThumb(8)); }, [&] { game.tap(shop.bowlThumb(8)); },
         "CommonPanel_ItemNoSpace2.png"},
        {"cup thumb, its maker busy", [&] { game.tap(shop.cupThumb()); }, [&] { game.tap(shop.cupThumb()); },
         "CommonPanel_ItemNoSpace.png"},
        {"cone rack, a cone in the machine", [&] { game.tap(shop.coneRack()); }, [&] { game.tap(shop.coneRack()); },
         "CommonPanel_ItemNoSpace.png"},
        {"cream button, the cone pouring", [&] { game.tap(shop.softyCream(0)); }, [&] { game.tap(shop.softyCream(0)); },
         "CommonPanel_ItemNoSpace2.png"},
        {"syrup, no bowl with a scoop", [] {}, [&] { game.tap(shop.syrupBottle(0)); }, "CommonPanel_ItemNoSpace2.png"},
    };
    for (const Case& refused : cases) {
        refused.fill();
        game.advance(600ms);
        refused.tap();
        const Sprite* sign = refusal(shop);
        ASSERT_NE(sign, nullptr) << refused.station;
        EXPECT_EQ(sign->picture().name, refused.sign) << refused.station;
        // Lets the sign go away, so that the next case can't find this one's.
        game.advance(1s);
    }
}

TEST(Shop3, CottonCandyLandsOnlyOnAPlateThatIsUnlocked) {
    Game game{{.shop = 3, .level = 8}};
    Parvola_3& shop = openLevel(game, 8);
    ASSERT_TRUE(shop.candyPlate(3).plate->isVisible());
    ASSERT_FALSE(shop.candyPlate(2).plate->isVisible());
    game.tap(*shop.candyMachine().machine);
    game.advance(10s);
    EXPECT_TRUE(shop.candyPlate(3).candy->isVisible());
    EXPECT_EQ(shop.candyPlate(3).candy->tag(), 2);
    game.advance(1s);
    game.tap(*shop.candyMachine().machine);
    const Sprite* sign = refusal(shop);
    ASSERT_NE(sign, nullptr) << "the only plate that is unlocked is taken";
    EXPECT_EQ(sign->picture().name, "CommonPanel_ItemNoSpace.png");
    // The first candy was made and landed within 10 s, so a wrongly started second one would show
    // up by now.
    game.advance(10s);
    EXPECT_FALSE(shop.candyPlate(2).candy->isVisible()) << "no candy on a locked plate";
    EXPECT_EQ(shop.candyMachine().spinning->opacity(), 0) << "the machine did not spin";
}

TEST(Shop3, EveryMachineStopsItsOwnSound) {
    Game game{{.shop = 3, .level = 12}};
    Parvola_3& shop = openLevel(game, 12, {40});
    // Counts only looping effects that were never stopped, since a one-shot sound may be listed
    // there too.
    auto loops = [&game] {
        return std::ranges::count_if(game.speaker.unstopped, [](const auto& effect) { return effect.second.loops; });
    };
    game.tap(shop.cupThumb());
    game.advance(300ms);
    game.tap(shop.cupThumb());
    game.advance(300ms);
    ASSERT_TRUE(shop.coldDrinkMaker(2).glass->isVisible());
    ASSERT_TRUE(shop.coldDrinkMaker(1).glass->isVisible());
    EXPECT_EQ(loops(), 2);
    game.advance(9s);
    EXPECT_EQ(loops(), 0) << "two machines of one family, two loops, both stopped";
}

TEST(Shop3, ASlushSpoilsIsThrownAwayAndTheNextOneTakesItsPlace) {
    Game game{{.shop = 3, .level = 12}};
    Parvola_3& shop = openLevel(game, 12, {36});
    const Parvola_3::SlushMaker& maker = shop.slushMaker(0);
    // The sprite belongs to the place and is used again by each slush that lands on it, so this
    // same reference shows the third slush at the end.
    const Sprite& first = *shop.glassSlot(0).glass;
    for (int drink = 0; drink < 2; ++drink) {
        game.tap(*maker.maker);
        game.advance(9.5s);
    }
    EXPECT_EQ(first.tag(), 4);
    EXPECT_EQ(shop.glassSlot(1).glass->tag(), 4);
    game.tap(*maker.maker);
    game.advance(9.5s);
    EXPECT_EQ(maker.fill->percentage(), 100) << "the third waits in its maker";
    game.tap(*maker.maker);
    EXPECT_NE(refusal(shop), nullptr);
    // 28.5 s have passed since the first tap and the first slush landed within 9.5 s, so it has
    // stood for at least 19 s.
    EXPECT_EQ(first.tag(), kNoTag) << "18 s after it landed the first has spoiled";
    game.advance(1s);
    game.tap(first);
    game.advance(100ms);
    EXPECT_TRUE(first.isVisible()) << "one tap only says to tap twice";
    EXPECT_TRUE(game.showsText("Tap Twice"));
    // Keeps the single tap above from counting as the first half of the double tap that follows.
    game.advance(1s);
    game.tap(first);
    game.tap(first);
    game.advance(1s);
    EXPECT_THAT(game.speaker.effects, testing::Contains("dustbin throw 3.mp3"));
    EXPECT_TRUE(first.isVisible()) << "the waiting slush moved to the freed place";
    EXPECT_EQ(first.tag(), 4);
    // The place must not hand the look of the spoiled drink on to the fresh one.
    EXPECT_EQ(first.color(), kWhite);
    EXPECT_EQ(shop.glassSlot(0).outline->color(), kBlack) << "its rim stays black";
    EXPECT_EQ(maker.fill->percentage(), 0);
}

TEST(Shop3, ASlushThrownAwayOnItsWayDoesNotSpoilTheNextOne) {
    Game game{{.shop = 3, .level = 12}};
    Parvola_3& shop = openLevel(game, 12);
    const Parvola_3::SlushMaker& maker = shop.slushMaker(0);
    const Sprite& glass = *shop.glassSlot(0).glass;
    game.tap(*maker.maker);
    // Stops just short of the landing and then goes on frame by frame, to catch the glass visible
    // but not yet opaque.
    game.advance(8.9s);
    while (!glass.isVisible()) game.advance(kFrame);
    ASSERT_LT(glass.opacity(), kOpaque) << "still on its way";
    game.tap(glass);
    game.tap(glass);
    game.advance(1s);
    ASSERT_FALSE(glass.isVisible());

    game.tap(*maker.maker);
    game.advance(9.5s);
    ASSERT_EQ(glass.tag(), 4);
    // A count left over from the first slush would run out here: 1 s for the throw, 9.5 s for the
    // new slush and these 10 s make 20.5 s since it appeared.
    game.advance(10s);
    EXPECT_EQ(glass.tag(), 4) << "the next slush keeps its own 18 s";
    // The second slush has now stood for at least 19 s, so its own count must have run out.
    game.advance(9s);
    EXPECT_EQ(glass.tag(), kNoTag);
}

}  // namespace
}  // namespace parvola
