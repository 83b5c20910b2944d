#include "support/shop2_player.h"

#include <algorithm>
#include <array>

namespace parvola {
namespace {

constexpr int kSlush = 0;
constexpr int kBowl = 1;
constexpr int kJuice = 2;

int tagOf(const Node& node, int child) { return node.children().at(child)->tag(); }

std::vector<int> tagsOf(const Node& item) {
    std::vector<int> tags{item.tag()};
    for (const auto& child : item.children()) tags.push_back(child->tag());
    return tags;
}

/// The tag that a part of a bowl shows, or -1 while it is not there.
int shown(const Sprite& part) { return part.isVisible() ? part.tag() : kNoTag; }

// The children of an ordered bowl that the toppings fill.
constexpr int kFruit = 0;
constexpr int kStick = 1;
constexpr int kFlavour = 5;
constexpr int kSauce = 6;
constexpr int kTop = 7;

/// Whether a bowl can still become what the order wants.
bool canBecome(const Parvola_2::Bowl& bowl, const Sprite& order) {
    return shown(*bowl.flavour) == tagOf(order, kFlavour) &&
           std::ranges::all_of(
               std::array<std::pair<const Sprite*, int>, 4>{
                   {{bowl.fruitFront, kFruit}, {bowl.sticks[0], kStick}, {bowl.sauce, kSauce}, {bowl.top, kTop}}},
               [&order](const auto& part) {
                   return !part.first->isVisible() || part.first->tag() == tagOf(order, part.second);
               });
}

}  // namespace

void Shop2Player::act() {
    // The lines take turns at going first, so that a tap that the shop refuses holds up none of the others.
    const std::array<bool (Shop2Player::*)(), 4> lines{&Shop2Player::sellStock, &Shop2Player::makeJuice,
                                                       &Shop2Player::makeSlush, &Shop2Player::makeBowls};
    first_ = (first_ + 1) % lines.size();
    for (std::size_t line = 0; line < lines.size(); ++line) {
        if ((this->*lines[(first_ + line) % lines.size()])()) return;
    }
}

bool Shop2Player::throwAway(const Node& item) {
    tap(item);
    return tap(item);
}

bool Shop2Player::sellStock() {
    for (int kind = 3; kind <= 6; ++kind) {
        if (ordersOfKind(kind).empty()) continue;
        const Sprite& item = kind == 3 ? *shop_.waffle().item : *shop_.candy(kind - 4).item;
        if (item.isShown()) return tap(item);
    }
    return false;
}

bool Shop2Player::makeJuice() {
    auto orders = ordersOfKind(kJuice);
    for (int j = 0; j < 3; ++j) {
        const Parvola_2::JuiceSlot& slot = shop_.juice(j);
        const Sprite& glass = *slot.glass;
        if (!glass.isVisible() || slot.fill->percentage() != 100) continue;
        if (glass.tag() == kNoTag) return throwAway(glass);
        const auto fits = [&slot, j](const Order& order) {
            const Sprite& wanted = *order.slot;
            return tagOf(wanted, 2) == 7 + j && (!slot.lemon->isVisible() || tagOf(wanted, 3) == 10) &&
                   (!slot.umbrella->isVisible() || tagOf(wanted, 5) == 11);
        };
        const auto order = std::ranges::find_if(orders, fits);
        if (order == orders.end()) {
            const bool wantedOtherwise =
                std::ranges::any_of(orders, [j](const Order& other) { return tagOf(*other.slot, 2) == 7 + j; });
            if (wantedOtherwise) return throwAway(glass);
            continue;
        }
        const Sprite& wanted = *order->slot;
        orders.erase(order);
        if (tagsOf(glass) == tagsOf(wanted)) return tap(glass);
        // A decoration goes to the first glass that can take it.
        const auto firstTaking = [this](bool lemon) {
            for (int k = 0; k < 3; ++k) {
                const Parvola_2::JuiceSlot& other = shop_.juice(k);
                const bool fresh = !lemon || other.glass->tag() != kNoTag;
                if (fresh && !(lemon ? other.lemon : other.umbrella)->isVisible() && other.fill->percentage() == 100) {
                    return k;
                }
            }
            return -1;
        };
        if (tagOf(wanted, 3) == 10 && !slot.lemon->isVisible() && firstTaking(true) == j) {
            return tap(*shop_.lemons().pile);
        }
        if (tagOf(wanted, 5) == 11 && !slot.umbrella->isVisible() && firstTaking(false) == j) {
            return tap(*shop_.umbrellas().pile);
        }
    }
    for (const Order& order : orders) {
        const int j = tagOf(*order.slot, 2) - 7;
        const Parvola_2::JuiceSlot& slot = shop_.juice(j);
        if (slot.cap->isVisible() && slot.fill->percentage() == 0 && !slot.glass->isBusy()) return tap(*slot.cap);
    }
    return false;
}

bool Shop2Player::makeSlush() {
    const auto orders = ordersOfKind(kSlush);
    int filled = 0;
    for (const int cup : {1, 0}) {
        const Sprite& slush = shop_.slushCup(cup);
        if (!slush.isVisible()) continue;
        ++filled;
        if (slush.opacity() != kOpaque) continue;
        if (slush.tag() == kNoTag) return throwAway(slush);
        if (!orders.empty()) return tap(slush);
    }
    const Parvola_2::SlushMachine& machine = shop_.slushMachine();
    if (machine.bottom->isVisible() && machine.slush->percentage() == 0 && !machine.glass->isBusy() &&
        static_cast<int>(orders.size()) > filled) {
        return tap(*machine.bottom);
    }
    return false;
}

bool Shop2Player::makeBowls() {
    auto orders = ordersOfKind(kBowl);
    std::vector<const Parvola_2::Bowl*> bowls;
    for (int p = Parvola_2::kPlaces - 1; p >= 0; --p) {
        if (shop_.bowl(p).bowl->isVisible()) bowls.push_back(&shop_.bowl(p));
    }

    // Each bowl that has its cream goes to the first order that it can still become.
    std::vector<std::pair<const Parvola_2::Bowl*, const Sprite*>> promised;
    for (const Parvola_2::Bowl* bowl : bowls) {
        if (!bowl->flavour->isVisible()) continue;
        const auto order =
            std::ranges::find_if(orders, [bowl](const Order& wanted) { return canBecome(*bowl, *wanted.slot); });
        if (order == orders.end()) {
            if (!orders.empty()) return throwAway(*bowl->bowl);
            continue;
        }
        promised.emplace_back(bowl, order->slot);
        orders.erase(order);
    }
    for (const auto& [bowl, order] : promised) {
        if (tagsOf(*bowl->bowl) == tagsOf(*order)) return tap(*bowl->bowl);
    }

    // Every station fills the first bowl that can take its topping: the one of the highest place.
    const auto firstWithout = [&bowls](Sprite* Parvola_2::Bowl::*part) -> const Parvola_2::Bowl* {
        for (const Parvola_2::Bowl* bowl : bowls) {
            if (bowl->flavour->isVisible() && !(bowl->*part)->isVisible()) return bowl;
        }
        return nullptr;
    };
    for (const auto& [bowl, order] : promised) {
        if (tagOf(*order, kFruit) != kNoTag && firstWithout(&Parvola_2::Bowl::fruitFront) == bowl) {
            return tap(*shop_.topping(tagOf(*order, kFruit) - 16).pile);
        }
        if (tagOf(*order, kTop) != kNoTag && firstWithout(&Parvola_2::Bowl::top) == bowl) {
            return tap(*shop_.topping(tagOf(*order, kTop) - 16).pile);
        }
        if (tagOf(*order, kSauce) != kNoTag && firstWithout(&Parvola_2::Bowl::sauce) == bowl) {
            return tap(*shop_.sauce(tagOf(*order, kSauce) - 22).plate);
        }
        if (tagOf(*order, kStick) != kNoTag && !bowl->sticks[0]->isVisible()) {
            const auto first = std::ranges::find_if(bowls, [](const Parvola_2::Bowl* other) {
                return other->flavour->isVisible() && !other->sticks[0]->isVisible();
            });
            if (*first == bowl) return tap(*shop_.sticks().plate);
        }
    }

    // A scooped bowl takes the cream of the next order that no bowl is promised to, once its scoop has landed; the
    // machines go on meanwhile.
    const auto scooped = std::ranges::find_if(
        bowls, [](const Parvola_2::Bowl* bowl) { return bowl->plain->isVisible() && !bowl->flavour->isVisible(); });
    if (scooped != bowls.end() && !orders.empty() && (*scooped)->plain->opacity() == kOpaque) {
        return tap(*shop_.creamPlate(tagOf(*orders.front().slot, kFlavour) - 12).bowl);
    }

    // Bowls for the orders that none is promised to yet, and scoops for the bowls.
    const int open = static_cast<int>(orders.size());
    const auto count = [&bowls](auto&& test) { return static_cast<int>(std::ranges::count_if(bowls, test)); };
    const int empty = count([](const auto* bowl) { return !bowl->plain->isVisible(); });
    const int scoopedOnly =
        count([](const auto* bowl) { return bowl->plain->isVisible() && !bowl->flavour->isVisible(); });
    int churning = 0;
    for (int k = 2; k >= 0; --k) {
        const Parvola_2::Churn& churn = shop_.churn(k);
        if (!churn.machine->isVisible() || !churn.dough->isVisible()) continue;
        ++churning;
        if (!churn.dough->isBusy() && empty > 0) return tap(*churn.dough);
    }
    // A bowl waits empty ahead of the orders, so that a ready scoop never holds up its machine.
    if (empty + scoopedOnly < open || empty == 0) {
        for (int p = 0; p < Parvola_2::kPlaces; ++p) {
            if (shop_.bowl(p).place->isVisible() && !shop_.bowl(p).bowl->isVisible()) return tap(shop_.stackBowl());
        }
    }
    // Scoops wait in their machine without spoiling: one more is always on its way.
    if (churning < std::max(open - scoopedOnly, empty) + 1) {
        for (int k = 0; k < 3; ++k) {
            const Parvola_2::Churn& churn = shop_.churn(k);
            if (churn.machine->isVisible() && !churn.dough->isVisible()) return tap(shop_.container());
        }
    }
    return false;
}

}  // namespace parvola
