#pragma once

#include <array>

#include "engine/widgets/particle_system.h"
#include "engine/widgets/progress_display.h"
#include "shops/shop_scene.h"

namespace parvola {

/// Shop 4, the ice-cream parlour: cones of up to three scoops with cream and toppings, milkshakes blended in the
/// machine and slush cups of ice, syrup and a spoon. Scoops and toppings are carried to where they go.
/// The middle of the top edge of a node's box, in the space of another node.
Vec2 topCentreIn(const Node& node, const Node& space);

class Parvola_4 : public ShopScene {
public:
    Parvola_4();

    void CheckItemUnlocked() override;
    std::vector<int> unlockAchievementRows(int item) const override;

    // The stations, as the walkthrough and the tests find them.
    struct FlavourTub {
        Sprite* tub = nullptr;
        ParticleSystem* crumbs = nullptr;
        Sprite* spoon = nullptr;
        Sprite* scoop = nullptr;
        Sprite* lock = nullptr;
        Vec2 spoonHome;
    };
    struct ToppingBowl {
        Sprite* bowl = nullptr;
        Sprite* topping = nullptr;
        Sprite* lock = nullptr;
    };
    /// A milkshake glass, on the counter or in a machine place. Its children keep the order that orders compare.
    struct Glass {
        Sprite* back = nullptr;
        Sprite* front = nullptr;
        Sprite* milk = nullptr;           ///< on the counter, the level that the jug fills
        Sprite* flavouredMilk = nullptr;  ///< in the machine, the blend
        Sprite* topping0 = nullptr;
        Sprite* topping1 = nullptr;
        Sprite* scoop = nullptr;
        Sprite* top = nullptr;
    };
    struct MachinePlace {
        Sprite* light = nullptr;
        Sprite* cupBack = nullptr;
        Sprite* blender = nullptr;
        Sprite* lock = nullptr;
        Sprite* cupFront = nullptr;
        Sprite* cupShadow = nullptr;
        Sprite* cupSpoon = nullptr;
        Sprite* cupIce = nullptr;
        Sprite* slush = nullptr;
        ParticleSystem* ice = nullptr;
        EffectId blenderSound = kNoEffect;
        Glass glass;
    };
    struct Cone {
        Sprite* cone = nullptr;
        Sprite* bowlTopping = nullptr;
        std::array<Sprite*, 3> scoops{};
        Sprite* bottleTopping = nullptr;
        Sprite* cream = nullptr;
        Sprite* front = nullptr;
    };

    Sprite& coneSource() const { return *coneSource_; }
    Sprite& cupSource() const { return *cupSource_; }
    Sprite& glassSource() const { return *glassSource_; }
    Sprite& jug() const { return *jug_; }
    Sprite& iceInBucket() const { return *iceInBucket_; }
    Sprite& creamInStand() const { return *creamInStand_; }
    Sprite& spoonInStand() const { return *spoonInStand_; }
    Sprite& syrupBottle(int bottle) const { return *syrups_[bottle]; }
    const FlavourTub& tub(int index) const { return tubs_[index]; }
    const ToppingBowl& bowl(int index) const { return bowls_[index]; }
    const MachinePlace& place(int index) const { return places_[index]; }
    const Cone& cone() const { return cone_; }
    const Glass& counterGlass() const { return counterGlass_; }
    ProgressDisplay& milkLevel() const { return *milkLevel_; }
    Sprite& dustbin() const { return *dustbin_; }

private:
    enum class Held { Nothing = -1, Scoop = 0, Topping = 1 };

    // Building.
    void buildBackdrop() override;
    void buildStations() override;
    void buildCounter();
    void buildCone();
    void buildMachine();
    void setLock() override;
    Sprite* stationOf(int item) const;
    Sprite* lockOf(int item) const override;
    void showUnlocked(int item) override;

    // Touches.
    bool onStationTouchBegan(Vec2 at) override;
    void onStationTouchMoved(Vec2 at) override;
    void onStationTouchEnded(Vec2 at) override;
    bool reacts(const Node& station, const Node& gate, Vec2 at) const;
    void tapFeedback(Node& station);

    // The cone line.
    bool tapConeSource(Vec2 at);
    bool tapFlavourTubs(Vec2 at);
    bool tapCreamStand(Vec2 at);
    bool tapToppingBowls(Vec2 at);
    bool tapCone(Vec2 at);
    void digScoop(int tub);
    bool scoopHasTarget() const;
    bool dropTopping(int bowl);
    bool dropScoop(int tub);
    void hold(Sprite& item, Held kind, int tag, Vec2 at);
    void resetSpoon(int tub);
    Sprite* toppingTargetOnCone(int bowl) const;
    Sprite* toppingTargetInGlass(int bowl, Glass** glass) const;

    // The machine lines.
    bool tapCupSource(Vec2 at);
    bool tapIceBucket(Vec2 at);
    bool tapSpoonStand(Vec2 at);
    bool tapSyrupBottles(Vec2 at);
    bool tapSlushCups(Vec2 at);
    bool tapGlassSource(Vec2 at);
    bool tapJug(Vec2 at);
    bool tapCounterGlass(Vec2 at);
    bool tapMachineGlasses(Vec2 at);
    int freePlace() const;
    void freePlace(int place);
    void blendInPlace(int place, Seconds delay, Seconds duration);
    Sprite* companionOf(const Sprite& item) override;

    // The walkthrough.
    void startWalkthrough() override;
    void hintNextFlavour();
    void hintScoopOnCone(int tub);
    void hintTopping(int heldBowl);
    Vec2 liftOf(const Node& station) const;

    Sprite* jug_ = nullptr;
    ParticleSystem* milkStream_ = nullptr;
    EffectId pouring_ = kNoEffect;
    Sprite* jugLock_ = nullptr;
    Sprite* iceBucket_ = nullptr;
    Sprite* iceInBucket_ = nullptr;
    Sprite* iceLock_ = nullptr;
    Sprite* creamStand_ = nullptr;
    Sprite* creamInStand_ = nullptr;
    Sprite* creamLock_ = nullptr;
    std::array<FlavourTub, 6> tubs_{};
    Sprite* cupSource_ = nullptr;
    Sprite* coneSource_ = nullptr;
    Sprite* glassSource_ = nullptr;
    std::array<Sprite*, 3> sourceLocks_{};
    Cone cone_;
    std::array<ToppingBowl, 8> bowls_{};
    Glass counterGlass_;
    ProgressDisplay* milkLevel_ = nullptr;
    Sprite* machine_ = nullptr;
    std::array<MachinePlace, 2> places_{};
    std::array<Sprite*, 3> syrups_{};
    std::array<Sprite*, 3> syrupLocks_{};
    Sprite* dustbin_ = nullptr;
    Sprite* spoonStand_ = nullptr;
    Sprite* spoonInStand_ = nullptr;
    Sprite* spoonLock_ = nullptr;

    Sprite* held_ = nullptr;
    Held heldKind_ = Held::Nothing;
    Vec2 heldHome_;
};

}  // namespace parvola
