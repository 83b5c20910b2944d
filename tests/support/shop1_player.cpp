#include "support/shop1_player.h"

#include <algorithm>

#include "state/globals.h"

namespace parvola {
namespace {

constexpr int kPlainCone = 14;
constexpr int kFirstShape = 15;

/// The layers of a cone on the stand, in the order of its order's children: cream, (front), syrup, topping, cherry.
std::array<const Sprite*, 5> layersOf(const Parvola_1::ConePlace& place) {
    return {place.cream, place.front, place.syrup, place.topping, place.cherry};
}

int wantedAt(const Sprite& order, std::size_t child) { return order.children().at(child)->tag(); }

bool isReady(const Parvola_1::Machine& machine) {
    return machine.ready && machine.cone->isVisible() && machine.cream->percentage() == 100 && !machine.body->isBusy();
}

}  // namespace

void Shop1Player::act() {
    // A cone on its way to the stand: the place it takes is not yet to be seen.
    if (shop_.flyingCone().isBusy()) return;
    const auto plain = ordersOfKind(kPlainCone);
    std::vector<Order> shaped;
    for (int kind = kFirstShape; kind < kFirstShape + 4; ++kind)
        std::ranges::copy(ordersOfKind(kind), std::back_inserter(shaped));
    // The least patient customer first, and a customer's first product before the second, as the walkthrough
    // teaches it.
    std::ranges::stable_sort(shaped, {}, [](const Order& order) {
        return std::pair{order.customer->red->percentage(), order.slot != order.customer->slots[0]};
    });
    // A machine works by itself once started, so it is started first.
    if (serveFromMachines(plain) || startMachines(plain)) return;
    workOnTheStand(shaped);
}

bool Shop1Player::serveFromMachines(const std::vector<Order>& plain) {
    if (plain.empty()) return false;
    for (int m = 0; m < 2; ++m) {
        const Parvola_1::Machine& machine = shop_.machine(m);
        if (machine.body->isVisible() && isReady(machine)) return tap(*machine.body);
    }
    return false;
}

bool Shop1Player::startMachines(const std::vector<Order>& plain) {
    int coming = 0;
    for (int m = 0; m < 2; ++m) {
        const Parvola_1::Machine& machine = shop_.machine(m);
        coming += machine.body->isVisible() && (machine.body->isBusy() || isReady(machine));
    }
    if (static_cast<int>(plain.size()) <= coming) return false;
    for (int m = 0; m < 2; ++m) {
        const Parvola_1::Machine& machine = shop_.machine(m);
        if (machine.body->isVisible() && !machine.body->isBusy() && machine.cone->isVisible() &&
            machine.cream->percentage() == 0)
            return tap(*machine.body);
    }
    return false;
}

bool Shop1Player::dress(const Parvola_1::ConePlace& place, const Sprite& order) {
    if (wantedAt(order, 0) != kNoTag && !place.cream->isVisible()) return tap(shop_.creamThumb(wantedAt(order, 0)));
    if (wantedAt(order, 2) != kNoTag && !place.syrup->isVisible()) return tap(shop_.syrupBowl(wantedAt(order, 2) - 3));
    if (wantedAt(order, 3) != kNoTag && !place.topping->isVisible()) {
        return tap(shop_.toppingThumb(wantedAt(order, 3) - 6));
    }
    if (wantedAt(order, 4) != kNoTag && !place.cherry->isVisible()) {
        return tap(*shop_.fruitPlate(wantedAt(order, 4) - 12).fruit);
    }
    return false;
}

bool Shop1Player::workOnTheStand(const std::vector<Order>& shaped) {
    // What a cone on the stand shows, against what an order asks.
    auto matches = [](const Parvola_1::ConePlace& place, const Sprite& order, bool exactly) {
        if (place.cone->tag() != order.tag()) return false;
        const auto layers = layersOf(place);
        for (std::size_t child = 0; child < layers.size(); ++child) {
            if (child == 1) continue;
            const int wanted = wantedAt(order, child);
            const bool shows = layers[child]->isVisible();
            if (shows && layers[child]->tag() != wanted) return false;
            if (exactly && !shows && wanted != kNoTag) return false;
        }
        return true;
    };
    const Parvola_1::ConePlace* working = nullptr;
    const Sprite* workingFor = nullptr;
    bool placeFree = false;
    for (int k = 0; k < 6; ++k) {
        const Parvola_1::ConePlace& place = shop_.place(k);
        if (!place.cone->isVisible()) {
            placeFree = placeFree || !place.lock->isVisible();
            continue;
        }
        const auto ready =
            std::ranges::find_if(shaped, [&](const Order& order) { return matches(place, *order.slot, true); });
        if (ready != shaped.end()) return tap(*place.spot);
        const auto becomes =
            std::ranges::find_if(shaped, [&](const Order& order) { return matches(place, *order.slot, false); });
        if (becomes == shaped.end()) {
            // Made for someone who has gone, and nobody else can have it.
            if (globals.isWalkThrough || shaped.empty()) continue;
            tap(*place.spot);
            return tap(*place.spot);
        }
        if (!working) {
            working = &place;
            workingFor = becomes->slot;
        }
    }
    if (working) return dress(*working, *workingFor);
    if (shaped.empty() || !placeFree) return false;
    return tap(shop_.coneThumb(shaped.front().slot->tag() - kFirstShape));
}

}  // namespace parvola
