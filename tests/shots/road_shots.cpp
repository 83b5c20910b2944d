/*
 * Takes pictures of the hub's level grid and of the power-up panel that a level button opens. Each
 * test enters the hub, finds the live LevelScreen or PowerUp with childOf, taps it and advances
 * the clock before the shot. Stock, stars and language are shared state, set before enterHub.
 */
#include "levelflow/level_screen.h"
#include "state/balances.h"
#include "state/globals.h"
#include "support/hub_road.h"
#include "upgrades/power_up.h"

namespace parvola {

TEST(Shots, hub_level_grid) {
    Game game{{.draws = true}};
    // Equals the sum of the twelve values given to enterHub below (3+2+1+3+3+2+0+1+3+2+3+1 = 24),
    // so change both together.
    globals.AchiveStar.at(3) = 24;
    enterHub(game, 13, {3, 2, 1, 3, 3, 2, 0, 1, 3, 2, 3, 1});
    game.screenshot("hub_level_grid");
    game.advance(1.2s);
    game.screenshot("hub_level_grid_shine");
    game.tap(childOf<LevelScreen>(game)->leftArrow());
    game.advance(500ms);
    game.screenshot("hub_level_grid_page1");
}

TEST(Shots, hub_power_up) {
    Game game{{.draws = true}};
    SetManagePowerUPInView(kMoreCustomers, 2);
    enterHub(game, 13);
    game.tap(childOf<LevelScreen>(game)->levelButton(13));
    game.advance(2.5s);
    game.screenshot("hub_power_up");
    game.tap(*childOf<PowerUp>(game)->slot(0).use);
    game.advance(1s);
    game.screenshot("hub_power_up_chosen");
    // Puts the stock back to 0, the state in which the offer test expects to find it.
    SetManagePowerUPInView(kMoreCustomers, 0);
}

TEST(Shots, hub_power_up_offer) {
    // With no stock, the first card offers a video: its words and the names in every language.
    for (const auto& [language, suffix] :
         {std::pair{13, ""}, std::pair{19, "_de"}, std::pair{29, "_ru"}, std::pair{54, "_pt"}, std::pair{4, "_fr"},
          std::pair{10, "_es"}, std::pair{24, "_tr"}, std::pair{25, "_it"}}) {
        // A new Game for each language, with LanguageID set before the hub is entered, so every
        // panel is built in its own language.
        Game game{{.draws = true}};
        globals.LanguageID = language;
        enterHub(game, 13);
        game.tap(childOf<LevelScreen>(game)->levelButton(13));
        game.advance(2.5s);
        game.screenshot(std::string("hub_power_up_offer") + suffix);
    }
    globals.LanguageID = kDefaultLanguage;
}

TEST(Shots, hub_power_up_locked) {
    Game game{{.draws = true}};
    enterHub(game, 2);
    game.tap(childOf<LevelScreen>(game)->levelButton(2));
    game.advance(2.5s);
    game.screenshot("hub_power_up_locked");
}

TEST(Shots, hub_wellcome) {
    for (const int level : {5, 12}) {
        Game game{{.draws = true}};
        enterHub(game, 13);
        game.tap(childOf<LevelScreen>(game)->levelButton(level));
        game.advance(2.5s);
        game.tap("PU_USEBIG.png");
        game.advance(3s);
        game.screenshot("hub_wellcome_" + std::to_string(level));
        // Level 5 alone goes on to the play button, so the loop yields three shots:
        // hub_wellcome_5, hub_wellcome_play and hub_wellcome_12.
        if (level == 5) {
            game.tap("PU_PlayButton.png");
            game.advance(700ms);
            game.screenshot("hub_wellcome_play");
        }
    }
}

}  // namespace parvola
