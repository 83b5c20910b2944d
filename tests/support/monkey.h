#pragma once

#include <random>
#include <string>

#include "support/game.h"

namespace parvola {

/// Plays the game at random, by the means a player has: taps (mostly on what shows, the topmost most often),
/// double taps, drags, the back key, going to the background and back, and frames of uneven length. After every
/// input it checks that no balance is negative, that no looping sound plays outside a shop, and that the game has
/// not refused all input for 15 s of its time.
class Monkey {
public:
    Monkey(Game& game, std::uint32_t seed) : game_(game), random_(seed) {}

    /// The first fault, said in a line, or nothing when all `inputs` passed.
    std::string play(int inputs);
    int inputsDone() const { return done_; }

private:
    void giveInput();
    void idle();
    Seconds unevenFrame();
    Vec2 target();
    Vec2 anywhere();
    float uniform() { return std::uniform_real_distribution<float>{}(random_); }
    std::string fault() const;

    Game& game_;
    std::mt19937 random_;
    int done_ = 0;
    bool inBackground_ = false;
    Seconds shut_{};
    Seconds longestShut_{};
};

}  // namespace parvola
