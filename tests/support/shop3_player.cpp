/*
 * Each act() call reads the shop afresh and stops at the first helper that reports true: finished
 * goods are served, spoiled or unwanted ones thrown away, then the five product lines get their
 * chance, and the water is tapped when none of them acted. Progress is not remembered between
 * calls but read from the tags, visibility and fill of the shop's sprites; turn_ is kept just to
 * rotate the lines in a walkthrough. serveReady has to run before throwAwaySpoiled, which takes a
 * full soft-serve cone to be unwanted.
 */
#include "support/shop3_player.h"

#include <algorithm>
#include <array>

#include "state/globals.h"

namespace parvola {
namespace {

// Compared with == in makeBowls, so a scoop at any other scale counts as not ready.
constexpr float kScoopReady = 0.7f;

int tagOf(const Node& node, int child) { return node.children().at(child)->tag(); }

// The item's own tag comes first, then those of its direct children in order, so two equal lists
// mean the same kind with the same parts in the same positions.
std::vector<int> tagsOf(const Node& item) {
    std::vector<int> tags{item.tag()};
    for (const auto& child : item.children()) tags.push_back(child->tag());
    return tags;
}

/// The cream that a cone order wants: its only tagged child.
int creamOf(const Node& order) {
    for (const auto& child : order.children()) {
        if (child->tag() != kNoTag) return child->tag();
    }
    return kNoTag;
}

// A thing that is still fading in or out is visible but not yet opaque, and is left alone until it
// settles.
bool landed(const Node& item) { return item.isVisible() && item.opacity() == kOpaque; }

/// Whether what stands in the bowl so far can still become what the order wants.
bool canBecome(const Parvola_3::BowlPlace& place, const Sprite& order) {
    // The bowl's kind is fixed once it stands, while a part without a tag has not been given yet
    // and fits every order. A part with a tag must equal the order's child, so an extra topping
    // rules out an order that has none there.
    if (place.bowl->tag() != order.tag()) return false;
    for (const auto& [part, child] :
         {std::pair{place.stick, 0}, {place.scoop, 2}, {place.syrup, 3}, {place.topping, 4}}) {
        if (part->tag() != kNoTag && part->tag() != tagOf(order, child)) return false;
    }
    return true;
}

}  // namespace

bool Shop3Player::throwTwice(const Node& item) {
    tap(item);
    return tap(item);
}

void Shop3Player::act() {
    if (serveReady() || throwAwaySpoiled()) return;
    const std::array<bool (Shop3Player::*)(), 5> lines{&Shop3Player::makeBowls, &Shop3Player::makeCone,
                                                       &Shop3Player::makeCandy, &Shop3Player::makeSlush,
                                                       &Shop3Player::makeColdDrinks};
    // A walkthrough takes only the step that it shows: the lines take turns until one of them is it.
    const std::size_t first = globals.isWalkThrough ? turn_++ % lines.size() : 0;
    // Outside a walkthrough this starts at makeBowls. In one, a turn_ of 7 gives 7 % 5 = 2, so the
    // lines run as candy, slush, cold drinks, bowls, cone.
    for (std::size_t line = 0; line < lines.size(); ++line) {
        if ((this->*lines[(first + line) % lines.size()])()) return;
    }
    keepScooping();
}

// Looks for one finished product that a waiting customer wants and taps it, so several ready
// products leave over several calls.
bool Shop3Player::serveReady() {
    for (int kind : {6, 7}) {
        Sprite& thumb = kind == 6 ? shop_.pie() : shop_.donut();
        if (!ordersOfKind(kind).empty() && thumb.isVisible()) return tap(thumb);
    }
    if (!ordersOfKind(0).empty()) {
        for (int l = 2; l >= 0; --l) {
            const Parvola_3::ColdDrinkMaker& made = shop_.coldDrinkMaker(l);
            if (made.fill->percentage() == 100 && made.glass->tag() == 0 && landed(*made.glass))
                return tap(*made.maker);
        }
    }
    const Parvola_3::SoftyMachine& softy = shop_.softy();
    if (softy.cream->percentage() == 100) {
        for (const Order& order : ordersOfKind(1)) {
            // Cones differ just by their cream, so that one tag decides whether the cone in the
            // machine suits an order.
            if (creamOf(*order.slot) == softy.cream->tag()) return tap(*softy.machine);
        }
    }
    if (!ordersOfKind(2).empty()) {
        for (int m = 3; m >= 0; --m) {
            const Sprite& candy = *shop_.candyPlate(m).candy;
            if (landed(candy) && candy.tag() == 2) return tap(candy);
        }
    }
    for (int i = 3; i >= 0; --i) {
        const Sprite& glass = *shop_.glassSlot(i).glass;
        // A glass carries the kind of its order as its tag. The check for kNoTag leaves the
        // spoiled ones to throwAwaySpoiled.
        if (landed(glass) && glass.tag() != kNoTag && !ordersOfKind(glass.tag()).empty()) return tap(glass);
    }
    for (int kind : {8, 9}) {
        for (const Order& order : ordersOfKind(kind)) {
            for (int p = 5; p >= 0; --p) {
                const Parvola_3::BowlPlace& place = shop_.bowlPlace(p);
                // The whole tag lists must agree, so a bowl that still lacks a topping stays on
                // its plate.
                if (landed(*place.bowl) && tagsOf(*place.bowl) == tagsOf(*order.slot)) return tap(*place.bowl);
            }
        }
    }
    return false;
}

bool Shop3Player::throwAwaySpoiled() {
    for (int i = 3; i >= 0; --i) {
        const Sprite& glass = *shop_.glassSlot(i).glass;
        if (landed(glass) && glass.tag() == kNoTag) return throwTwice(glass);
    }
    for (int l = 2; l >= 0; --l) {
        const Parvola_3::ColdDrinkMaker& made = shop_.coldDrinkMaker(l);
        if (made.fill->percentage() == 100 && made.glass->tag() == kNoTag && made.glass->isVisible()) {
            return throwTwice(*made.maker);
        }
    }
    // A cone that nobody wants keeps the machine from the next one.
    const Parvola_3::SoftyMachine& softy = shop_.softy();
    const auto cones = ordersOfKind(1);
    // A cone that suits an order is tapped in serveReady first. With the two calls swapped, wanted
    // cones would be thrown away as well. Without cone orders the cone stays for a later customer.
    if (softy.cream->percentage() == 100 && !cones.empty()) return throwTwice(*softy.machine);
    return false;
}

bool Shop3Player::makeColdDrinks() {
    const auto orders = ordersOfKind(0);
    int making = 0;
    for (int l = 0; l < 3; ++l) making += shop_.coldDrinkMaker(l).glass->tag() == 0;
    // Glasses that are filling and full ones that wait both count as being made: with two orders
    // and one such glass, 1 >= 2 fails and one more cup is set out.
    if (making >= static_cast<int>(orders.size()) || !shop_.cupThumb().isVisible()) return false;
    for (int l = 0; l < 3; ++l) {
        const Parvola_3::ColdDrinkMaker& made = shop_.coldDrinkMaker(l);
        if (made.maker->isVisible() && !made.glass->isVisible()) return tap(shop_.cupThumb());
    }
    return false;
}

bool Shop3Player::makeCone() {
    const auto orders = ordersOfKind(1);
    if (orders.empty() || !shop_.coneRack().isVisible()) return false;
    const Parvola_3::SoftyMachine& softy = shop_.softy();
    if (!softy.cone->isVisible()) return tap(shop_.coneRack());
    // The cone and its cream take separate calls. Any fill above zero means that cream is already
    // running or waiting, so no second flavour is tapped.
    if (softy.cream->percentage() != 0) return false;
    const int cream = creamOf(*orders.front().slot);
    // An order without a tagged child gives kNoTag, which the lower bound keeps from becoming a
    // negative index. Tag 23 picks cream 2.
    return cream >= 21 && tap(shop_.softyCream(cream - 21));
}

bool Shop3Player::makeCandy() {
    const auto orders = ordersOfKind(2);
    const Parvola_3::CandyMachine& machine = shop_.candyMachine();
    // A new candy waits until the spinning one has vanished completely.
    if (orders.empty() || !machine.machine->isVisible() || machine.spinning->opacity() != 0) return false;
    int made = 0;
    bool room = false;
    for (int m = 0; m < 4; ++m) {
        const Parvola_3::CandyPlate& place = shop_.candyPlate(m);
        made += place.candy->isVisible();
        room = room || (place.plate->isVisible() && !place.candy->isVisible());
    }
    return room && made < static_cast<int>(orders.size()) && tap(*machine.machine);
}

bool Shop3Player::makeSlush() {
    for (int m = 1; m >= 0; --m) {
        const Parvola_3::SlushMaker& maker = shop_.slushMaker(m);
        if (!maker.maker->isVisible() || maker.fill->percentage() != 0 || !maker.jug->isVisible()) continue;
        // Maker 0 makes kind 4 into glass slots 0 and 1, maker 1 makes kind 5 into slots 2 and 3.
        // It starts when fewer of its two slots hold that kind than customers ask for it.
        const int kind = m + 4;
        int ready = 0;
        for (int i = 2 * m; i < 2 * m + 2; ++i) ready += shop_.glassSlot(i).glass->tag() == kind;
        if (ready < static_cast<int>(ordersOfKind(kind).size())) return tap(*maker.maker);
    }
    return false;
}

bool Shop3Player::makeBowls() {
    std::vector<Order> orders = ordersOfKind(8);
    const auto cups = ordersOfKind(9);
    orders.insert(orders.end(), cups.begin(), cups.end());
    // Leaving here also keeps bowls that stand ready while nobody orders one; the throwing away
    // below needs at least one bowl order.
    if (orders.empty()) return false;
    std::ranges::stable_sort(orders, {}, [](const Order& order) { return order.customer->red->percentage(); });

    // Each bowl is given to the least patient order that it can still become.
    std::vector<const Sprite*> taken;
    for (int p = 5; p >= 0; --p) {
        const Parvola_3::BowlPlace& place = shop_.bowlPlace(p);
        if (!landed(*place.bowl)) continue;
        const auto order = std::ranges::find_if(orders, [&](const Order& wanted) {
            return std::ranges::find(taken, wanted.slot) == taken.end() && canBecome(place, *wanted.slot);
        });
        if (order == orders.end()) {
            // Made for someone who has gone: it only takes a place.
            return throwTwice(*place.bowl);
        }
        // Once promised, an order is closed to the lower places, so two alike bowls need two
        // orders.
        taken.push_back(order->slot);
        const Sprite& wanted = *order->slot;
        if (place.scoop->tag() == kNoTag) {
            // Tubs run against the tags: 13 is tub 0 and 10 is tub 3.
            const int tub = 13 - tagOf(wanted, 2);
            const Parvola_3::Tub& cream = shop_.tub(tub);
            // A scoop goes to the highest bowl still without one.
            int first = 5;
            // The tap goes to the tub and cannot name a bowl. If places 5 and 2 both lack a scoop,
            // place 2 has to wait until 5 shows its marker, or its flavour would go to 5. With no
            // bowl left, first ends at -1 and equals no place.
            while (first >= 0 &&
                   (!shop_.bowlPlace(first).bowl->isVisible() || shop_.bowlPlace(first).marker->isVisible())) {
                --first;
            }
            if (first == p && cream.spoon->isVisible() && cream.scoop->scale() == kScoopReady) return tap(*cream.tub);
            // No topping is tried before the scoop is there, but the lower bowls still get their
            // turn.
            continue;
        }
        // A topping goes to the highest bowl that lacks it: only that one may be given it now.
        auto highestLacking = [this](Sprite* Parvola_3::BowlPlace::*part) {
            for (int q = 5; q >= 0; --q) {
                const Parvola_3::BowlPlace& other = shop_.bowlPlace(q);
                if (other.scoop->tag() != kNoTag && !(other.*part)->isVisible()) return q;
            }
            return -1;
        };
        if (tagOf(wanted, 3) != kNoTag && !place.syrup->isVisible() &&
            highestLacking(&Parvola_3::BowlPlace::syrup) == p)
            return tap(shop_.syrupBottle(tagOf(wanted, 3) - 18));
        // Fruit plates also run backwards, so tag 16 is plate 1; plate 3 holds the sticks. A bowl
        // that may not take its syrup yet can still get its topping or stick in this call.
        if (tagOf(wanted, 4) != kNoTag && !place.topping->isVisible() &&
            highestLacking(&Parvola_3::BowlPlace::topping) == p)
            return tap(*shop_.fruitPlate(17 - tagOf(wanted, 4)).fruit);
        if (tagOf(wanted, 0) != kNoTag && !place.stick->isVisible() &&
            highestLacking(&Parvola_3::BowlPlace::stick) == p)
            return tap(*shop_.fruitPlate(3).fruit);
    }
    // Sets out a bowl for the least patient order without one. The break at the end stops there,
    // so a less patient customer is not overtaken when there is no room or no thumb.
    for (const Order& order : orders) {
        if (std::ranges::find(taken, order.slot) != taken.end()) continue;
        bool room = false;
        for (int p = 0; p < 6; ++p) {
            const Parvola_3::BowlPlace& place = shop_.bowlPlace(p);
            room = room || (place.plate->isVisible() && !place.bowl->isVisible());
        }
        Sprite& thumb = shop_.bowlThumb(order.slot->tag());
        if (room && thumb.isVisible()) return tap(thumb);
        break;
    }
    return false;
}

bool Shop3Player::keepScooping() {
    for (int j = 0; j < 4; ++j) {
        // One tap on the shared water is enough, whichever tub's spoon is found in it.
        if (shop_.tub(j).waterSpoon->isVisible()) return tap(shop_.water());
    }
    return false;
}

}  // namespace parvola
