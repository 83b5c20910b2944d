#pragma once

#include "support/stage.h"

namespace parvola {

struct GameOptions {
    bool draws = false;
    Size windowSize;
    std::uint32_t seed = 1;
    Moment time = localMoment(2026, 3, 14);
    std::filesystem::path dataFolder;  ///< give two games the same one to play a restart
    bool staysOnSplash = false;
    /// With a shop, the game goes on from its title into that shop's level, as the level intro starts it.
    int shop = 0;
    int level = 1;
};

/// The whole game, launched and brought to its title screen, or into a level.
class Game : public Stage {
public:
    explicit Game(const GameOptions& options = {});
};

}  // namespace parvola
