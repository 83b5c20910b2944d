/*
 * Lets a monkey loose on the game from each entry of starts() and expects play to hand back an
 * empty fault. A Start holds the shop and level that the Game is built with, and its reach then
 * walks to the wanted screen before the Monkey is made. One seed goes to both the Game and the
 * Monkey, and with the start's name and the input count it makes the replay command.
 */
#include "support/monkey.h"

#include <gmock/gmock.h>

#include <cstdlib>

#include "hub/daily_reward.h"
#include "kit/popups.h"
#include "kit/routes.h"
#include "levelflow/level_screen.h"
#include "support/hub_road.h"
#include "support/shop1_player.h"
#include "support/shop2_player.h"
#include "support/shop3_player.h"
#include "support/shop4_player.h"

// The monkey, from every screen and in every shop. `./dev monkey INPUTS [SEED]` runs it for longer; a failure says
// how to replay it.

namespace parvola {
namespace {

struct Start {
    // Goes unchanged into the gtest name and, as one word, into the replay command, so it may hold
    // letters, digits and underscores only.
    std::string name;
    std::function<void(Game&)> reach;
    int shop = 0;
    int level = 1;
};

// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of Start;
// without it gtest would print the object's raw bytes.
void PrintTo(const Start& start, std::ostream* out) { *out << start.name; }

void openHubChild(Game& game, const std::string& button) {
    enterHub(game, 12);
    game.tap(button);
    game.advance(2s);
}

void openPicker(Game& game) {
    enterHub(game, 12);
    game.tap(childOf<LevelScreen>(game)->levelButton(5));
    game.advance(2.5s);
}

template <class Player, class Shop>
void winALevel(Game& game) {
    openTheShop(game);
    Player{game, shopOf<Shop>(game)}.playLevel();
}

std::vector<Start> starts() {
    std::vector<Start> all{
        {"title", [](Game&) {}},
        {"selection",
         [](Game& game) {
             game.advance(2s);
             game.tap("MS_Play.png");
             game.advance(4s);
         }},
        {"daily_reward",
         [](Game& game) {
             goTo(Route::ShopSelection);
             game.advance(500ms);
             game.scene().children().back()->add<DailyReward>({.z = 10001});
             game.advance(1s);
         }},
        {"grid", [](Game& game) { enterHub(game, 12); }},
        {"picker", openPicker},
        {"intro",
         [](Game& game) {
             openPicker(game);
             game.tap("PU_USEBIG.png");
             game.advance(3s);
         }},
        {"store",
         [](Game& game) {
             openStore(enterHub(game, 12), 10000, Wallet::Diamonds);
             game.advance(1.5s);
         }},
        {"not_enough",
         [](Game& game) {
             openNotEnough(enterHub(game, 12), 10000, Wallet::Coins);
             game.advance(1.5s);
         }},
        {"settings", [](Game& game) { openHubChild(game, "MS_SettingButton.png"); }},
        {"languages", [](Game& game) { openHubChild(game, "MS_LanguageButton.png"); }},
        {"achievements", [](Game& game) { openHubChild(game, "AchivementBtn.png"); }},
        {"daily_challenge",
         [](Game& game) {
             enterHub(game, 12);
             game.tap(hubOf(game).dailyChallengeButton());
             game.advance(1.5s);
         }},
    };
    const std::array<std::function<void(Game&)>, 4> winners{
        winALevel<Shop1Player, Parvola_1>, winALevel<Shop2Player, Parvola_2>, winALevel<Shop3Player, Parvola_3>,
        winALevel<Shop4Player, Parvola_4>};
    // Adds four starts per shop, 16 in all. The level starts need no steps, as shop and level
    // already go into the Game's options; winners counts from 0, so shop 1 takes entry 0.
    for (int shop = 1; shop <= 4; ++shop) {
        const std::string name = "shop" + std::to_string(shop);
        for (const int level : {1, 20, 40}) {
            all.push_back({name + "_level" + std::to_string(level), [](Game&) {}, shop, level});
        }
        all.push_back({name + "_won", winners.at(shop - 1), shop, 8});
    }
    return all;
}

int fromEnvironment(const char* name, int otherwise) {
    const char* value = std::getenv(name);
    // atoi gives 0 for text that is not a number, so the fallback serves only when the variable is
    // not set at all.
    return value ? std::atoi(value) : otherwise;
}

class Monkeys : public testing::TestWithParam<Start> {};

TEST_P(Monkeys, NeverBreakTheGame) {
    const Start& start = GetParam();
    const auto seed = static_cast<std::uint32_t>(fromEnvironment("PARVOLA_MONKEY_SEED", 1));
    const int inputs = fromEnvironment("PARVOLA_MONKEY_INPUTS", 150);

    Game game{{.seed = seed, .shop = start.shop, .level = start.level}};
    start.reach(game);
    Monkey monkey{game, seed};
    const std::string fault = monkey.play(inputs);
    // The replay asks for inputsDone and not for inputs, so that it ends where the fault came: a
    // fault at input 37 from the grid with seed 1 prints ./dev monkey 37 1 grid.
    EXPECT_EQ(fault, "") << "from " << start.name << ", at input " << monkey.inputsDone() << " of seed " << seed
                         << "; replay: ./dev monkey " << monkey.inputsDone() << ' ' << seed << ' ' << start.name;
}

INSTANTIATE_TEST_SUITE_P(From, Monkeys, testing::ValuesIn(starts()),
                         [](const testing::TestParamInfo<Start>& info) { return info.param.name; });

}  // namespace
}  // namespace parvola
