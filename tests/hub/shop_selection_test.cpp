/*
 * Drives the shop selection screen with taps, keys and stepped time, then reads back opacity,
 * child nodes, shown text, saved flags and globals. The fixture swaps the hub scene and the two
 * openers for light substitutes, so a test can check which wallet, z and parent a call carried
 * without building those panels. Tests put balances, flags and globals in place first and then
 * enter the screen, which ignores input for its first two seconds. One test stands outside the
 * fixture to look at the node that the store itself adds.
 */
#include "hub/shop_selection.h"

#include "engine/services/store.h"
#include "engine/widgets/particle_system.h"
#include "hub/shop_unlock.h"
#include "hub/shop_unlock_panel.h"
#include "kit/popups.h"
#include "kit/routes.h"
#include "state/balances.h"
#include "state/globals.h"
#include "state/keys.h"
#include "state/shop_config.h"
#include "support/game.h"

namespace parvola {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// One recorded call of an opener. The defaulted equality compares the parent by address, so a
// match means the very same node and not one like it.
struct Opened {
    Wallet which;
    int z;
    const Node* parent = nullptr;
    bool operator==(const Opened&) const = default;
};
// At namespace scope because the recording lambdas capture nothing. Both lists outlive a test, so
// the fixture clears them before each one.
std::vector<Opened> stores;
std::vector<Opened> notEnoughs;

// Null when nothing matches. The cast also accepts classes derived from T.
template <class T>
T* first(
    Node& root, const std::function<bool(const T&)>& wanted = [](const T&) { return true; }) {
    T* found = nullptr;
    root.walk([&](Node& node) {
        auto* typed = dynamic_cast<T*>(&node);
        // The walk goes on after a match, so the check of found is what keeps the first node
        // instead of the last.
        if (!found && typed && wanted(*typed)) found = typed;
    });
    return found;
}

struct ShopSelection : testing::Test {
    Game game;

    // The game member is built before this body runs, so these substitutes take the place of
    // whatever its start has set.
    ShopSelection() {
        stores.clear();
        notEnoughs.clear();
        setRoute(Route::Hub, [] { return sceneOf<Sprite>("Splash.png"); });
        setStoreOpener([](Node& parent, int z, Wallet which) { stores.push_back({which, z, &parent}); });
        setNotEnoughOpener([](Node& parent, int z, Wallet which) { notEnoughs.push_back({which, z, &parent}); });
    }
    // Runs while game still exists. The setters are free functions, so the substitutes would
    // otherwise stay registered after the fixture that needed them.
    ~ShopSelection() override {
        setRoute(Route::Hub, nullptr);
        setStoreOpener(nullptr);
        setNotEnoughOpener(nullptr);
    }

    /// Comes in from the title, and waits until the screen takes input.
    void visit() {
        goTo(Route::ShopSelection);
        // The extra frame carries the clock past the two seconds without input; a tap before that
        // would be lost.
        game.advance(2s + kFrame);
    }

    /// By its number, 1 to 4.
    Button& shop(int number) const { return button(kShopActionTag + number - 1); }
    Button& earlyUnlock(int number) const { return button(kEarlyUnlockActionTag + number - 1); }
    // Throws instead of returning null, so a missing button fails the test with its tag. The
    // reference belongs to the current scene and must be fetched again after a change of scene.
    Button& button(int actionTag) const {
        auto* found = first<Button>(game.scene(), [=](const Button& b) { return b.actionTag() == actionTag; });
        if (!found) throw std::logic_error("no button " + std::to_string(actionTag));
        return *found;
    }
    EarlyUnlockPanel& panel() const { return *first<EarlyUnlockPanel>(game.scene()); }
    ParvolaSelectionScreen& screen() const { return *first<ParvolaSelectionScreen>(game.scene()); }
    bool isLocked(int number) const { return shop(number).opacity() == kLockedOpacity; }
    bool isHighlighted(int number) const {
        // The rays must be a direct child of this shop's button; the same picture deeper down does
        // not count as its highlight.
        return first<Sprite>(shop(number), [&](const Sprite& sprite) {
                   return sprite.parent() == &shop(number) && sprite.picture().name == "StartScreen_BGRays.png";
               }) != nullptr;
    }
    bool bursts(int number) const { return first<ParticleSystem>(shop(number)) != nullptr; }

    void openPanelFor(int number) {
        game.tap(earlyUnlock(number));
        game.advance(1s);
    }
    void pressDiamondButton() {
        game.tap(panel().diamondButton());
        game.advance(500ms);
    }
};

TEST_F(ShopSelection, AFreshInstallOpensShop4FirstInLineAndInTheLight) {
    globals.WHICHPARVOLA = 1;  // as a fresh start leaves it, on a shop that is locked
    visit();
    EXPECT_FALSE(isLocked(4));
    EXPECT_TRUE(isHighlighted(4));
    for (const int number : {1, 2, 3}) {
        EXPECT_TRUE(isLocked(number)) << number;
        EXPECT_FALSE(isHighlighted(number)) << number;
        EXPECT_LT(shop(4).position().x, shop(number).position().x);
        EXPECT_NE(shop(number).childWithTag(kLockLineTag), nullptr);
    }
    for (const auto& [number, price] : {std::pair{1, "50"}, {2, "100"}, {3, "150"}})
        EXPECT_EQ(first<Label>(earlyUnlock(number))->text(), price);
    EXPECT_TRUE(game.showsText("0/120"));
    EXPECT_EQ(globals.StarCounter_LevelWise, decltype(globals.StarCounter_LevelWise){});
}

TEST_F(ShopSelection, TheShopPlayedLastIsInTheLightOnceItIsOpen) {
    // Saved flags count shops from 0, so key 1 belongs to shop 2.
    store().setBool(keys::shopOpened(1), true);
    globals.WHICHPARVOLA = 2;
    visit();
    EXPECT_TRUE(isHighlighted(2));
    EXPECT_FALSE(isHighlighted(4));
}

TEST_F(ShopSelection, PickingAnOpenShopMakesItCurrentAndLeadsToItsHub) {
    globals.WHICHPARVOLA = 1;
    visit();
    game.tap(shop(4));
    EXPECT_TRUE(isHighlighted(4));
    game.tap(shop(4));  // the whole input is off until the hub comes
    game.advance(500ms);
    EXPECT_EQ(globals.WHICHPARVOLA, 4);
    game.advance(1s + kFrame);
    EXPECT_TRUE(game.shows("Splash.png"));
}

TEST_F(ShopSelection, ALockedShopSaysHowManyStarsItNeedsAndStaysPut) {
    visit();
    game.tap(shop(2));
    game.advance(400ms);
    EXPECT_TRUE(game.showsText("You Have To Collect 150 Stars To Unlock This Level"));
    // A second tap 0.4 s after the first must not keep the message up: it has to be gone 3.6 s and
    // a frame after the first tap.
    game.tap(shop(2));
    game.advance(3.2s + kFrame);
    EXPECT_FALSE(game.showsText("You Have To Collect 150 Stars To Unlock This Level"));
    EXPECT_TRUE(isLocked(2));
    EXPECT_FALSE(game.shows("Splash.png"));
}

// All rows run in one game, so each starts from the flags the row before has saved. The second 75
// shows that a burst is not repeated for a shop already open.
TEST_F(ShopSelection, StarsOpenShopsForGoodWithABurstTheFirstTimeTheTotalReachesTheirThreshold) {
    struct Visit {
        int stars;
        std::array<bool, 3> open;
        std::array<bool, 3> bursts;
    };
    for (const auto& [stars, open, burst] : {Visit{74, {false, false, false}, {false, false, false}},
                                             {75, {true, false, false}, {true, false, false}},
                                             {75, {true, false, false}, {false, false, false}},
                                             {150, {true, true, false}, {false, true, false}}}) {
        // Hands out three stars a level until none are left: 74 gives 24 levels with 3 and a 25th
        // with 2. Levels past kLevelCount spill over into the other shop, where the modulo starts
        // again at 1. Counts are set, not added, so a later row replaces the earlier one.
        for (int level = 1, left = stars; left > 0; ++level, left -= 3) {
            const ShopConfig& config = level <= kLevelCount ? Parvola_4_Config : Parvola_1_Config;
            config.SetNumberOfStarsAtLevel((level - 1) % kLevelCount + 1, std::min(left, 3));
        }
        goTo(Route::ShopSelection);
        // One frame is enough: locks, flags and bursts are settled on arrival, before input is
        // allowed.
        game.advance(kFrame);
        for (int number = 1; number <= 3; ++number) {
            EXPECT_EQ(!isLocked(number), open.at(number - 1)) << stars << " stars, shop " << number;
            EXPECT_EQ(store().getBool(keys::shopOpened(number - 1)), open.at(number - 1));
            EXPECT_EQ(bursts(number), burst.at(number - 1)) << stars << " stars, shop " << number;
        }
        EXPECT_TRUE(game.showsText(std::to_string(stars)));
        EXPECT_EQ(globals.StarCounter_LevelWise.at(3).at(0), 3);
        game.advance(2s);
    }
}

TEST_F(ShopSelection, EnoughDiamondsBuyAShopAtOnceAndForTheShopThePanelWasOpenedFor) {
    // Exactly the price of shop 2, so the purchase has to work at the limit and leave 0.
    store().setInt(keys::kDiamonds, 100);
    visit();
    openPanelFor(2);
    EXPECT_TRUE(game.showsText("Scoop Parvola"));
    EXPECT_TRUE(game.showsText("150"));  // the stars that it would take
    pressDiamondButton();
    EXPECT_EQ(getDiamond(), 0);
    EXPECT_TRUE(store().getBool(keys::shopOpened(1)));
    EXPECT_FALSE(panel().isOpen());

    // Would unlock the wrong shop if the unveiling followed the last tap instead of the shop that
    // was paid for.
    game.tap(shop(1));  // another locked shop, while the bought one is still being unveiled
    game.advance(600ms);
    EXPECT_FALSE(isLocked(2));
    EXPECT_EQ(shop(2).childWithTag(kEarlyUnlockTag), nullptr);
    EXPECT_TRUE(isLocked(1));
    EXPECT_FALSE(store().getBool(keys::shopOpened(0)));
    EXPECT_THAT(notEnoughs, IsEmpty());
}

TEST_F(ShopSelection, TooFewDiamondsOfferMoreAndLeaveThePanelOpen) {
    // One diamond short of the price, the closest case that must be refused.
    store().setInt(keys::kDiamonds, 99);
    visit();
    openPanelFor(2);
    pressDiamondButton();
    EXPECT_THAT(notEnoughs, ElementsAre(Opened{Wallet::Diamonds, 100000, &screen()}));
    EXPECT_EQ(getDiamond(), 99);
    EXPECT_FALSE(store().getBool(keys::shopOpened(1)));
    EXPECT_TRUE(panel().isOpen());
}

TEST_F(ShopSelection, ThePanelComesBackIntoViewHoweverOftenItsCloseButtonIsTapped) {
    visit();
    openPanelFor(1);
    game.tap(panel().closeButton());
    game.advance(100ms);
    // The second tap lands while the panel is still leaving. If it started another departure, the
    // panel could end up out of place and the next opening would not bring it into view.
    game.tap(panel().closeButton());
    game.advance(1s);
    EXPECT_FALSE(game.shows("EarlyHolder.png"));
    // Reads as: shop 4 is open and shop 1 is shown, so the shops are back once the panel has gone.
    EXPECT_FALSE(isLocked(4) || !shop(1).isShown());
    openPanelFor(1);
    EXPECT_TRUE(game.shows("EarlyHolder.png"));
    EXPECT_TRUE(game.showsText("Magical Cone Shop"));
}

TEST_F(ShopSelection, WalletPanelsOpenTheirSectionOfTheStore) {
    visit();
    for (const auto& [icon, section] :
         {std::pair{"RewardCoinDiamond_1.png", Wallet::Coins}, {"RewardCoinDiamond_3.png", Wallet::Tools}}) {
        // Cleared in each round, so the match proves that this one tap made exactly one sound.
        game.speaker.effects.clear();
        game.tap(icon);
        EXPECT_THAT(game.speaker.effects, ElementsAre("ui tap.mp3"));
        game.advance(1s);
        EXPECT_EQ(stores.back(), (Opened{section, 100, &screen()})) << "on the screen itself, over all of it";
    }
}

// Uses a plain Game without the recording openers, so the tap builds a real store node whose z can
// be compared.
TEST(ShopSelectionStore, StandsOnTheScreenAboveTheBackButtonAndTheStarTotal) {
    Game game;
    goTo(Route::ShopSelection);
    game.advance(2s + kFrame);
    game.tap("RewardCoinDiamond_2.png");
    game.advance(1s);
    auto& screen = *first<ParvolaSelectionScreen>(game.scene());
    const Node* store = screen.childWithTag(kStoreTag);
    ASSERT_NE(store, nullptr) << "the store is a child of the screen";
    EXPECT_EQ(store->z(), 100);
    for (const char* below : {"MainscreenBackButton.png", "FD_TotalStar.png"}) {
        const Sprite* sprite = first<Sprite>(screen, [&](const Sprite& s) { return s.picture().name == below; });
        ASSERT_NE(sprite, nullptr) << below;
        // A z value orders nodes among siblings, so the comparison below means something only if
        // both share the screen as parent.
        EXPECT_EQ(sprite->parent(), &screen);
        EXPECT_LT(sprite->z(), store->z()) << below << " lies under the store's dimmer";
    }
}

TEST_F(ShopSelection, TheBackButtonAndTheBackKeyLeadToTheTitleButNotInTheFirstTwoSeconds) {
    for (const bool byKey : {false, true}) {
        goTo(Route::ShopSelection);
        // Key and tap at 1.5 s must be dropped, not kept for later: at 3 s the title is still not
        // there. Each round then leaves by one of the two ways and enters the screen afresh.
        game.advance(1.5s);
        game.key(kBackKey);
        game.tap("MainscreenBackButton.png");
        game.advance(1.5s);
        EXPECT_FALSE(game.shows("MS_Play.png"));
        if (byKey)
            game.key(kBackKey);
        else
            game.tap("MainscreenBackButton.png");
        game.advance(1.1s);
        EXPECT_TRUE(game.shows("MS_Play.png")) << byKey;
    }
}

}  // namespace
}  // namespace parvola
