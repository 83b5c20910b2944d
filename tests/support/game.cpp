#include "support/game.h"

#include "app/application.h"

namespace parvola {

Game::Game(const GameOptions& options)
    : Stage({.draws = options.draws, .seed = options.seed, .time = options.time, .dataFolder = options.dataFolder}) {
    createApplication();
    application().finishLaunching();
    advance(kFrame);
    if (!options.staysOnSplash) advance(1s);
}

}  // namespace parvola
