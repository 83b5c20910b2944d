#pragma once

#include <array>

#include "engine/widgets/progress_display.h"
#include "engine/widgets/skeleton.h"
#include "play/shop_floor.h"

namespace parvola {

constexpr int kCustomerTypes = 6;
constexpr int kOrderSlots = 2;
constexpr int kCustomerSpots = 4;

/// One customer of each type, with its figure, its thought bubble and its patience bars.
struct Customer {
    enum class Stage { Away, Walking, AtCounter, Leaving };

    Layer* node = nullptr;
    Skeleton* figure = nullptr;
    Sprite* bubble = nullptr;
    ProgressDisplay* red = nullptr;
    ProgressDisplay* yellow = nullptr;
    ProgressDisplay* green = nullptr;
    std::array<Sprite*, kOrderSlots> slots{};
    std::array<Sprite*, kOrderSlots> silhouettes{};
    std::array<bool, kOrderSlots> served{};
    Stage stage = Stage::Away;
    int ordered = 0;         ///< products in the present order
    int waitingItems = 0;    ///< what the countdown was last started with
    bool isWaiting = false;  ///< the countdown is running
    int cones = 0;           ///< filled scoops of a cone in the order, which moves the bubble's picture
};

/// The layer of a level's customers: they walk in, order one or two products in a thought bubble, wait under
/// three patience bars and leave, happy when served and upset when their patience runs out.
class Character : public Layer {
public:
    explicit Character(ShopFloor& shop);

    /// Brings one customer now and, with `repeat`, one every arrival period until `ShopClose`.
    void ShopOpen(bool repeat);
    /// Stops the arrivals. Those at the counter stay.
    void ShopClose();
    bool IsShopEmpty() const;

    /// Builds the order of a customer who is about to come in; returns how many products it has.
    int GenerateThink(int type);
    /// The order slot that a finished item satisfies, or none. The caller sets the slot's tag to -1 at once, so that
    /// no second item can claim it during the flight, and calls `ServeItem` when the item arrives.
    Sprite* IsCustomerWantItem(const Node& item);
    /// Marks one slot served. Returns false, having done nothing, for a slot that was served already or whose
    /// customer has left the counter: such a serve must pay nothing.
    bool ServeItem(Sprite& slot);
    /// Serves every waiting customer's whole order at once, and pays it.
    void DirectServeCustomer();
    /// Counts a serve towards a combo; serves within half a second of each other make one.
    void CountCombo(Vec2 panelPosition);
    /// The music boost: with `on`, the waiting customers' patience rises and stops draining until it goes off.
    void CustomersListeningMusic(bool on);

    /// Customers that have left, served or lost. The shop ends the level when it reaches the customer target.
    int goneCount() const { return goneCount_; }
    int comboCount() const { return comboCount_; }

    // For the shops' walkthroughs, and for tests.
    const Customer& customer(int type) const { return customers_[type]; }
    int typeAt(int index) const { return typeOrder_[index]; }
    Seconds patiencePerItem() const { return patiencePerItem_; }

private:
    void CharacterComeInShop();
    void StartWaiting(int type, int items);
    void ResetProgress(int type);
    void CharacterGo(int type);
    void loseCustomer(int type);
    void CharacterExpression();
    void raisePatience(Customer& customer);
    bool isParked(const Customer& customer) const;
    Customer* owner(const Sprite& slot, int& index);

    bool walkthroughProductDone_ = false;  ///< the first product of a walkthrough has been ordered

    ShopFloor& shop_;
    std::array<int, kCustomerTypes> typeOrder_{};
    Seconds patiencePerItem_;
    Seconds arrivalPeriod_;
    int arrivals_ = 0;
    std::array<bool, kCustomerSpots> spotFree_{};
    std::array<Customer, kCustomerTypes> customers_;
    int comboCount_ = 0;
    int goneCount_ = 0;
};

/// The skeletons and their happy exits, by customer type.
struct CustomerLook {
    const char* skeleton;
    const char* firstHappyExit;
    const char* secondHappyExit;
};
inline constexpr std::array<CustomerLook, kCustomerTypes> kCustomerLooks{{
    {"OldMan-1", "FullHappy", "FullHappy"},
    {"OldWoman-1", "FullHappy", "FullHappy2"},
    {"Boy-1", "Done", "FullHappy2"},
    {"Girl1", "FullHappy", "FullHappy2"},
    {"Man-1", "FullHappy", "FullHappy"},
    {"Woman-1", "FullHappy", "FullHappy"},
}};

/// The levels on which losing a single customer ends the level.
bool losesOnFirstLostCustomer(int level);

}  // namespace parvola
