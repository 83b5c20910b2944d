#pragma once

// What the parts of the bench share: a stopwatch, the drawn frame, and the printing of figures beside their budgets.

#include <chrono>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "support/game.h"
#include "support/shop_player.h"

namespace parvola {

using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr int kWarmUpFrames = 60;
constexpr int kMeasuredFrames = 1000;
constexpr double kFrameBudget = 12;

double timeOf(const std::function<void()>& work);
/// One frame of play, drawn off screen.
double timeOfDrawnFrame(Stage& stage);
/// The median and the p99 (the maximum if there are fewer than 100), beside the budget.
void report(std::string_view what, std::vector<double> times, double budget);
/// The worst of several times.
void reportWorst(std::string_view what, const std::vector<double>& times, double budget);
/// Times frames of the stage as it is, past a warm-up.
void reportFrames(std::string_view what, Stage& stage);

/// The level of a shop with the most customers; of those, the last, which brings the most stations.
int busiestLevel(int shop);
/// Every item of the shop owned, so that every station stands.
void ownEverything(int shop);
/// The level, as its intro starts it, with what the store now holds counted in.
void startLevel(Game& game, int shop, int level);
/// The test player of the shop that is playing.
std::unique_ptr<ShopPlayer> playerOf(Game& game, int shop);

// The parts of the bench.
void benchEngine();
void benchPlay();
/// Only the popups whose name holds `only`, if it is given.
void benchOpenings(std::string_view only = {});
void benchStart();
void benchMemory();

}  // namespace parvola
