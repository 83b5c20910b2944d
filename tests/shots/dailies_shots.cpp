#include "engine/services/store.h"
#include "hub/daily_challenge.h"
#include "hub/daily_reward.h"
#include "hub/surprise_gift.h"
#include "kit/routes.h"
#include "meta/rate_us_popup.h"
#include "meta/update_app_popup.h"
#include "state/balances.h"
#include "state/challenges.h"
#include "state/globals.h"
#include "state/keys.h"
#include "support/hub_road.h"

namespace parvola {
namespace {

constexpr int kGerman = 19;
constexpr int kRussian = 29;

const char* suffix(int language) { return language == kGerman ? "_de" : language == kRussian ? "_ru" : ""; }

void setChallenges() {
    for (const auto& [slot, type, progress] : {std::tuple{0, kCombos, 2}, {1, kTipsEarned, 14}, {2, kLevelsWon, 9}}) {
        store().setInt(keys::dailyChallenge(slot), type);
        store().setInt(keys::challengeCount(type), progress);
    }
}

TEST(Shots, hub_tools_clock) {
    Game game{{.draws = true}};
    DECTools(getTools());
    INCTools(20);
    enterHub(game);
    game.advance(178.5s);
    game.screenshot("hub_tools_clock");
    game.advance(1.8s);
    game.screenshot("hub_tools_clock_paying");
}

TEST(Shots, daily_challenge) {
    for (const int language : {kDefaultLanguage, kGerman, kRussian}) {
        Game game{{.draws = true, .time = localMoment(2026, 3, 14, 17, 42, 10)}};
        setChallenges();
        globals.LanguageID = language;
        enterHub(game);
        game.tap(hubOf(game).dailyChallengeButton());
        game.advance(1.5s);
        game.screenshot(std::string("daily_challenge") + suffix(language));
        if (language != kDefaultLanguage) continue;
        game.tap("DC_CoinPanel.png");
        game.advance(250ms);
        game.screenshot("daily_challenge_claim");
    }
}

TEST(Shots, daily_reward) {
    for (const int language : {kDefaultLanguage, kGerman, kRussian}) {
        Game game{{.draws = true}};
        globals.LanguageID = language;
        goTo(Route::ShopSelection);
        game.advance(500ms);
        auto& reward = game.scene().children().back()->add<DailyReward>({.z = 10001});
        game.advance(2s);
        game.screenshot(std::string("daily_reward_preview") + suffix(language));
        game.advance(2.6s);
        if (language == kDefaultLanguage) game.screenshot("daily_reward_shuffle");
        game.advance(2.1s);
        if (language == kDefaultLanguage) game.screenshot("daily_reward_pick");
        game.tap(reward.box(7));
        game.advance(700ms);
        if (language == kDefaultLanguage) game.screenshot("daily_reward_prize_flight");
        game.advance(2s);
        game.screenshot(std::string("daily_reward_offer") + suffix(language));
        if (language != kDefaultLanguage) continue;
        game.tap(reward.offer().missOut());
        game.advance(1s);
        game.screenshot("daily_reward_miss_out");
    }
}

TEST(Shots, surprise_gift) {
    for (const int language : {kDefaultLanguage, kRussian}) {
        Game game{{.draws = true, .seed = 3}};
        globals.LanguageID = language;
        goTo(Route::ShopSelection);
        game.advance(2.1s);
        auto& gift = game.scene().children().back()->add<SurpriseGift>();
        game.advance(1s);
        game.screenshot(std::string("surprise_gift") + suffix(language));
        if (language != kDefaultLanguage) continue;
        game.tap(*gift.box(1).hitBox);
        game.advance(1.5s);
        game.screenshot("surprise_gift_opening");
        game.advance(2.2s);
        game.screenshot("surprise_gift_prize");
        game.tap(gift.collectButton());
        game.advance(2s);
        game.screenshot("surprise_gift_offer");
        game.tap(gift.offer().missOut());
        game.advance(1s);
        game.screenshot("surprise_gift_miss_out");
    }
}

TEST(Shots, surprise_gift_second_box) {
    Game game{{.draws = true, .seed = 3}};
    goTo(Route::ShopSelection);
    game.advance(2.1s);
    auto& gift = game.scene().children().back()->add<SurpriseGift>();
    game.advance(1s);
    game.tap(*gift.box(1).hitBox);
    game.advance(3.7s);
    game.tap(gift.collectButton());
    game.advance(2s);
    game.tap(gift.offer().watchAd());
    store().setBool(keys::kGiftVideo, true);
    game.advance(1.1s);
    game.tap(*gift.box(3).hitBox);
    game.advance(1.5s);
    game.screenshot("surprise_gift_second_box");
    game.advance(2.2s);
    game.tap(gift.collectButton());
    game.advance(2s);
    game.screenshot("surprise_gift_second_collected");
}

TEST(Shots, prompts) {
    for (const int language : {kDefaultLanguage, kGerman, kRussian}) {
        {
            Game game{{.draws = true}};
            globals.LanguageID = language;
            enterHub(game, 10);
            game.advance(2.6s);
            game.screenshot(std::string("rate_us") + suffix(language));
        }
        Game game{{.draws = true}};
        globals.LanguageID = language;
        game.host.newerVersion = true;
        goTo(Route::ShopSelection);
        game.advance(2.5s);
        game.screenshot(std::string("update_app") + suffix(language));
    }
}

}  // namespace
}  // namespace parvola
