// The orders of the customer layer: building them from a shop's order book, and matching finished items to them.

#include <algorithm>

#include "engine/services/random.h"
#include "play/customers.h"
#include "play/order_book.h"
#include "state/globals.h"
#include "state/shop_config.h"

namespace parvola {
namespace {

// Where clear() parks a slot and its silhouette. GenerateThink brings back only the slots that got
// a product, so an unused one stays out of sight here.
constexpr Vec2 kAway{100000, 100000};

bool contains(const std::vector<int>& list, int value) { return std::ranges::find(list, value) != list.end(); }

/// Builds one product into an order slot, making the choices that its ingredients ask for.
class ProductBuilder {
public:
    // Keeps references, so the product and the slot must outlive the builder. The walkthrough flag
    // is read once here and holds for the whole product.
    ProductBuilder(const Product& product, Sprite& slot, int slotIndex, bool isFirstWalkthroughProduct)
        : product_(product),
          slot_(slot),
          slotIndex_(slotIndex),
          isWalkthroughOrder_(globals.isWalkThrough),
          isFirst_(isFirstWalkthroughProduct) {}

    /// Returns whether the order may go on to another product.
    bool build() {
        slot_.setPicture(product_.picture);
        if (product_.crop) slot_.crop(*product_.crop);
        slot_.setScale(product_.scale);
        // This tag is what later orders and serves compare. If the product has containers,
        // chooseContainer replaces it with the tag of the chosen container.
        slot_.setTag(product_.kind);
        // The container comes before the ingredients because a Choice::Container ingredient looks
        // up its picture by the slot's tag.
        if (!product_.containers.empty()) chooseContainer();
        // Table order matters: exclusions, onlyAfterEmpty and Choice::Copy look back at
        // ingredients already built, by their position.
        for (const Ingredient& ingredient : product_.children) add(ingredient);
        return !cutsOrder_;
    }

    int filledScoops() const { return filledScoops_; }

private:
    const ShopConfig config_ = currentShopConfig();

    // An item with unlock level 3 passes from level 3 onwards; an owned one, stored as 0, passes
    // from the start.
    bool isUnlocked(int item) const { return config_.GetUnlockedItemLevel(item) <= globals.whichLevel; }
    /// Unlocked for good: the shop's unlock pass has stored 0 for it.
    bool isOwned(int item) const { return config_.GetUnlockedItemLevel(item) == 0; }
    bool flip() const { return rng().coinFlip(); }
    // Position counts ingredients in table order. at() throws for one that is not built yet, so a
    // rule may refer only to an earlier ingredient.
    int tagAt(int position) const { return built_.at(position)->tag(); }

    // Keeps the table's order, which pick() relies on when it takes the last entry. The result may
    // be empty, and callers check that before they pick.
    std::vector<ItemPicture> unlocked(const Ingredient& ingredient) const {
        std::vector<ItemPicture> list;
        for (const ItemPicture& entry : ingredient.items) {
            if (!isUnlocked(entry.item)) continue;
            if (isWalkthroughOrder_ && contains(ingredient.onlyOutsideWalkthrough, entry.item)) continue;
            // Drops an entry that clashes with an earlier choice: if the child at rule.position
            // carries rule.item, rule.entry is not offered.
            const bool excluded = std::ranges::any_of(ingredient.exclusions, [&](const Ingredient::Exclusion& rule) {
                return rule.entry == entry.item && tagAt(rule.position) == rule.item;
            });
            if (!excluded) list.push_back(entry);
        }
        return list;
    }

    /// A random entry; the first walkthrough product takes the one that its script teaches.
    ItemPicture pick(const std::vector<ItemPicture>& list, const Ingredient& ingredient) const {
        // The list must not be empty, as both the random index and back() need an entry.
        if (!isFirst_) return list[rng().below(static_cast<int>(list.size()))];
        if (ingredient.forced && ingredient.forced->level == globals.whichLevel) {
            const auto taught = std::ranges::find(list, ingredient.forced->item, &ItemPicture::item);
            if (taught != list.end()) return *taught;
        }
        // With no script for this level, or with its item not in the list, the first walkthrough
        // product takes the last entry that passed the filters.
        return list.back();
    }

    void chooseContainer() {
        std::vector<ItemPicture> list;
        for (const ItemPicture& container : product_.containers) {
            if (isUnlocked(container.item)) list.push_back(container);
        }
        // An empty ingredient is passed, so no forced item applies: the first walkthrough product
        // gets the last unlocked container. If none is unlocked, the slot gets an empty picture.
        const ItemPicture chosen = list.empty() ? ItemPicture{} : pick(list, {});
        slot_.setPicture(chosen.picture);
        slot_.setScale(product_.scale);
        slot_.setTag(chosen.item);
    }

    ItemPicture choose(const Ingredient& ingredient) {
        // The walkthrough rules come before the switch, so they override every kind of choice,
        // even a fixed one.
        if (isWalkthroughOrder_ &&
            std::ranges::any_of(ingredient.noneOnWalkthroughOnceUnlocked, [this](int item) { return isOwned(item); }))
            return {};
        if (isWalkthroughOrder_ && ingredient.noneOnWalkthrough) return {};

        switch (ingredient.choice) {
            case Choice::Fixed: return ingredient.fixed;
            case Choice::Pick: {
                const auto list = unlocked(ingredient);
                return list.empty() ? ItemPicture{} : pick(list, ingredient);
            }
            case Choice::MaybePick: {
                const auto list = unlocked(ingredient);
                if (list.empty()) return {};
                if (isFirst_) return pick(list, ingredient);
                const bool heads = flip();
                // A negative onlyAfterEmpty means no condition. Otherwise the ingredient at that
                // position must have stayed empty, so that the two never appear together.
                const bool hasRoom = ingredient.onlyAfterEmpty < 0 || tagAt(ingredient.onlyAfterEmpty) == kNoTag;
                return heads && hasRoom ? pick(list, ingredient) : ItemPicture{};
            }
            case Choice::MaybeItem: {
                const ItemPicture& only = ingredient.items.front();
                const bool heads = flip();
                // On the first walkthrough product an owned item is taken even on tails, if the
                // ingredient asks for it. In other cases it needs both heads and an unlocked item.
                const bool taught = isFirst_ && ingredient.firstWalkthroughTakesOwned && isOwned(only.item);
                return (heads && isUnlocked(only.item)) || taught ? only : ItemPicture{};
            }
            // Repeats the item of an earlier ingredient with the picture that this ingredient
            // lists for it. An item it doesn't list leaves this one empty.
            case Choice::Copy: return pictureOf(ingredient, tagAt(ingredient.source));
            // Takes the picture that fits the chosen container but carries no tag, so the
            // container is matched by the slot's tag alone.
            case Choice::Container: return {kNoTag, pictureOf(ingredient, slot_.tag()).picture};
            case Choice::Scoop: return chooseScoop(ingredient);
        }
        return {};
    }

    static ItemPicture pictureOf(const Ingredient& ingredient, int item) {
        const auto found = std::ranges::find(ingredient.items, item, &ItemPicture::item);
        return found == ingredient.items.end() ? ItemPicture{} : *found;
    }

    /// The scoops of one cone never repeat a flavour. A cone of two or three scoops is the whole order.
    ItemPicture chooseScoop(const Ingredient& ingredient) {
        const int scoop = scoopsDrawn_++;
        if (scoop == 0) {
            // One draw settles the whole cone. In the first slot outside a walkthrough, r % 3 of
            // 0, 1 or 2 gives one, two or three scoops, and the last two end the order. Elsewhere
            // the cone has one scoop.
            const auto r = rng().next();
            cutsOrder_ = r % 3 != 0;
            scoopCount_ = slotIndex_ == 0 && !isWalkthroughOrder_ ? static_cast<int>(r % 3) + 1 : 1;
            flavours_ = unlocked(ingredient);
        }
        // A list that has run dry leaves the scoop empty.
        if (flavours_.empty()) return {};
        const int index = isFirst_ && scoop == 0 ? static_cast<int>(flavours_.size()) - 1
                                                 : rng().below(static_cast<int>(flavours_.size()));
        ItemPicture flavour = flavours_[index];
        // The flavour is removed before the count is checked, so a scoop beyond scoopCount_ still
        // uses one up and then stays empty.
        flavours_.erase(flavours_.begin() + index);
        if (scoop >= scoopCount_) return {};
        ++filledScoops_;
        // Only a filled scoop moves this, so an ingredient with atLastScoop sits on the topmost
        // real scoop.
        lastScoopAt_ = ingredient.at;
        return flavour;
    }

    void add(const Ingredient& ingredient) {
        // Must run before the position is worked out, because choosing a scoop updates
        // filledScoops_ and lastScoopAt_, which are read below.
        const ItemPicture chosen = choose(ingredient);
        Vec2 at = ingredient.at;
        if (ingredient.atCentre) at = slot_.center();
        if (ingredient.atMiddleX) at.x = slot_.size().width / 2;
        if (ingredient.atLastScoop) at = lastScoopAt_;
        // Lifts whatever stands on the cone. With risesPerScoop 10 and two filled scoops, the
        // child sits 20 higher.
        at.y += ingredient.risesPerScoop * static_cast<float>(filledScoops_);

        // A child is added even for an empty choice. Positions then keep matching the table, and a
        // serve compares child counts and tags one by one.
        auto& child = slot_.add<Sprite>({.at = at,
                                         .z = ingredient.z,
                                         .tag = chosen.item,
                                         .name = ingredient.name,
                                         .anchor = ingredient.anchor,
                                         .scale = ingredient.scale,
                                         .rotation = ingredient.rotation},
                                        chosen.picture);
        if (ingredient.crop && !chosen.picture.empty()) {
            Rect part = *ingredient.crop;
            // A crop width of 0 stands for the full width of the chosen picture.
            if (part.size.width == 0) part.size.width = child.size().width;
            child.crop(part);
        }
        built_.push_back(&child);
    }

    const Product& product_;
    Sprite& slot_;
    int slotIndex_;
    bool isWalkthroughOrder_;
    bool isFirst_;
    std::vector<Sprite*> built_;  ///< in the order of the table, which a serve compares
    std::vector<ItemPicture> flavours_;
    int scoopsDrawn_ = 0;
    int scoopCount_ = 1;
    int filledScoops_ = 0;
    Vec2 lastScoopAt_;
    bool cutsOrder_ = false;
};

// Lists the product kinds that the next slot may take, given the tag in the first slot, which is
// kNoTag while that slot is empty. A kind offered by several rows is listed several times and so
// is drawn more often.
std::vector<int> candidateKinds(const OrderBook& book, int slot0) {
    const ShopConfig config = currentShopConfig();
    auto isUnlocked = [&config](int item) { return config.GetUnlockedItemLevel(item) <= globals.whichLevel; };
    auto allows = [&](const Offer& offer) {
        return !contains(offer.unless, slot0) && (offer.needs < 0 || isUnlocked(offer.needs));
    };
    std::vector<int> kinds;
    for (const Candidate& row : book.candidates) {
        if (!isUnlocked(row.item) || contains(row.onlyUnless, slot0)) continue;
        if (row.onTails) {
            const bool heads = rng().coinFlip();
            // Heads takes the row's main offer if it is allowed. Tails, or a main offer that is
            // not allowed, falls to the other one; if that is barred too, the row adds nothing.
            if (heads && allows(row.offer)) {
                kinds.push_back(row.offer.kind);
            } else if (allows(*row.onTails)) {
                kinds.push_back(row.onTails->kind);
            }
        } else if (allows(row.offer)) {
            kinds.push_back(row.offer.kind);
        }
    }
    return kinds;
}

// Leaves the tag alone; GenerateThink resets the slots' tags itself.
void clear(Sprite& sprite) {
    sprite.removeChildren();
    sprite.setPicture("");
    sprite.setPosition(kAway);
    sprite.setScale(1);
}

/// A black copy of every child of `source`, and of theirs, which gives a wanted product its dark rim.
void HighLightItem(const Node& source, Node& target) {
    for (const auto& child : source.children()) {
        const auto* sprite = dynamic_cast<const Sprite*>(child.get());
        // A child that is not a Sprite is still copied, with an empty picture, so that its own
        // children keep their place under it.
        auto& copy = target.add<Sprite>({.at = child->position(),
                                         .anchor = child->anchor(),
                                         .scale = child->scales(),
                                         .rotation = child->rotation(),
                                         .visible = child->isVisible()},
                                        sprite ? sprite->picture() : Picture{});
        copy.setColor(kBlack);
        HighLightItem(*child, copy);
    }
}

}  // namespace

// Fills a customer's bubble with a new order and returns the number of products, which is 0 if the
// shop has no order book or nothing can be offered. Slots are wiped, built one by one, then placed
// once the final count is known.
int Character::GenerateThink(int type) {
    Customer& customer = customers_[type];
    Sprite& bubble = *customer.bubble;
    bubble.setTag(kNoTag);
    for (int slot = 0; slot < kOrderSlots; ++slot) {
        clear(*customer.slots[slot]);
        customer.slots[slot]->setTag(kNoTag);
        clear(*customer.silhouettes[slot]);
    }
    customer.cones = 0;

    const OrderBook* book = orderBookOf(globals.WHICHPARVOLA);
    int wanted = rng().below(kOrderSlots) + 1;
    std::array<const Product*, kOrderSlots> products{};
    int count = 0;
    for (int slot = 0; book && slot < wanted; ++slot) {
        // Asked again for each slot, as the tag of the first product decides what may go with it.
        const auto kinds = candidateKinds(*book, customer.slots[0]->tag());
        if (kinds.empty()) break;
        int kind = kinds[rng().below(static_cast<int>(kinds.size()))];
        const bool isFirst = globals.isWalkThrough && !walkthroughProductDone_;
        if (isFirst) {
            // The first product of a walkthrough isn't random: it is the last candidate, unless
            // the book forces a kind for this level.
            kind = kinds.back();
            for (const auto& forced : book->forcedKinds) {
                if (forced.level == globals.whichLevel) kind = forced.kind;
            }
        }
        products[slot] = book->product(kind);
        if (!products[slot]) break;
        ++count;

        Sprite& built = *customer.slots[slot];
        ProductBuilder builder{*products[slot], built, slot, isFirst};
        // Lowering wanted to the current slot ends the loop, so a large cone stays alone even if
        // two products were drawn.
        if (!builder.build()) wanted = slot + 1;
        if (products[slot]->hasScoops) customer.cones = builder.filledScoops();
        walkthroughProductDone_ = true;

        Sprite& silhouette = *customer.silhouettes[slot];
        silhouette.setPicture(built.picture());
        silhouette.setScale(built.scale() * book->silhouetteScale);
        // Copies the finished children, so it must come after build().
        HighLightItem(built, silhouette);
    }

    const Vec2 middle = bubble.center();
    for (int slot = 0; slot < count; ++slot) {
        const Product& product = *products[slot];
        Vec2 at = middle + (slot == 0 ? product.above : product.below);
        // A lone product has its own offset, moved further for each scoop: with two scoops it is
        // middle + alone + 2 * perScoop.
        if (count == 1) at = middle + product.alone + product.perScoop * static_cast<float>(customer.cones);
        customer.slots[slot]->setPosition(at);
        customer.silhouettes[slot]->setPosition(at);
    }
    customer.ordered = count;
    bubble.setTag(count);
    return count;
}

// Finds the first open order that the item satisfies, going through customers in typeOrder_,
// pulses it and returns its slot, or nullptr if nobody wants it.
Sprite* Character::IsCustomerWantItem(const Node& item) {
    for (const int type : typeOrder_) {
        Customer& customer = customers_[type];
        // A bubble that is popping in or closing takes nothing.
        if (customer.bubble->scale() != 1) continue;
        for (int index = 0; index < kOrderSlots; ++index) {
            Sprite& slot = *customer.slots[index];
            // The kNoTag test comes first so that an item without a tag can't match an empty slot.
            if (slot.tag() == kNoTag || slot.tag() != item.tag()) continue;
            const auto& wanted = slot.children();
            const auto& offered = item.children();
            if (wanted.size() != offered.size()) continue;
            const auto tagOf = [](const std::shared_ptr<Node>& child) { return child->tag(); };
            // Tags must agree in order, not just as a set, so the item's children have to be added
            // in the order of the product's table.
            if (!std::ranges::equal(wanted, offered, {}, tagOf, tagOf)) continue;

            // The silhouette pulses with the product so that the rim keeps fitting. Each returns
            // to its own starting scale, as the two differ.
            for (Node* pulsing : std::initializer_list<Node*>{&slot, customer.silhouettes[index]}) {
                const Scale at = pulsing->scales();
                pulsing->run(scaleTo(150ms, {at.x * 1.5f, at.y * 1.5f}), scaleTo(150ms, at));
            }
            return &slot;
        }
    }
    return nullptr;
}

}  // namespace parvola
