/*
 * Each act() call ranks the slush, milkshake and cone lines by their first customer's patience and
 * lets them try in that order until one acts; if none does, a tub without a spoon is tapped. The
 * builders find the next step from what the shop shows, so a product grows by one step per call.
 * Cone and milkshake share the flavour tubs and some topping bowls, and a tap there does not say
 * which of them it is for. Each line therefore looks at the other's state and holds back while the
 * other would come first.
 */
#include "support/shop4_player.h"

#include <algorithm>

namespace parvola {
namespace {

constexpr int kCone = 12;
constexpr int kMilkshake = 13;
constexpr int kSlushCup = 14;
constexpr float kScoopReady = 0.4f;

int tagOf(const Node& node, int child) { return node.children().at(child)->tag(); }

std::vector<int> tagsOf(const Node& item) {
    std::vector<int> tags{item.tag()};
    for (const auto& child : item.children()) tags.push_back(child->tag());
    return tags;
}

/// The flavours of a cone, bottom up.
std::vector<int> scoopsOf(const Node& cone) {
    // Untagged positions are left out, so tags 5, none and 3 give {5, 3}, and the list's size is
    // the number of scoops.
    std::vector<int> scoops;
    for (int child = 2; child <= 4; ++child) {
        if (tagOf(cone, child) != kNoTag) scoops.push_back(tagOf(cone, child));
    }
    return scoops;
}

/// Whether the cone on the stand can still become what the order wants.
bool canBecome(const Parvola_4::Cone& built, const Sprite& order) {
    const std::vector<int> wanted = scoopsOf(order);
    const std::vector<int> made = scoopsOf(*built.cone);
    // Scoops are added on top, so those made must be the start of those wanted: {3} can become {3,
    // 5}, but {5} cannot. The size is tested first because std::equal would otherwise read past
    // the end of wanted.
    if (made.size() > wanted.size() || !std::equal(made.begin(), made.end(), wanted.begin())) return false;
    // Cream or a bottle topping finishes the top, so the number of scoops must already be right by
    // then. The bowl topping sets no such limit.
    const bool closed = built.cream->isVisible() || built.bottleTopping->isVisible();
    if (closed && made.size() != wanted.size()) return false;
    for (const auto& [piece, child] : {std::pair{built.bowlTopping, 1}, {built.bottleTopping, 6}, {built.cream, 8}}) {
        if (piece->isVisible() && piece->tag() != tagOf(order, child)) return false;
    }
    return true;
}

}  // namespace

// Does whichever of two steps is due: without a spoon the tap starts a scoop, and with a ready
// scoop it uses it. In between it returns false and the caller waits. Flavours 3 to 8 stand for
// tubs 0 to 5.
bool Shop4Player::tapTub(int flavour) {
    const Parvola_4::FlavourTub& tub = shop_.tub(flavour - 3);
    if (!tub.tub->isVisible()) return false;
    if (!tub.spoon->isVisible() || tub.scoop->scale() == kScoopReady) return tap(*tub.tub);
    return false;
}

// While this holds, the next scoop would go to the glass, so buildCone must not tap a tub.
bool Shop4Player::glassWaitsForScoop() const {
    const Parvola_4::Glass& glass = shop_.counterGlass();
    return glass.back->isVisible() && !glass.scoop->isVisible() && shop_.milkLevel().percentage() == 100;
}

void Shop4Player::act() {
    const auto cones = ordersOfKind(kCone);
    const auto shakes = ordersOfKind(kMilkshake);
    const auto cups = ordersOfKind(kSlushCup);
    // The line of the least patient customer goes first.
    auto urgency = [](const std::vector<Order>& orders) {
        // A line without orders gets 1000, above any percentage, and so comes last. It is still
        // called, as buildMilkshake may have an unwanted glass to clear.
        return orders.empty() ? 1000.0f : orders.front().customer->red->percentage();
    };
    std::array<std::pair<float, int>, 3> lines{{{urgency(cups), 0}, {urgency(shakes), 1}, {urgency(cones), 2}}};
    // Pairs sort by patience and then by line number, so on a tie slush goes before milkshake and
    // milkshake before cone. With cups at 40, no shakes and cones at 25, the order is cones, cups,
    // shakes.
    std::ranges::sort(lines);
    for (const auto& [patience, line] : lines) {
        const bool acted = line == 0 ? buildSlush(cups) : line == 1 ? buildMilkshake(shakes) : buildCone(cones);
        if (acted) return;
    }
    digEveryTub();
}

// Starts scoops ahead of any order, one tub per call, so that a later tapTub can find one ready.
bool Shop4Player::digEveryTub() {
    for (int k = 0; k < 6; ++k) {
        const Parvola_4::FlavourTub& tub = shop_.tub(k);
        if (tub.tub->isVisible() && !tub.spoon->isVisible()) return tap(*tub.tub);
    }
    return false;
}

bool Shop4Player::buildCone(const std::vector<Order>& cones) {
    const Parvola_4::Cone& built = shop_.cone();
    if (!built.cone->isVisible()) return !cones.empty() && tap(shop_.coneSource());
    if (built.cone->opacity() != kOpaque || built.cone->tag() != kCone) return false;
    const auto target =
        std::ranges::find_if(cones, [&built](const Order& order) { return canBecome(built, *order.slot); });
    if (target == cones.end()) {
        // Made for someone who has gone: it only takes the stand.
        if (cones.empty()) return false;
        tap(*built.cone);
        return tap(*built.cone);
    }
    const Sprite& order = *target->slot;
    const std::vector<int> wanted = scoopsOf(order);
    const std::size_t made = scoopsOf(*built.cone).size();
    // The count of scoops made is also the index of the next one: with {3, 5} wanted and one made,
    // flavour 5 comes from tub 2. Returning here in either case keeps toppings off until the
    // scoops are complete, since some of them close the cone.
    if (made < wanted.size()) return !glassWaitsForScoop() && tapTub(wanted[made]);
    if (tagOf(order, 1) != kNoTag && !built.bowlTopping->isVisible()) return tap(*shop_.bowl(1).topping);
    // Here the tag picks the bowl, 17 being bowl 2, whereas child 1 is served from bowl 1 whatever
    // its tag.
    if (tagOf(order, 6) != kNoTag && !built.bottleTopping->isVisible())
        return tap(*shop_.bowl(tagOf(order, 6) - 15).topping);
    if (tagOf(order, 8) != kNoTag && !built.cream->isVisible()) return tap(shop_.creamInStand());
    // Nothing is lacking any more, so this tap serves the cone.
    return tap(*built.cone);
}

// A cup goes through ice, blending, syrup, spoon and serving. Both places are looked at, so one
// that is blending does not hold up the other.
bool Shop4Player::buildSlush(const std::vector<Order>& cups) {
    int inMachine = 0;
    for (int p = 0; p < 2; ++p) {
        const Parvola_4::MachinePlace& place = shop_.place(p);
        if (!place.cupFront->isVisible() || place.cupFront->opacity() != kOpaque) continue;
        ++inMachine;
        if (!place.cupIce->isVisible()) return tap(shop_.iceInBucket());
        if (place.blender->isBusy() || place.slush->opacity() != kOpaque) continue;
        const int syrup = place.slush->tag();
        // A cup without syrup still suits every order and takes the first; once it has syrup, it
        // fits orders of that syrup alone.
        const auto wants = [syrup](const Order& order) { return tagOf(*order.slot, 4) == syrup || syrup == kNoTag; };
        const auto order = std::ranges::find_if(cups, wants);
        if (order == cups.end()) {
            // A cup with the wrong syrup is thrown away just while other slush orders wait for its
            // place; otherwise it is kept.
            if (syrup != kNoTag && !cups.empty()) {
                tap(*place.cupFront);
                return tap(*place.cupFront);
            }
            continue;
        }
        if (syrup == kNoTag) return tap(shop_.syrupBottle(tagOf(*order->slot, 4) - 24));
        if (!place.cupSpoon->isVisible()) return tap(shop_.spoonInStand());
        if (tagsOf(*place.cupFront) == tagsOf(*order->slot)) return tap(*place.cupFront);
    }
    const bool placeFree = std::ranges::any_of(std::array{0, 1}, [this](int p) {
        return shop_.place(p).blender->isVisible() && shop_.place(p).light->tag() == kNoTag;
    });
    if (placeFree && inMachine < static_cast<int>(cups.size()) && shop_.cupSource().isVisible()) {
        return tap(shop_.cupSource());
    }
    return false;
}

bool Shop4Player::buildMilkshake(const std::vector<Order>& shakes) {
    const Parvola_4::Cone& cone = shop_.cone();
    // A cone takes toppings from its first scoop on, which is why the glasses below have to look
    // at it.
    const bool coneTakesToppings = cone.cone->isVisible() && !scoopsOf(*cone.cone).empty();
    int inMachine = 0;
    for (int p = 0; p < 2; ++p) {
        const Parvola_4::Glass& glass = shop_.place(p).glass;
        if (!glass.back->isVisible() || glass.back->tag() != kMilkshake) continue;
        ++inMachine;
        if (shop_.place(p).blender->isBusy() || glass.flavouredMilk->opacity() != kOpaque) continue;
        // An order that the glass can still become: its flavour, and no topping that it does not want.
        const auto order = std::ranges::find_if(shakes, [&glass](const Order& wanted) {
            const Sprite& slot = *wanted.slot;
            return tagOf(slot, 1) == glass.flavouredMilk->tag() &&
                   (!glass.topping0->isVisible() || tagOf(slot, 2) == glass.topping0->tag()) &&
                   (!glass.topping1->isVisible() || tagOf(slot, 3) == glass.topping1->tag()) &&
                   (!glass.top->isVisible() || tagOf(slot, 6) == glass.top->tag());
        });
        if (order == shakes.end()) {
            // With no milkshake orders a plain blended glass is kept for the next customer, but
            // one with toppings is thrown away. When orders exist and none fits, it goes either
            // way.
            if (!shakes.empty() || glass.topping0->isVisible() || glass.topping1->isVisible() ||
                glass.top->isVisible()) {
                tap(*glass.back);
                return tap(*glass.back);
            }
            continue;
        }
        const Sprite& wanted = *order->slot;
        if (tagOf(wanted, 2) != kNoTag && !glass.topping0->isVisible()) return tap(*shop_.bowl(0).topping);
        if (tagOf(wanted, 3) != kNoTag && !glass.topping1->isVisible()) {
            // Bowl 1 dresses the cone too, so the glass waits while a scooped cone lacks that
            // topping. The false result passes the turn to the next line, which may be the cone's.
            return (!coneTakesToppings || cone.bowlTopping->isVisible()) && tap(*shop_.bowl(1).topping);
        }
        if (tagOf(wanted, 6) != kNoTag && !glass.top->isVisible()) {
            return (!coneTakesToppings || cone.bottleTopping->isVisible()) &&
                   tap(*shop_.bowl(tagOf(wanted, 6) - 15).topping);
        }
        if (tagsOf(*glass.back) == tagsOf(wanted)) return tap(*glass.back);
    }

    const Parvola_4::Glass& counter = shop_.counterGlass();
    if (shakes.empty() && glassWaitsForScoop() && !shop_.jug().isBusy()) {
        // Nobody wants it any more, and it would take the cone's scoops.
        tap(*counter.back);
        return tap(*counter.back);
    }
    // From here the glass on the counter is prepared: glass, milk, scoop, then a free blender, one
    // step per call.
    if (shakes.empty() || !shop_.glassSource().isVisible()) return false;
    if (!counter.back->isVisible()) {
        return inMachine < static_cast<int>(shakes.size()) && tap(shop_.glassSource());
    }
    if (counter.back->opacity() != kOpaque || shop_.jug().isBusy()) return false;
    if (shop_.milkLevel().percentage() == 0) return tap(shop_.jug());
    // A level between 0 and 100 means that the milk is still being poured; a scoop has to wait for
    // the full glass.
    if (shop_.milkLevel().percentage() < 100) return false;
    if (!counter.scoop->isVisible()) return tapTub(tagOf(*shakes.front().slot, 1));
    const bool placeFree = std::ranges::any_of(std::array{0, 1}, [this](int p) {
        return shop_.place(p).blender->isVisible() && shop_.place(p).light->tag() == kNoTag;
    });
    // With both blenders taken the finished glass stays on the counter, and false lets another
    // line act.
    return placeFree && tap(*counter.back);
}

}  // namespace parvola
