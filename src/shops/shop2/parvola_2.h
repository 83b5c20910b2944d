#pragma once

#include <array>
#include <vector>

#include "engine/widgets/particle_system.h"
#include "engine/widgets/progress_display.h"
#include "shops/shop_scene.h"

namespace parvola {

/// The cream of each cream plate, which its scoops take on in a bowl.
inline constexpr std::array<const char*, 4> kCreamPictures{"PRV2_cream_strawbery.png", "PRV2_cream_kachchamango.png",
                                                           "PRV2_cream_chocolate.png", "PRV2_cream_vanilaNcookie.png"};

/// Shop 2, the sweet shop, played by taps alone: ice-cream bowls built up from flour, a machine's scoop, a cream and
/// toppings; slush from its machine into two cups; juices of three flavours with lemon and umbrella; a waffle and
/// three candies that are always in stock.
class Parvola_2 : public ShopScene {
public:
    Parvola_2();

    void CheckItemUnlocked() override;
    std::vector<int> unlockAchievementRows(int item) const override;

    /// The bowl on a place. Its children keep the order that orders compare.
    struct Bowl {
        Sprite* place = nullptr;
        Sprite* bowl = nullptr;
        Sprite* fruitBack = nullptr;
        std::array<Sprite*, 2> sticks{};
        Sprite* spoon = nullptr;
        Sprite* plain = nullptr;
        Sprite* flavour = nullptr;
        Sprite* sauce = nullptr;
        Sprite* top = nullptr;
        Sprite* fruitFront = nullptr;
        Sprite* front = nullptr;
        Sprite* lock = nullptr;
    };
    struct Churn {
        Sprite* machine = nullptr;
        Sprite* dough = nullptr;
        ParticleSystem* flour = nullptr;
        Sprite* lever = nullptr;
        Sprite* lock = nullptr;
        EffectId sound = kNoEffect;
    };
    struct CreamPlate {
        Sprite* plate = nullptr;
        Sprite* bowl = nullptr;
        Sprite* cream = nullptr;
        Sprite* spoon = nullptr;
        Sprite* lock = nullptr;
    };
    /// A plate of toppings, a decoration plate, a sauce bottle or the stick glass: a station and what it gives.
    struct Plate {
        Sprite* plate = nullptr;
        Sprite* pile = nullptr;
        Sprite* lock = nullptr;
    };
    struct JuiceSlot {
        Sprite* dispenser = nullptr;
        Sprite* fruit = nullptr;
        Sprite* cap = nullptr;
        Sprite* glass = nullptr;
        ParticleSystem* stream = nullptr;
        ProgressDisplay* fill = nullptr;
        Sprite* lemon = nullptr;
        Sprite* umbrella = nullptr;
        Sprite* tap = nullptr;
        Sprite* lock = nullptr;
        EffectId sound = kNoEffect;
    };
    struct SlushMachine {
        Sprite* bottom = nullptr;
        Sprite* glass = nullptr;
        ParticleSystem* stream = nullptr;
        ProgressDisplay* slush = nullptr;
        Sprite* top = nullptr;
        Sprite* lever = nullptr;
        Sprite* lock = nullptr;
        EffectId sound = kNoEffect;
    };
    struct Stock {
        Sprite* stand = nullptr;  ///< none for the waffle
        Sprite* item = nullptr;
        Sprite* lock = nullptr;
    };

    static constexpr int kPlaces = 6;
    static constexpr int kFruits = 3;  ///< the topping plates that cover a bowl: blueberry, orange, strawberry
    enum TopTopping { Cherry = 3, Toffee = 4 };

    const Bowl& bowl(int place) const { return bowls_[place]; }
    const Churn& churn(int machine) const { return churns_[machine]; }
    const CreamPlate& creamPlate(int plate) const { return creams_[plate]; }
    const Plate& topping(int plate) const { return toppings_[plate]; }
    const Plate& sauce(int bottle) const { return sauces_[bottle]; }
    const Plate& lemons() const { return decorations_[0]; }
    const Plate& umbrellas() const { return decorations_[1]; }
    const Plate& sticks() const { return sticks_; }
    const JuiceSlot& juice(int slot) const { return juices_[slot]; }
    const SlushMachine& slushMachine() const { return slush_; }
    Sprite& slushCup(int cup) const { return *cups_[cup]; }
    Sprite& slushCupLock(int cup) const { return *cupLocks_[cup]; }
    const Stock& candy(int k) const { return candies_[k]; }
    const Stock& waffle() const { return waffle_; }
    Sprite& stackBowl() const { return *stackBowl_; }
    Sprite& container() const { return *container_; }
    Sprite& containerDough() const { return *containerDough_; }
    Sprite& dustbin() const { return *dustbin_; }

private:
    // Building.
    void buildBackdrop() override;
    void buildStations() override;
    void buildSlush();
    void buildJuiceMachine();
    void buildChurns();
    void buildCreams();
    void buildBowls();
    void buildPlates();
    void buildCounterFront();
    void setLock() override;
    Sprite* lockOf(int item) const override;
    void showUnlocked(int item) override;
    void showStation(int item);

    // Touches.
    bool onStationTouchBegan(Vec2 at) override;
    void tapFeedback(Node& node, const char* sound);
    Vec2 here(const Node& node) const;
    float flyFrom(const Node& station, const std::string& picture, Node& target, float scale = 1);
    /// The bowl, from the last place down, that a station may fill.
    template <class Wants>
    Bowl* firstBowl(Wants wants);

    // The bowl line.
    bool tapStack(Vec2 at);
    bool tapContainer(Vec2 at);
    bool tapBowls(Vec2 at);
    bool tapSticks(Vec2 at);
    bool tapToppings(Vec2 at);
    bool tapSauces(Vec2 at);
    bool tapCreams(Vec2 at);
    bool tapChurns(Vec2 at);
    void churn(int machine, Seconds delay);

    // Slush, juice and the stock.
    bool tapStock(Vec2 at);
    bool tapJuiceMachine(Vec2 at);
    bool tapDecoration(Vec2 at, int decoration);
    bool tapSlushMachine(Vec2 at);
    bool tapSlushCups(Vec2 at);
    void startJuice(int slot);
    void juiceReady(int slot);
    void refillGlass(int slot, bool served);
    void serveStock(Sprite& item, int tag);
    void slushReady();
    void SlushReadyToServe();
    Sprite& lastVisibleGlass() const;

    // The walkthrough.
    void startWalkthrough() override;
    bool teachesTheBowl() const;
    bool isWalkthroughOf(int level) const;

    std::array<Sprite*, 2> cups_{};
    std::array<Sprite*, 2> cupLocks_{};
    SlushMachine slush_;
    Sprite* juiceMachine_ = nullptr;
    std::array<JuiceSlot, 3> juices_{};
    std::array<Churn, 3> churns_{};
    std::array<CreamPlate, 4> creams_{};
    std::array<Bowl, kPlaces> bowls_{};
    Sprite* carpet_ = nullptr;
    std::array<Plate, 2> decorations_{};
    std::array<Plate, 5> toppings_{};
    Plate sticks_;
    std::array<Sprite*, 3> stickPieces_{};
    Stock waffle_;
    Sprite* dustbin_ = nullptr;
    Sprite* container_ = nullptr;
    Sprite* containerDough_ = nullptr;
    Sprite* containerLock_ = nullptr;
    Sprite* stack_ = nullptr;
    Sprite* stackBowl_ = nullptr;
    Sprite* stackLock_ = nullptr;
    std::array<Plate, 2> sauces_{};
    std::array<Stock, 3> candies_{};
};

}  // namespace parvola
