/*
 * Launches the application on its stage and advances it to the splash, the title or a level.
 */
#include "support/game.h"

#include "app/application.h"
#include "kit/routes.h"
#include "levelflow/level_goals.h"
#include "state/globals.h"

namespace parvola {

Game::Game(const GameOptions& options)
    : Stage({.draws = options.draws,
             .windowSize = options.windowSize,
             .seed = options.seed,
             .time = options.time,
             .dataFolder = options.dataFolder}) {
    createApplication();
    application().finishLaunching();
    advance(kFrame);
    if (!options.staysOnSplash) advance(1s);
    if (options.shop == 0) return;
    globals.WHICHPARVOLA = options.shop;
    globals.whichLevel = options.level;
    // Runs after the two globals that name the shop and level are set, and before the route to the
    // shop is taken.
    setupLevel();
    globals.IsCustomerLost = false;
    goTo(Route::Shop);
    advance(kFrame);
}

}  // namespace parvola
