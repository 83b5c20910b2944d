#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/geometry.h"

// What a shop's customers can order, as data. `GenerateThink` walks it.

namespace parvola {

/// An item and the picture that shows it in an order. It has constructors, not aggregate initialisation: GCC 12 at -O3
/// took the string of an aggregate that an ingredient's initialiser leaves out for uninitialised, and warned.
struct ItemPicture {
    ItemPicture() = default;
    ItemPicture(int item, std::string picture) : item(item), picture(std::move(picture)) {}
    int item = -1;
    std::string picture;
};

/// A product kind that a candidate row adds, unless order slot 0 already holds one of `unless`, or `needs` is locked.
struct Offer {
    int kind = -1;
    std::vector<int> unless;
    int needs = -1;
};

/// One row of a shop's candidate table: an unlocked item offers a product kind.
struct Candidate {
    int item = -1;
    Offer offer;
    /// With one, a coin flip decides: heads takes `offer` where it is allowed, anything else this.
    std::optional<Offer> onTails;
    /// The row offers nothing at all while slot 0 holds one of these.
    std::vector<int> onlyUnless;
};

/// How an ingredient of a product is chosen.
enum class Choice {
    Fixed,      ///< always `fixed`
    Pick,       ///< a random unlocked one of `items`
    MaybePick,  ///< a coin flip says whether to pick
    MaybeItem,  ///< the one item of `items`, on a coin flip while it is unlocked
    Copy,       ///< the item that the child at `source` shows, in this child's pictures
    Container,  ///< the picture that goes with the product's container
    Scoop,      ///< one of a cone's scoops, all drawn without repetition from one list
};

/// A rule of the walkthrough: the first product of a walkthrough level takes `item` on `level`.
struct Forced {
    int level = 0;
    int item = -1;
};

/// One child of a product. Its tag is the item it shows, or -1.
struct Ingredient {
    Choice choice = Choice::Fixed;
    Vec2 at;
    int z = 0;
    float rotation = 0;
    float scale = 1;
    Vec2 anchor{0.5f, 0.5f};
    bool atCentre = false;     ///< at the middle of the product's picture
    bool atMiddleX = false;    ///< at half the product's width, and `at.y`
    bool atLastScoop = false;  ///< where the last filled scoop sits
    float risesPerScoop = 0;   ///< added to `at.y` for each filled scoop
    ItemPicture fixed;         ///< for `Fixed`: also its tag, usually -1
    std::optional<Rect> crop;  ///< of the picture; a width of 0 keeps the picture's own
    std::string name;
    std::vector<ItemPicture> items;  ///< the candidates, in the order of the list

    int source = -1;  ///< for `Copy`

    // The walkthrough's rules.
    std::vector<int> noneOnWalkthroughOnceUnlocked;  ///< shows nothing on a walkthrough order once any is unlocked
    bool noneOnWalkthrough = false;                  ///< shows nothing on a walkthrough order
    std::vector<int> onlyOutsideWalkthrough;         ///< left out of the list on a walkthrough order
    bool firstWalkthroughTakesOwned = false;         ///< `MaybeItem`: the first walkthrough product takes an owned one
    std::optional<Forced> forced;

    /// A list entry that is left out while the child at `position` shows `item`.
    struct Exclusion {
        int entry = -1;
        int position = -1;
        int item = -1;
    };
    std::vector<Exclusion> exclusions;
    int onlyAfterEmpty = -1;  ///< `MaybePick` picks only while the child at this position shows nothing
};

/// A product kind as it appears in an order slot.
struct Product {
    int kind = -1;
    std::string picture;
    std::optional<Rect> crop;
    float scale = 1;
    /// For a product in a choice of containers: the one picked gives the picture and the tag.
    std::vector<ItemPicture> containers;
    /// A cone: its scoop count is drawn, and a cone of two or three scoops is the only product of its order.
    bool hasScoops = false;
    std::vector<Ingredient> children;

    // Where it sits in the bubble, from the bubble's middle.
    Vec2 alone;
    Vec2 perScoop;  ///< moved for each filled scoop when alone
    Vec2 above{0, 50};
    Vec2 below{0, -50};
};

/// All that one shop's customers can order.
struct OrderBook {
    std::vector<Candidate> candidates;
    std::vector<Product> products;
    /// The kind of the first walkthrough product, by level; elsewhere it is the last candidate.
    struct ForcedKind {
        int level = 0;
        int kind = -1;
    };
    std::vector<ForcedKind> forcedKinds;
    float silhouetteScale = 1.075f;

    const Product* product(int kind) const;
};

/// The book of a shop, 1 to 4; none for another number.
const OrderBook* orderBookOf(int shop);

}  // namespace parvola
