/*
 * Brings the game to each screen and popup in a table, once per language, and fails for every
 * label that labelsOffTheirPlates returns. Small builder functions turn a shop number, a wallet or
 * a list of challenges into a Place, whose reach function does the walking later. places() builds
 * the table once, and the test's parameter is an index into it, which also gives the test its
 * name. For each language the order is fixed: new Game, language, reach, then the check, which
 * looks only at the moment where reach stopped.
 */
#include "engine/services/store.h"
#include "engine/widgets/button.h"
#include "hub/daily_challenge.h"
#include "hub/daily_reward.h"
#include "hub/shop_unlock.h"
#include "hub/surprise_gift.h"
#include "kit/popups.h"
#include "kit/routes.h"
#include "levelflow/fail_popup.h"
#include "levelflow/level_screen.h"
#include "levelflow/pause_screen.h"
#include "levelflow/success_popup.h"
#include "meta/achievement_badge.h"
#include "meta/connect_popup.h"
#include "meta/language_selection.h"
#include "meta/out_of_gems.h"
#include "state/balances.h"
#include "state/challenges.h"
#include "state/globals.h"
#include "state/keys.h"
#include "support/hub_road.h"
#include "support/label_fit.h"
#include "support/level_record.h"
#include "support/shop1_player.h"
#include "support/shop_player.h"
#include "support/stand_in_shop.h"
#include "upgrades/overlay_access.h"
#include "upgrades/power_up.h"

namespace parvola {
namespace {

/// One screen or popup as a player finds it, reached from a fresh game in the language already set.
struct Place {
    // Only the pointer is kept, so this has to be a string literal. Once spaces and punctuation
    // become underscores it must still differ from the other names, as gtest wants unique test
    // names.
    const char* name;
    // Called once per language on a new Game, and whatever it captures is held by value: the
    // builder's arguments are long gone when it runs.
    std::function<void(Game&)> reach;
    GameOptions options{};
};

void visitTheSelection(Game& game) {
    globals.WHICHPARVOLA = 1;
    goTo(Route::ShopSelection);
    game.advance(2.5s);
}

Place success(int shopNumber) {
    // Any number but 1 gets the shop 4 name, so only 1 and 4 give a true one, here and in failure.
    return {shopNumber == 1 ? "success in shop 1" : "success in shop 4", [shopNumber](Game& game) {
                recordAWin(18, 157, 19);  // figures of every width that they may take
                const StandInShop shop{game.scene(), shopNumber, true};
                auto& popup = shop.add<SuccessPopup>(kResultPopupTag);
                popup.PauseMethod();
                popup.Create_PlayArea();
                popup.DisplayStar(100);
                game.advance(8s);
            }};
}

Place failure(int shopNumber) {
    return {shopNumber == 1 ? "failure in shop 1" : "failure in shop 4", [shopNumber](Game& game) {
                recordALoss(14);
                const StandInShop shop{game.scene(), shopNumber, true};
                shop.add<FailPopup>(kResultPopupTag);
                game.advance(3s);
            }};
}

Place pause(int shopNumber, bool exit) {
    // The exit case is tested first and hides the shop number: pause(2, true) becomes "pause
    // menu's exit", while pause(2, false) would be named after shop 4.
    return {exit              ? "pause menu's exit"
            : shopNumber == 1 ? "pause menu in shop 1"
                              : "pause menu in shop 4",
            [shopNumber, exit](Game& game) {
                const StandInShop shop{game.scene(), shopNumber, true};
                shop.layer().pauseTree();
                shop.add<PauseScreen>(kPauseMenuTag, [] {});
                game.advance(1s);
                if (!exit) return;
                game.tap(*game.find("PauseBtn_2.png"));
                game.advance(1.5s);
            }};
}

Place notEnough(Wallet lack) {
    // The enumerator's value is the index, so Wallet has to count Coins, Diamonds, Tools from 0,
    // as in theStore; a value past 2 makes at throw while the table is being built.
    return {std::array{"not enough coins", "not enough gems", "not enough tools"}.at(static_cast<int>(lack)),
            [lack](Game& game) {
                const StandInShop shop{game.scene(), 1, true};
                openNotEnough(shop.layer(), 300, lack);
                game.advance(1.5s);
            }};
}

Place theStore(Wallet section) {
    return {std::array{"store's coins", "store's diamonds", "store's tools"}.at(static_cast<int>(section)),
            [section](Game& game) {
                const StandInShop shop{game.scene(), 1, true};
                openStore(shop.layer(), 100, section);
                game.advance(1.5s);
            }};
}

Place earlyUnlock(int shop) {
    // Shops count from 0 here and the number is added to the tag as it stands, so earlyUnlock(0)
    // is shop 1; walkthrough counts from 1 and subtracts.
    return {std::array{"early unlock of shop 1", "early unlock of shop 2", "early unlock of shop 3"}.at(shop),
            [shop](Game& game) {
                visitTheSelection(game);
                game.tapButton(kEarlyUnlockActionTag + shop);
                game.advance(1s);
            }};
}

/// Shop 4's upgrade overlay on level 5, with what a tap there opens.
Place overlay(const char* name, const std::function<void(Game&, Parvola_4&)>& open) {
    // open is copied into the lambda, since the reference is to a temporary made from the caller's
    // lambda, which dies before reach is called.
    return {name,
            [open](Game& game) {
                Parvola_4& shop = shopOf(game);
                game.advance(1s);
                open(game, shop);
                game.advance(1.2s);
            },
            {.shop = 4, .level = 5}};
}

Place walkthrough(int shop) {
    return {
        std::array{"walkthrough of shop 1", "walkthrough of shop 2", "walkthrough of shop 3", "walkthrough of shop 4"}
            .at(shop - 1),
        [](Game& game) {
            openTheShop(game);
            game.advance(2s);
        },
        {.shop = shop, .level = 1}};
}

/// Shop 1's first level, played through its walkthrough up to its fourth step, where the plank has moved up.
Place laterWalkthroughStep() {
    // Static, because streaming it into the failure message binds a reference, which an automatic
    // constant would need a capture for.
    static constexpr int kStep = 4;
    return {"walkthrough of shop 1 at its fourth step",
            [](Game& game) {
                Parvola_1& shop = shop1Of(game);
                openTheShop(game);
                Shop1Player player{game, shop};
                const Node* hinted = shop.hintedNode();
                // A step is counted when the hinted node's address changes, so reached goes from 1
                // to 4 on the third change. The change is looked for before the player acts again,
                // which leaves the fourth step untouched when it is found. 600 moments of 150 ms
                // give the player 90 seconds of game time; running out, or a walkthrough that ends
                // sooner, falls through to the failure.
                for (int moment = 0, reached = 1; moment < 600 && globals.isWalkThrough; ++moment) {
                    if (shop.hintedNode() != hinted && ++reached == kStep) {
                        game.advance(1.6s);
                        return;
                    }
                    hinted = shop.hintedNode();
                    player.act();
                    game.advance(150ms);
                }
                ADD_FAILURE() << "The walkthrough has no step " << kStep;
            },
            {.shop = 1, .level = 1}};
}

/// Three challenges of the day, some done and some under way.
void setChallenges(const std::array<std::pair<ChallengeType, int>, kDailySlots>& challenges) {
    for (int slot = 0; slot < kDailySlots; ++slot) {
        const auto [type, progress] = challenges.at(slot);
        store().setInt(keys::dailyChallenge(slot), type);
        // Progress is filed under the type and not the slot: two slots with the same type would
        // share one count, and the later would win.
        store().setInt(keys::challengeCount(type), progress);
    }
}

Place dailyChallenges(const char* name, const std::array<std::pair<ChallengeType, int>, kDailySlots>& challenges) {
    return {name, [challenges](Game& game) {
                setChallenges(challenges);
                enterHub(game);
                game.tap(hubOf(game).dailyChallengeButton());
                game.advance(1.5s);
            }};
}

const std::vector<Place>& places() {
    // Built on the first call and kept, so the test body and the name generator index the same
    // list, and references to its entries stay valid.
    static const std::vector<Place> all{
        pause(1, false),
        pause(4, false),
        pause(2, true),
        notEnough(Wallet::Coins),
        notEnough(Wallet::Diamonds),
        notEnough(Wallet::Tools),
        theStore(Wallet::Coins),
        theStore(Wallet::Diamonds),
        theStore(Wallet::Tools),
        success(1),
        success(4),
        failure(1),
        failure(4),
        {"shop selection", visitTheSelection},
        {"locked shop's message",
         [](Game& game) {
             visitTheSelection(game);
             game.tapButton(kShopActionTag + 1);
             game.advance(1s);
         }},
        earlyUnlock(0),
        earlyUnlock(1),
        earlyUnlock(2),
        {"daily reward",
         [](Game& game) {
             goTo(Route::ShopSelection);
             game.advance(500ms);
             game.scene().children().back()->add<DailyReward>({.z = 10001});
             game.advance(2s);
         }},
        {"daily reward's offer",
         [](Game& game) {
             goTo(Route::ShopSelection);
             game.advance(500ms);
             auto& reward = game.scene().children().back()->add<DailyReward>({.z = 10001});
             game.advance(6.7s);
             game.tap(reward.box(7));
             game.advance(2.7s);
         }},
        dailyChallenges("daily challenges", {{{kCombos, 2}, {kTipsEarned, 14}, {kLevelsWon, 9}}}),
        dailyChallenges("the other daily challenges",
                        {{{kStarsEarned, 12}, {kQuickServes, 3}, {kServesOfOneCustomer, 5}}}),
        {"achievements",
         [](Game& game) {
             enterHub(game, 12);
             game.tap("AchivementBtn.png");
             game.advance(2s);
         }},
        {"power-up picker",
         [](Game& game) {
             enterHub(game, 13);
             game.tap(childOf<LevelScreen>(game)->levelButton(13));
             game.advance(2.5s);
         }},
        {"power-up picker on level 1",
         [](Game& game) {
             enterHub(game, 1);
             game.tap(childOf<LevelScreen>(game)->levelButton(1));
             game.advance(2.5s);
         }},
        {"title", [](Game& game) { game.advance(1s); }},
        {"level grid",
         [](Game& game) {
             // Twelve figures, one fewer than the level given, with 0, 1, 2 and 3 all among them,
             // so the grid is checked with a mix.
             enterHub(game, 13, {3, 2, 1, 3, 3, 2, 0, 1, 3, 2, 3, 1});
         }},
        {"level intro",
         [](Game& game) {
             enterHub(game, 13);
             game.tap(childOf<LevelScreen>(game)->levelButton(12));
             game.advance(2.5s);
             game.tap("PU_USEBIG.png");
             game.advance(3s);
         }},
        {"settings",
         [](Game& game) {
             enterHub(game, 5);
             game.tap("MS_SettingButton.png");
             game.advance(2s);
         }},
        {"settings in a level",
         [](Game& game) {
             const StandInShop shop{game.scene(), 2, true};
             shop.layer().pauseTree();
             auto& pause = shop.add<PauseScreen>(kPauseMenuTag, [] {});
             game.advance(1s);
             // The point is in the pause screen's own coordinates, and toWindow maps it to the
             // window before the tap.
             game.tap(pause.toWindow()({743, 420}));
             game.advance(2.5s);
         }},
        {"language selection",
         [](Game& game) {
             enterHub(game, 12);
             game.tap("MS_LanguageButton.png");
             game.advance(3s);
         }},
        {"rate us",
         [](Game& game) {
             enterHub(game, 10);
             // Nothing is tapped: the popup has to come by itself within this wait.
             game.advance(2.6s);
         }},
        {"new version",
         [](Game& game) {
             game.host.newerVersion = true;
             goTo(Route::ShopSelection);
             game.advance(2.5s);
         }},
        {"connect",
         [](Game& game) {
             enterHub(game, 12);
             hubOf(game).add<ConnectWithFaceBook>({.z = 10000});
             game.advance(1.5s);
         }},
        {"out of gems",
         [](Game& game) {
             enterHub(game, 12);
             hubOf(game).add<OutOfGems>({.z = 10000});
             game.advance(1.5s);
         }},
        {"tools clock",  // at 02:49, with the tools below their cap
         [](Game& game) {
             // Takes away the whole balance and then gives 20, so the count is 20 whatever the
             // first run put in the wallet: 100 - 100 + 20.
             DECTools(getTools());
             INCTools(20);
             enterHub(game);
             game.advance(9s);
         }},
        {"achievement banner",
         [](Game& game) {
             enterHub(game, 12);
             auto* badge =
                 dynamic_cast<AchievementNotification*>(hubOf(game).childWithTag(AchievementNotification::kTag));
             // A failed ASSERT leaves only this lambda, not the test: the failure is recorded and
             // the labels are still checked on the bare hub.
             ASSERT_NE(badge, nullptr);
             badge->CreateUperNotificationPopup(0);
             game.advance(1.2s);
         }},
        {"surprise gift",
         [](Game& game) {
             goTo(Route::ShopSelection);
             game.advance(2.1s);
             game.scene().children().back()->add<SurpriseGift>();
             game.advance(1s);
         }},
        overlay("upgrade overlay", [](Game&, Parvola_4&) {}),
        overlay("upgrade popup for sale", [](Game& game, Parvola_4& shop) { game.tap(iconOf(shop, 4)); }),
        overlay("upgrade popup locked", [](Game& game, Parvola_4& shop) { game.tap(iconOf(shop, 0)); }),
        overlay("music boost", [](Game& game, Parvola_4&) { game.tap("shop_1_music_powerup_btn.png"); }),
        overlay("time boost", [](Game& game, Parvola_4&) { game.tap("shop_1_time_powerup_btn.png"); }),
        walkthrough(1),
        walkthrough(2),
        walkthrough(3),
        walkthrough(4),
        laterWalkthroughStep(),
    };
    return all;
}

struct LabelsFit : testing::TestWithParam<std::size_t> {};

TEST_P(LabelsFit, InsideTheirPlatesInEveryLanguage) {
    const Place& place = places().at(GetParam());
    for (const int language : kLanguageColumns) {
        Game game{place.options};
        // Has to come before reach, so that the screens opened on the way are made in this
        // language.
        globals.LanguageID = language;
        place.reach(game);
        // ADD_FAILURE does not stop the test, so one run lists the faults of all languages.
        for (const LabelFault& fault : labelsOffTheirPlates())
            ADD_FAILURE() << place.name << ", " << language << ": " << fault;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, LabelsFit, testing::Range<std::size_t>(0, places().size()),
                         [](const testing::TestParamInfo<std::size_t>& info) {
                             std::string name = places().at(info.param).name;
                             // gtest takes only letters, digits and underscores in a test name:
                             // "pause menu's exit" turns into pause_menu_s_exit. The work is on a
                             // copy, so failure messages keep the readable name.
                             std::ranges::replace_if(
                                 name, [](char c) { return !std::isalnum(c); }, '_');
                             return name;
                         });

}  // namespace
}  // namespace parvola
