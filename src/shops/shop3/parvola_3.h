#pragma once

#include <array>

#include "engine/widgets/particle_system.h"
#include "engine/widgets/progress_display.h"
#include "shops/shop_scene.h"

namespace parvola {

/// Shop 3, the sweet stall, played by taps alone: scoop bowls with syrups, fruits and a stick, soft-serve cones,
/// cotton candy, cold drinks, two slushes, the pie and the donut.
class Parvola_3 : public ShopScene {
public:
    Parvola_3();

    void CheckItemUnlocked() override;
    std::vector<int> unlockAchievementRows(int item) const override;
    /// Moves a full slush jug into a free glass of its maker's pair on the counter.
    void DrinkReadyToServe();

    // The stations, as the walkthrough and the tests find them.
    /// A cold drink maker with the glass that it fills.
    struct ColdDrinkMaker {
        Sprite* maker = nullptr;
        Sprite* glass = nullptr;
        ParticleSystem* pour = nullptr;
        ProgressDisplay* fill = nullptr;
        Sprite* front = nullptr;
        Sprite* outline = nullptr;  ///< the black rim, with its own fill
        ProgressDisplay* outlineFill = nullptr;
        Sprite* light = nullptr;
        Sprite* lock = nullptr;
        EffectId loop = kNoEffect;
    };
    struct SoftyMachine {
        Sprite* machine = nullptr;
        Sprite* cone = nullptr;
        ParticleSystem* pour = nullptr;
        ProgressDisplay* cream = nullptr;
        Sprite* front = nullptr;
        Sprite* outline = nullptr;
        ProgressDisplay* outlineCream = nullptr;
        Sprite* lock = nullptr;
        EffectId loop = kNoEffect;
    };
    struct CandyPlate {
        Sprite* plate = nullptr;
        Sprite* candy = nullptr;
        Sprite* outline = nullptr;
        Sprite* lock = nullptr;
    };
    struct CandyMachine {
        Sprite* machine = nullptr;
        Sprite* inner = nullptr;
        Sprite* spinning = nullptr;  ///< at opacity 0 while the machine is idle
        ParticleSystem* sugar = nullptr;
        Sprite* lock = nullptr;
        EffectId loop = kNoEffect;
    };
    /// A place on the counter for the slush of one maker.
    struct GlassSlot {
        Sprite* glass = nullptr;
        Sprite* shadow = nullptr;
        Sprite* outline = nullptr;
        Sprite* lock = nullptr;
    };
    struct SlushMaker {
        Sprite* maker = nullptr;
        Sprite* jug = nullptr;
        ParticleSystem* pour = nullptr;
        ProgressDisplay* fill = nullptr;
        Sprite* jugFront = nullptr;
        Sprite* top = nullptr;
        Sprite* light = nullptr;
        Sprite* lock = nullptr;
        EffectId loop = kNoEffect;
    };
    /// A tub of scoop cream, its spoon in the water jar and its scooping spoon on the plate.
    struct Tub {
        Sprite* tub = nullptr;
        Sprite* lock = nullptr;
        Sprite* waterSpoon = nullptr;
        Sprite* spoon = nullptr;
        Sprite* scoop = nullptr;  ///< ready at a scale of 0.7
        ParticleSystem* crumbs = nullptr;
    };
    struct FruitPlate {
        Sprite* plate = nullptr;
        Sprite* fruit = nullptr;  ///< on the fourth plate, the sticks
        Sprite* lock = nullptr;
    };
    /// A place for a bowl. The bowl's children keep the order that orders compare.
    struct BowlPlace {
        Sprite* plate = nullptr;
        Sprite* lock = nullptr;
        Sprite* bowl = nullptr;
        Sprite* stick = nullptr;
        Sprite* marker = nullptr;  ///< shown while the bowl holds a scoop
        Sprite* scoop = nullptr;
        Sprite* syrup = nullptr;
        Sprite* topping = nullptr;
        Sprite* back = nullptr;
    };

    Sprite& coneRack() const { return *coneRack_; }
    Sprite& coneThumb() const { return *coneThumb_; }
    Sprite& softyCream(int k) const { return *softyCreams_[k]; }
    const SoftyMachine& softy() const { return softy_; }
    const ColdDrinkMaker& coldDrinkMaker(int k) const { return coldDrinks_[k]; }
    Sprite& cupThumb() const { return *cupThumb_; }
    Sprite& pie() const { return *pie_; }
    Sprite& donut() const { return *donut_; }
    const CandyPlate& candyPlate(int k) const { return candyPlates_[k]; }
    const CandyMachine& candyMachine() const { return candyMachine_; }
    const GlassSlot& glassSlot(int i) const { return glassSlots_[i]; }
    const SlushMaker& slushMaker(int m) const { return slushMakers_[m]; }
    const Tub& tub(int l) const { return tubs_[l]; }
    const FruitPlate& fruitPlate(int t) const { return fruitPlates_[t]; }
    Sprite& bowlThumb(int container) const { return container == 9 ? *waffleThumb_ : *bowlThumb_; }
    Sprite& syrupBottle(int s) const { return *syrups_[s]; }
    Sprite& water() const { return *water_; }
    const BowlPlace& bowlPlace(int p) const { return places_[p]; }
    Sprite& dustbin() const { return *dustbin_; }
    Sprite& stationLock(int item) const { return *lockOf(item); }

private:
    // Building.
    void buildBackdrop() override;
    void buildStations() override;
    void buildSofty();
    void buildColdDrinkMakers();
    void buildCandy();
    void buildSlush();
    void buildScoops();
    void buildBowlPlaces();
    void buildParked();
    void setLock() override;
    std::vector<Sprite*> stationsOf(int item) const;
    Sprite* lockOf(int item) const override;
    void showUnlocked(int item) override;

    // Touches.
    bool onStationTouchBegan(Vec2 at) override;
    bool reacts(const Node& station, const Node& gate, Vec2 at) const;
    void answerTap(Node& station);
    Vec2 onLayer(const Node& node) const { return node.positionIn(stations()); }
    /// Serves the item, or throws it away on a second quick tap; then ends its spoiling.
    void serveOrThrow(Sprite& item);

    // The cup thumb and the cold drink makers, the pie and the donut.
    bool tapCupThumb(Vec2 at);
    bool tapColdDrinkMakers(Vec2 at);
    bool tapSweet(Sprite& thumb, int kind, Vec2 at);

    // Bowls, scoops and toppings.
    bool tapBowlThumb(int container, Vec2 at);
    bool tapWater(Vec2 at);
    bool tapTubs(Vec2 at);
    bool tapBowls(Vec2 at);
    bool tapSyrups(Vec2 at);
    bool tapSticks(Vec2 at);
    bool tapFruits(Vec2 at);
    int firstWaterSpoon() const;
    Sprite& firstShownTub() const;

    // Softy cones and cotton candy.
    bool tapConeRack(Vec2 at);
    bool tapSoftyCreams(Vec2 at);
    bool tapSoftyMachine(Vec2 at);
    bool tapCandyMachine(Vec2 at);
    bool tapCandies(Vec2 at);

    // The slush makers and the glasses on the counter.
    bool tapSlushMakers(Vec2 at);
    bool tapGlassSlots(Vec2 at);

    // The walkthrough.
    void startWalkthrough() override;
    bool walkthroughOn(int level) const;

    Sprite* coneRack_ = nullptr;
    Sprite* coneThumb_ = nullptr;
    Sprite* coneRackLock_ = nullptr;
    std::array<Sprite*, 3> softyCreams_{};
    std::array<Sprite*, 3> softyCreamLocks_{};
    SoftyMachine softy_;
    std::array<ColdDrinkMaker, 3> coldDrinks_{};
    Sprite* cupThumb_ = nullptr;
    Sprite* cupLock_ = nullptr;
    Sprite* pie_ = nullptr;
    Sprite* pieLock_ = nullptr;
    Sprite* donut_ = nullptr;
    Sprite* donutLock_ = nullptr;
    std::array<CandyPlate, 4> candyPlates_{};
    CandyMachine candyMachine_;
    std::array<GlassSlot, 4> glassSlots_{};
    std::array<SlushMaker, 2> slushMakers_{};
    std::array<Tub, 4> tubs_{};
    std::array<FruitPlate, 4> fruitPlates_{};
    Sprite* bowlThumb_ = nullptr;
    Sprite* waffleThumb_ = nullptr;
    Sprite* bowlLock_ = nullptr;
    Sprite* waffleLock_ = nullptr;
    std::array<Sprite*, 3> syrups_{};
    std::array<Sprite*, 3> syrupLocks_{};
    Sprite* water_ = nullptr;
    std::array<BowlPlace, 6> places_{};
    Sprite* dustbin_ = nullptr;
};

}  // namespace parvola
