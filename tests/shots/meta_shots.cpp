#include "engine/services/store.h"
#include "levelflow/level_screen.h"
#include "meta/achievement_badge.h"
#include "meta/achievement_popup.h"
#include "meta/connect_popup.h"
#include "meta/out_of_gems.h"
#include "state/globals.h"
#include "state/keys.h"
#include "support/hub_road.h"

namespace parvola {
namespace {

/// Some rows done, one claimed, one ready to claim.
void playSomeOfShop4() {
    store().setInt(keys::achievementCount(4, 0), 7);
    store().setInt(keys::achievementCount(4, 1), 50);
    store().setInt(keys::achievementCount(4, 2), 100);
    store().setInt(keys::achievementCount(4, 4), 1);
    store().setBool(keys::achievementClaimed(4, 15 - 1), true);
}

struct Language {
    int column;
    const char* name;
};

constexpr std::array kShownLanguages{Language{19, "german"}, Language{29, "russian"}};

}  // namespace

TEST(Shots, achievements) {
    Game game{{.draws = true}};
    playSomeOfShop4();
    enterHub(game, 12);
    game.screenshot("hub_achievement_badge");
    game.tap("AchivementBtn.png");
    game.advance(300ms);
    game.screenshot("achievements_opening");
    game.advance(2s);
    game.screenshot("achievements");
    auto* popup = dynamic_cast<AchievementPopup*>(hubOf(game).childWithTag(kStoreTag));
    ASSERT_NE(popup, nullptr);
    game.tap(popup->claimButton(15 - 2));
    game.advance(700ms);
    game.screenshot("achievements_claim_flight");
    game.advance(2s);
    game.screenshot("achievements_claimed");
}

TEST(Shots, achievement_banner) {
    Game game{{.draws = true}};
    enterHub(game, 12);
    auto* badge = dynamic_cast<AchievementNotification*>(hubOf(game).childWithTag(AchievementNotification::kTag));
    ASSERT_NE(badge, nullptr);
    badge->CreateUperNotificationPopup(0);
    game.advance(1.2s);
    game.screenshot("achievement_banner");
}

TEST(Shots, settings) {
    Game game{{.draws = true}};
    enterHub(game, 12);
    game.tap("MS_SettingButton.png");
    game.advance(2s);
    game.screenshot("settings");
    game.tap("Settings_PanelOn.png");
    game.advance(600ms);
    game.screenshot("settings_music_off");
}

TEST(Shots, language_selection) {
    Game game{{.draws = true}};
    enterHub(game, 12);
    game.tap("MS_LanguageButton.png");
    game.advance(3s);
    game.screenshot("language_selection");
}

TEST(Shots, connect) {
    Game game{{.draws = true}};
    enterHub(game, 12);
    hubOf(game).add<ConnectWithFaceBook>({.z = 10000});
    game.advance(1.5s);
    game.screenshot("connect_messages");
    auto* popup = dynamic_cast<ConnectWithFaceBook*>(hubOf(game).children().back().get());
    ASSERT_NE(popup, nullptr);
    game.tap(popup->tab(ConnectWithFaceBook::kInvites));
    game.advance(1s);
    game.screenshot("connect_invites");
    game.tap(popup->tab(ConnectWithFaceBook::kSupplies));
    game.advance(1s);
    game.tap("CWF_Send.png");
    game.advance(1s);
    game.screenshot("connect_supplies");
}

TEST(Shots, out_of_gems) {
    Game game{{.draws = true}};
    enterHub(game, 12);
    hubOf(game).add<OutOfGems>({.z = 10000});
    game.advance(1.5s);
    game.screenshot("out_of_gems");
}

TEST(Shots, in_other_languages) {
    for (const auto& [column, name] : kShownLanguages) {
        const std::string suffix = std::string("_") + name;
        {
            Game game{{.draws = true}};
            globals.LanguageID = column;
            playSomeOfShop4();
            enterHub(game, 12);
            game.screenshot("hub" + suffix);
            game.tap("MS_SettingButton.png");
            game.advance(2s);
            game.screenshot("settings" + suffix);
        }
        {
            Game game{{.draws = true}};
            globals.LanguageID = column;
            playSomeOfShop4();
            enterHub(game, 12);
            game.tap("AchivementBtn.png");
            game.advance(2.5s);
            game.screenshot("achievements" + suffix);
        }
        {
            Game game{{.draws = true}};
            globals.LanguageID = column;
            enterHub(game, 12);
            game.tap("MS_LanguageButton.png");
            game.advance(3s);
            game.screenshot("language_selection" + suffix);
        }
        {
            Game game{{.draws = true}};
            globals.LanguageID = column;
            enterHub(game, 13);
            game.tap(childOf<LevelScreen>(game)->levelButton(5));
            game.advance(2.5s);
            game.tap("PU_USEBIG.png");
            game.advance(3s);
            game.screenshot("intro" + suffix);
        }
        for (int popup = 0; popup < 2; ++popup) {
            Game game{{.draws = true}};
            globals.LanguageID = column;
            enterHub(game, 12);
            if (popup == 0) {
                hubOf(game).add<ConnectWithFaceBook>({.z = 10000});
            } else {
                hubOf(game).add<OutOfGems>({.z = 10000});
            }
            game.advance(1.5s);
            game.screenshot((popup == 0 ? "connect" : "out_of_gems") + suffix);
        }
    }
}

}  // namespace parvola
