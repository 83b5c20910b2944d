/*
 * Brings a game into the hub of shop 4 and records requests for popups. While a RecordedPopups
 * lives, its openers append to static lists; its destructor sets both openers to null.
 */
#include "support/hub_road.h"

#include "kit/routes.h"
#include "state/globals.h"

namespace parvola {

std::vector<OpenedPopup> RecordedPopups::notEnough;
std::vector<OpenedPopup> RecordedPopups::stores;

RecordedPopups::RecordedPopups() {
    // The lists outlive the object, so entries of an earlier one are dropped.
    notEnough.clear();
    stores.clear();
    setNotEnoughOpener([](Node& parent, int z, Wallet which) { notEnough.push_back({z, which, &parent}); });
    setStoreOpener([](Node& parent, int z, Wallet which) { stores.push_back({z, which, &parent}); });
}

RecordedPopups::~RecordedPopups() {
    setNotEnoughOpener(nullptr);
    setStoreOpener(nullptr);
}

RewardCoinDiamond& enterHub(Game& game, int reach, std::vector<int> bestStars) {
    globals.WHICHPARVOLA = 4;
    globals.LevelReach.at(3) = reach;
    // Pads with zeros, so levels without a given value lose any earlier stars.
    bestStars.resize(kLevelCount);
    std::ranges::copy(bestStars, globals.StarCounter_LevelWise.at(3).begin());
    goTo(Route::Hub);
    game.advance(2.1s);
    return hubOf(game);
}

RewardCoinDiamond& hubOf(Game& game) {
    for (const auto& child : game.scene().children()) {
        if (auto* hub = dynamic_cast<RewardCoinDiamond*>(child.get())) return *hub;
    }
    throw std::logic_error("the hub is not running");
}

}  // namespace parvola
