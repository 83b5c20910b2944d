#pragma once

#include <vector>

#include "hub/reward_coin_diamond.h"
#include "kit/popups.h"
#include "support/game.h"

namespace parvola {

/// What a recording opener was asked to open.
struct OpenedPopup {
    int z = 0;
    Wallet which = Wallet::Coins;
    const Node* parent = nullptr;
    bool operator==(const OpenedPopup&) const = default;
};

/// Records what the not-enough popup and the store would have opened, instead of opening them.
struct RecordedPopups {
    RecordedPopups();
    ~RecordedPopups();
    RecordedPopups(const RecordedPopups&) = delete;
    RecordedPopups& operator=(const RecordedPopups&) = delete;

    static std::vector<OpenedPopup> notEnough;
    static std::vector<OpenedPopup> stores;
};

/// Shop 4 with its reach and best stars as given, entered as the shop selection enters it, past the hub's first
/// two seconds.
RewardCoinDiamond& enterHub(Game& game, int reach = 1, std::vector<int> bestStars = {});
RewardCoinDiamond& hubOf(Game& game);

/// The running child screen of the hub, by its class.
template <class Child>
Child* childOf(Game& game) {
    for (const auto& child : hubOf(game).children()) {
        if (auto* found = dynamic_cast<Child*>(child.get())) return found;
    }
    return nullptr;
}

}  // namespace parvola
