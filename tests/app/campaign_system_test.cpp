/*
 * Plays the whole game through its touch interface, shop after shop, and checks balances on the
 * way. Campaign holds the running game, its data folder and a tally; its steps find widgets by
 * class or picture, tap them and let game time pass in small slices. A shop is played level by
 * level: earn tools, choose a power-up, buy upgrades, let the shop's player win, claim
 * achievements. Restarts keep folder and clock, so progress has to survive in the save. The test
 * stops between shops after a fatal failure.
 */
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <set>
#include <typeinfo>

#include "bridge/natives.h"
#include "engine/engine.h"
#include "engine/services/wall_clock.h"
#include "hub/daily_reward.h"
#include "hub/reward_coin_diamond.h"
#include "hub/shop_selection.h"
#include "hub/shop_unlock.h"
#include "kit/screen.h"
#include "levelflow/level_screen.h"
#include "levelflow/result_popup.h"
#include "levelflow/success_popup.h"
#include "meta/achievement_popup.h"
#include "meta/achievement_table.h"
#include "meta/rate_us_popup.h"
#include "state/balances.h"
#include "state/globals.h"
#include "state/shop_config.h"
#include "support/hub_road.h"
#include "support/shop1_player.h"
#include "support/shop2_player.h"
#include "support/shop3_player.h"
#include "support/shop4_player.h"
#include "upgrades/power_up.h"
#include "upgrades/upgrade.h"

namespace parvola {
namespace {

/// Every node below `root` of that class, in drawing order.
template <class T>
std::vector<T*> everyOf(Node& root) {
    std::vector<T*> found;
    root.walk([&](Node& node) {
        // A subclass of T matches too, since the cast goes by the node's real class.
        if (auto* typed = dynamic_cast<T*>(&node)) found.push_back(typed);
    });
    return found;
}

// The first in drawing order, or null when there is none; callers use the null to ask whether a
// screen shows.
template <class T>
T* firstOf(Node& root) {
    const auto found = everyOf<T>(root);
    return found.empty() ? nullptr : found.front();
}

std::unique_ptr<ShopPlayer> playerFor(Game& game, int shop) {
    switch (shop) {
        case 1: return std::make_unique<Shop1Player>(game, shop1Of(game));
        case 2: return std::make_unique<Shop2Player>(game, shop2Of(game));
        case 3: return std::make_unique<Shop3Player>(game, shop3Of(game));
        default: return std::make_unique<Shop4Player>(game, shop4Of(game));
    }
}

/// The whole road from a fresh install, by touches only: the player opens shops as their stars come, buys what the
/// overlay sells, gets its tools from the store and the hub's clock, takes a power-up whenever it has one, wins every
/// level and claims every achievement. Now and then it closes the game and starts it again on the same save.
class Campaign {
public:
    static inline const Moment kFirstStart = localMoment(2026, 3, 14, 18);

    Campaign() { start(); }

    Game& game() { return *game_; }

    // Restarts on the same folder. The time is taken from the old game before it goes, and a null
    // game_ marks the first start, so the clock runs on across restarts.
    void start() {
        // An evening start, so that the road runs past midnight into a second day.
        const Moment time = game_ ? now() : kFirstStart;
        game_.reset();
        // Seeds run 1, 2, 3 and so on: they differ from start to start, yet a rerun of the test
        // uses the same ones.
        game_ = std::make_unique<Game>(GameOptions{.seed = ++starts_, .time = time, .dataFolder = folder_.path()});
        checkBalances();
    }

    /// Waits in frames of a tenth of a second, watching the balances.
    void wait(Seconds duration) {
        // The last slice is cut to fit: 250 ms passes as 100, 100 and 50.
        for (Seconds waited{}; waited < duration; waited += 100ms) {
            game().advance(std::min<Seconds>(100ms, duration - waited), std::min<Seconds>(100ms, duration - waited));
            checkBalances();
        }
    }

    // A negative balance fails the test at the slice in which it appears rather than at the end.
    void checkBalances() {
        ASSERT_GE(getCoin(), 0);
        ASSERT_GE(getDiamond(), 0);
        ASSERT_GE(getTools(), 0);
    }

    /// From the title, through the shop selection, into the hub of that shop.
    void enterShop(int shop) {
        wait(2s);
        ASSERT_TRUE(game().shows("MS_Play.png")) << "the title shows";
        game().tap("MS_Play.png");
        wait(4s);
        pickShop(shop);
    }

    /// From the hub back to the shop selection, and into the hub of another shop.
    void leaveForShop(int shop) {
        dismissPopups();
        waitForInput();
        try {
            game().tap(hubOf(game()).leaveButton());
        } catch (const std::logic_error&) {
            FAIL() << "no hub to leave on " << onScreen();
        }
        wait(3s);
        pickShop(shop);
    }

    void pickShop(int shop) {
        // Popups may cover the way back, so up to five rounds close them and wait 2 s for the
        // selection.
        for (int tries = 0; tries < 5 && !selection(); ++tries) {
            dismissPopups();
            wait(2s);
        }
        ParvolaSelectionScreen* screen = selection();
        ASSERT_NE(screen, nullptr) << "the shop selection shows";
        // The pointer is looked up again after the daily reward and after an unlock, in case the
        // scene has been rebuilt meanwhile.
        if (takeDailyReward()) screen = selection();
        // The shop fronts scroll sideways: the player brings the one it wants onto the screen.
        for (int drags = 0; drags < 6; ++drags) {
            const Button& button = screen->shopButton(shop);
            const float x = button.toWindow()(button.center()).x;
            if (x > 200 && x < 824) break;
            // The front is dragged towards the middle at 512, at most 400 at a time. A button at
            // 1100 gives -588, cut to -400, so the finger goes from 712 to 312.
            const float step = std::clamp(512 - x, -400.0f, 400.0f);
            game().drag({512 - step / 2, 384}, {512 + step / 2, 384}, 500ms);
            wait(1.5s);
        }
        openShopIfLocked(*screen, shop);
        screen = selection();
        ASSERT_NE(screen, nullptr);
        game().tap(screen->shopButton(shop));
        wait(3s);
        ASSERT_NE(grid(), nullptr) << "the hub of shop " << shop << " shows its grid, not " << onScreen();
    }

    void playShop(int shop, const std::vector<int>& restartsAfter) {
        for (int level = 1; level <= kLevelCount; ++level) {
            for (int attempt = 1;; ++attempt) {
                // Three lost attempts are allowed; a fourth has to win.
                ASSERT_LE(attempt, 4) << "shop " << shop << " level " << level << " was lost three times";
                if (playLevel(shop, level)) break;
            }
            // The restart comes before the claim, so achievements earned up to this level have to
            // be read back from the save.
            if (std::ranges::find(restartsAfter, level) != restartsAfter.end()) {
                start();
                enterShop(shop);
            }
            claimAchievements(shop);
        }
    }

    /// From the grid, through the power-ups, the intro and the overlay, to the result and back to the grid.
    bool playLevel(int shop, int level) {
        dismissPopups();
        // Play takes ten tools further on, so they are earned first, while the hub with its store
        // is still at hand.
        earnTools();
        LevelScreen* levels = grid();
        if (!levels) {
            // ASSERT needs a function returning void. Here a failure is recorded and false
            // returned, which playShop takes as a lost attempt.
            ADD_FAILURE() << "no grid before shop " << shop << " level " << level;
            return false;
        }
        turnToPageOf(*levels, level);
        game().tap(levels->levelButton(level));
        wait(2.5s);
        auto* powerUps = childOf<PowerUp>(game());
        if (!powerUps) {
            ADD_FAILURE() << "no power-ups for shop " << shop << " level " << level << " on " << onScreen();
            return false;
        }
        pickPowerUp(*powerUps);
        game().tap(powerUps->startButton());
        wait(3s);
        if (!game().shows("PU_PlayButton.png")) {
            ADD_FAILURE() << "no intro for shop " << shop << " level " << level;
            return false;
        }
        // Read just before the tap, so that tools paid by the clock during the earlier waits do
        // not blur the check.
        const int tools = getTools();
        game().tap("PU_PlayButton.png");
        wait(kFrame);
        EXPECT_EQ(getTools(), tools - 10) << "Play takes ten tools";
        wait(5s);
        buyUpgrades();
        auto player = playerFor(game(), shop);
        const bool won = player->playLevel();
        won ? ++tally_.wins : ++tally_.losses;
        wait(7s);
        game().tap(won ? "SP_NextBtn.png" : "CommonLevel.png");
        wait(4s);
        for (int tries = 0; tries < 5 && !grid(); ++tries) {
            dismissPopups();
            wait(2s);
        }
        EXPECT_NE(grid(), nullptr) << "back on the grid after shop " << shop << " level " << level;
        return won;
    }

    /// What the road took, for the note and for the checks at its end.
    struct Tally {
        int wins = 0;
        int losses = 0;
        int bought = 0;
        int powerUpsUsed = 0;
        // Includes what the clock paid while the card was being watched.
        int toolsFromStore = 0;
        int toolsFromClock = 0;
        // Without shop 4, which openShopIfLocked leaves out.
        int openedByStars = 0;
        int openedByDiamonds = 0;
        int dailyRewards = 0;
        int claimed = 0;
    };
    const Tally& tally() const { return tally_; }

private:
    ParvolaSelectionScreen* selection() { return firstOf<ParvolaSelectionScreen>(game().scene()); }
    LevelScreen* grid() {
        // Turns the logic_error of childOf into null, so that callers can wait for the grid or
        // report its absence.
        try {
            return childOf<LevelScreen>(game());
        } catch (const std::logic_error&) {
            return nullptr;
        }
    }

    /// The screens that run, for a failure to name.
    std::string onScreen() {
        std::string names;
        for (const auto& child : game().scene().children()) {
            const Node& node = *child;
            names += typeid(node).name();
            for (const auto& grandchild : child->children()) {
                const Node& inner = *grandchild;
                if (dynamic_cast<const Screen*>(&inner)) names += fmt::format(" [{}]", typeid(inner).name());
            }
            names += "; ";
        }
        return names;
    }

    void turnToPageOf(LevelScreen& levels, int level) {
        // Levels count from 1 and pages from 0, hence the minus one: the last level of a page
        // would otherwise fall on the next.
        const int page = (level - 1) / LevelScreen::kLevelsPerPage;
        for (int tries = 0; tries < 8 && levels.page() != page; ++tries) {
            game().tap(levels.page() < page ? levels.rightArrow() : levels.leftArrow());
            wait(700ms);
        }
    }

    /// Ten tools for Play: from the store's tools card while it is not resting, else from the hub's clock.
    void earnTools() {
        // A rest outlasts one wait: the cool-down is three minutes, so the loop may pass here
        // several times in steps of 30 s, trying the card anew each time.
        while (getTools() < 10) {
            if (watchToolsCard()) continue;
            const int tools = getTools();
            wait(30s);
            tally_.toolsFromClock += std::max(0, getTools() - tools);
        }
    }

    /// The hub's tools cell opens the store on its tools, whose card pays ten for a video unless it rests.
    bool watchToolsCard() {
        waitForInput();
        // The picture is an icon on the third wallet cell, so the tap lands on that cell. The 2.5
        // s cover the 900 ms during which the bar keeps input off.
        game().tap("RewardCoinDiamond_3.png");
        wait(2.5s);
        Sprite* card = game().find("MS_PopUp2.png");
        if (!card || !game().shows("MS_StoreObject_5.png")) {
            ADD_FAILURE() << "the tools cell opens no store on " << onScreen();
            return false;
        }
        // A resting card shakes and asks for no video, so a new request in the host's list tells a
        // ready card from a resting one.
        const auto videos = std::ranges::count(game().host.requests, HostRequest::ShowVideoAd);
        const int tools = getTools();
        game().tap(*card);
        wait(kFrame);
        const bool asked = std::ranges::count(game().host.requests, HostRequest::ShowVideoAd) > videos;
        if (asked) {
            // Plays the part of the finished video; the store's poll then finds the flag and pays
            // within the second.
            natives::getReward();
            wait(1s);
            EXPECT_GE(getTools(), tools + 10) << "the store's tools card, and perhaps the clock in the meantime";
            tally_.toolsFromStore += getTools() - tools;
        }
        game().tap("CWF_close-button.png");
        wait(2s);
        return asked;
    }

    void pickPowerUp(PowerUp& powerUps) {
        for (int index = 0; index < 3; ++index) {
            const PowerUp::Slot& slot = powerUps.slot(index);
            // A use button at scale 1 is taken as ready, and a negative kind as an empty slot.
            // Both are passed over here; slot 0 alone gets a video.
            if (slot.kind < 0 || slot.use->scale() == 1) continue;
            if (index == 0) {
                game().tap(*slot.panel);
                wait(500ms);
                natives::getReward();
                wait(1s);
            }
        }
        for (int index = 0; index < 3; ++index) {
            const PowerUp::Slot& slot = powerUps.slot(index);
            // The first ready slot is used and the rest are left, so a level takes one power-up at
            // most.
            if (slot.kind >= 0 && slot.use->scale() == 1) {
                game().tap(*slot.use);
                ++tally_.powerUpsUsed;
                wait(1s);
                return;
            }
        }
    }

    /// In the overlay, every item for sale that the coins pay for.
    void buyUpgrades() {
        auto* overlay = firstOf<Upgrade>(game().scene());
        if (!overlay) return;
        for (Sprite* icon : overlay->icons()) {
            const Vec2 at = icon->windowPosition();
            // A hidden or transparent icon, or one outside the 1024 by 768 window, cannot be
            // touched by a player.
            if (!canSee(*icon) || at.x < 0 || at.y < 0 || at.x > 1024 || at.y > 768) continue;
            game().tap(*icon);
            wait(1.5s);
            Sprite* coin = game().find("upgrade_btn_coin.png");
            const int price = coin ? priceOn(*coin) : -1;
            // With too few coins the popup is closed by its button, so that the next icon can be
            // reached.
            if (coin && price <= getCoin()) {
                for (Sprite* button : everyOf<Sprite>(game().scene())) {
                    // Other sprites may share the buy picture. The one to press has a label and no
                    // glyph child.
                    if (button->picture().name != "upgrade_btn_buy.png" || button->children().empty()) continue;
                    if (firstOf<Label>(*button) == nullptr || hasGlyph(*button)) continue;
                    const int coins = getCoin();
                    game().tap(*button);
                    wait(kFrame);
                    EXPECT_EQ(getCoin(), coins - price);
                    ++tally_.bought;
                    break;
                }
                wait(2.5s);
            } else if (game().shows("Upgrade_popup_close.png")) {
                game().tap("Upgrade_popup_close.png");
                wait(2s);
            }
        }
    }

    static bool canSee(const Node& node) { return node.isShown() && node.opacity() > 0; }
    static bool hasGlyph(Node& button) {
        for (const auto& child : button.children()) {
            if (auto* sprite = dynamic_cast<Sprite*>(child.get());
                sprite && sprite->picture().name.find("glyph") != std::string::npos)
                return true;
        }
        return false;
    }
    static int priceOn(Node& coin) {
        const Label* label = firstOf<Label>(coin);
        return label ? std::stoi(label->text()) : -1;
    }

    /// A locked shop opens by its stars when the selection comes; failing that, by diamonds.
    void openShopIfLocked(ParvolaSelectionScreen& screen, int shop) {
        const Button& button = screen.shopButton(shop);
        // The early-unlock child marks a locked shop. insert reports true just the first time, so
        // a later visit after a restart does not count the shop twice.
        if (!button.childWithTag(kEarlyUnlockTag)) {
            if (shop != 4 && opened_.insert(shop).second) ++tally_.openedByStars;
            return;
        }
        // Noted before the purchase, so that later visits do not count the shop as opened by
        // stars.
        opened_.insert(shop);
        waitForInput();
        const int diamonds = getDiamond();
        game().tap(*button.childWithTag(kEarlyUnlockTag));
        wait(2s);
        ASSERT_TRUE(game().shows("LS_DaimondPanel.png")) << "the early unlock of shop " << shop;
        game().tap("LS_DaimondPanel.png");
        wait(3s);
        ASSERT_EQ(getDiamond(), diamonds - kEarlyUnlockPrice.at(shop - 1)) << "shop " << shop << " bought early";
        ++tally_.openedByDiamonds;
    }

    /// Once a day the selection offers nine boxes: the player picks one and misses out on the rest.
    bool takeDailyReward() {
        auto* reward = firstOf<DailyReward>(game().scene());
        if (!reward) return false;
        // The pick may pay in coins, diamonds or tools, so the three are added up to see a gain of
        // any kind.
        const int sum = getCoin() + getDiamond() + getTools();
        for (int tries = 0; tries < 100 && !game().shows("DR_MISSOUT.png"); ++tries) {
            // The tap is repeated until MISS OUT shows, for at most 100 x 200 ms = 20 s of
            // waiting.
            if (input().isEnabled()) game().tap(reward->box(4));
            wait(200ms);
        }
        EXPECT_GT(getCoin() + getDiamond() + getTools(), sum) << "the daily reward pays its pick";
        // MISS OUT answers once it has popped in.
        for (int tries = 0; tries < 40 && firstOf<DailyReward>(game().scene()); ++tries) {
            if (input().isEnabled() && game().shows("DR_MISSOUT.png")) game().tap("DR_MISSOUT.png");
            wait(500ms);
        }
        EXPECT_EQ(firstOf<DailyReward>(game().scene()), nullptr) << "the daily reward closes";
        ++tally_.dailyRewards;
        return true;
    }

    /// As a player waits for a screen that does not answer yet.
    void waitForInput() {
        Seconds waited{};
        // Gives up after 15 s. Waits of more than 5 s pass but are printed, so that a sluggish
        // screen is noticed.
        for (; !input().isEnabled() && waited < 15s; waited += 100ms) wait(100ms);
        ASSERT_TRUE(input().isEnabled()) << "no input for 15 s on " << onScreen();
        if (waited > 5s) fmt::print("waited {} s for input on {}\n", waited.count(), onScreen());
    }

    void dismissPopups() {
        waitForInput();
        if (firstOf<RateUsPopup>(game().scene())) {
            // Its No button may show late, so up to 3 s are given before the loop below looks for
            // it.
            for (int tries = 0; tries < 30 && !game().shows("Update_BtnNo.png"); ++tries) wait(100ms);
        }
        for (const char* close : {"Update_BtnNo.png", "CWF_close-button.png", "Upgrade_popup_close.png"}) {
            if (game().shows(close)) {
                game().tap(close);
                wait(1.5s);
            }
        }
    }

    /// Opens the hub's achievements and claims every complete row, scrolling the list to reach it.
    void claimAchievements(int shop) {
        if (!hasUnclaimedAchievement(shop)) return;
        dismissPopups();
        game().tap("AchivementBtn.png");
        wait(2.5s);
        auto* popup = firstOf<AchievementPopup>(game().scene());
        ASSERT_NE(popup, nullptr) << "the achievements open on " << onScreen();
        const Vec2 middle = popup->list().toWindow()(popup->list().center());
        const ScrollView& list = popup->list();
        // Half the list's height in window units, measured through toWindow so that scaling
        // counts.
        const float half = std::abs(list.toWindow()({0, list.size().height}).y - list.toWindow()({0, 0}).y) / 2;
        for (std::size_t position = 0; position < popup->entries().size(); ++position) {
            const AchievementEntry& entry = popup->entries().at(position);
            if (!entry.complete || entry.claimed) continue;
            const Button& claim = popup->claimButton(static_cast<int>(position));
            // Rows beyond the list's window are dragged into it, from inside it.
            for (int drags = 0; drags < 12; ++drags) {
                const float y = claim.toWindow()(claim.center()).y;
                if (std::abs(y - middle.y) < half - 40) break;
                // Brings the row towards the middle without leaving the list. With half 200,
                // middle 384 and a row at 84, the 300 needed are cut to 150 and the finger goes
                // from 309 to 459.
                const float step = std::clamp(middle.y - y, -half + 50, half - 50);
                game().drag({middle.x, middle.y - step / 2}, {middle.x, middle.y + step / 2}, 500ms);
                wait(1.5s);
            }
            const int coins = getCoin();
            game().tap(claim);
            wait(kFrame);
            EXPECT_TRUE(popup->entries().at(position).claimed) << "shop " << shop << ": " << entry.text;
            EXPECT_EQ(getCoin(), coins + entry.coins) << "shop " << shop << ": " << entry.text;
            ++tally_.claimed;
        }
        wait(1s);
        game().tap("CWF_close-button.png");
        wait(2s);
        EXPECT_EQ(firstOf<AchievementPopup>(game().scene()), nullptr);
    }

    // Declared before game_, so it is destroyed after it: the game must be gone before its folder.
    TempFolder folder_;
    std::unique_ptr<Game> game_;
    std::uint32_t starts_ = 0;
    std::set<int> opened_;
    Tally tally_;

public:
    std::string summary() const {
        // Game time, not the time the test takes; it spans the restarts because start hands the
        // clock on.
        const auto played = std::chrono::duration_cast<std::chrono::minutes>(now() - kFirstStart);
        return fmt::format(
            "{} min of play: {} levels won, {} lost, {} starts, {} items bought, {} power-ups used, {} tools from the "
            "store, {} from "
            "the clock, {} shops opened by stars and {} by diamonds, {} daily rewards, {} achievements claimed",
            played.count(), tally_.wins, tally_.losses, starts_, tally_.bought, tally_.powerUpsUsed,
            tally_.toolsFromStore, tally_.toolsFromClock, tally_.openedByStars, tally_.openedByDiamonds,
            tally_.dailyRewards, tally_.claimed);
    }
};

TEST(Campaign, WinsEveryLevelOfEveryShopFromAFreshInstallByTouchesAlone) {
    Campaign campaign;
    campaign.enterShop(4);
    // Shop 4 is open from the start; the stars open shops 1, 2 and 3 in that order, or else the diamonds do.
    for (const int shop : {4, 1, 2, 3}) {
        if (shop != 4) campaign.leaveForShop(shop);
        // Two restarts in each of four shops make 1 + 4 * 2 = 9 starts when the road is finished.
        campaign.playShop(shop, {7, 23});
        // A failed ASSERT in a helper returns from that helper alone, so the loop has to ask.
        if (testing::Test::HasFatalFailure()) break;
    }
    fmt::print("{}\n", campaign.summary());
    const Campaign::Tally& tally = campaign.tally();
    // playShop moves on after a win, so each level adds one win; lost attempts are counted apart.
    EXPECT_EQ(tally.wins, 4 * kLevelCount);
    // Shops 1, 2 and 3, each counted once by openShopIfLocked.
    EXPECT_EQ(tally.openedByStars + tally.openedByDiamonds, 3);
    EXPECT_GT(tally.bought, 0) << "the overlay sold items";
    EXPECT_GT(tally.toolsFromStore, 0);
    EXPECT_GT(tally.toolsFromClock, 0);
    EXPECT_GT(tally.dailyRewards, 0) << "the road ran into a second day";

    for (const int shop : {1, 2, 3, 4}) {
        const ShopConfig config{shop};
        for (int level = 1; level <= kLevelCount; ++level)
            EXPECT_GT(config.GetNumberOfStarsAtLevel(level), 0) << "shop " << shop << " level " << level;
        const auto entries = prepareAchievementList(shop);
        for (const auto& entry : entries) {
            EXPECT_TRUE(entry.claimed) << "shop " << shop << ": " << entry.text << ", " << entry.shown << " of "
                                       << entry.target;
        }
    }
}

}  // namespace
}  // namespace parvola
