#pragma once

#include <array>
#include <initializer_list>

#include "engine/widgets/particle_system.h"
#include "engine/widgets/progress_display.h"
#include "shops/shop_scene.h"

namespace parvola {

/// Shop 1, the soft-serve parlour: cones of four shapes dressed on a serving stand with a cream and perhaps a
/// syrup, a topping or a cherry, and plain cones that two soft-serve machines fill by themselves. Taps only.
class Parvola_1 : public ShopScene {
public:
    Parvola_1();

    void CheckItemUnlocked() override;
    std::vector<int> unlockAchievementRows(int item) const override;

    /// A place of the serving stand. Its cone's children keep the order that orders compare.
    struct ConePlace {
        Sprite* cone = nullptr;
        Sprite* cream = nullptr;
        Sprite* front = nullptr;
        Sprite* syrup = nullptr;
        Sprite* topping = nullptr;
        Sprite* cherry = nullptr;
        Sprite* spot = nullptr;  ///< takes the taps that serve the cone
        Sprite* lock = nullptr;
    };
    /// A soft-serve machine with the cone under its nozzle.
    struct Machine {
        Sprite* body = nullptr;
        Sprite* cone = nullptr;
        ProgressDisplay* cream = nullptr;
        Sprite* coneFront = nullptr;
        Sprite* bar = nullptr;
        ParticleSystem* particles = nullptr;
        Sprite* front = nullptr;
        Sprite* lamp = nullptr;
        bool ready = false;
    };
    struct FruitPlate {
        Sprite* base = nullptr;
        Sprite* fruit = nullptr;
        Sprite* lock = nullptr;
    };

    // The stations, as the walkthrough and the tests find them; numbers count from 0.
    Sprite& coneThumb(int shape) const { return *coneThumbs_[shape]; }
    Sprite& coneLock(int shape) const { return *coneLocks_[shape]; }
    Sprite& creamThumb(int cream) const { return *creamThumbs_[cream]; }
    Sprite& syrupBowl(int syrup) const { return *syrupBowls_[syrup]; }
    Sprite& toppingThumb(int topping) const { return *toppingThumbs_[topping]; }
    Sprite& toppingLid(int topping) const { return *toppingLids_[topping]; }
    const FruitPlate& fruitPlate(int fruit) const { return fruits_[fruit]; }
    const ConePlace& place(int place) const { return places_[place]; }
    const Machine& machine(int machine) const { return machines_[machine]; }
    Sprite& flyingCone() const { return *flyingCone_; }
    Sprite& dustbin() const { return *dustbin_; }
    Sprite& background() const { return *background_; }

    /// The green back of a making timer, with its radial fill (tag 10) inside; hidden until it is reset.
    Sprite& createMakingItemProgress(Vec2 at, int z);
    void resetMakingItemProgress(Sprite& bar, Seconds duration);
    void stopMakingItemProgress(Sprite& bar);

private:
    // Building.
    void buildBackdrop() override;
    void buildStations() override;
    void buildSources();
    void buildMachines();
    void buildServingStand();
    void setLock() override;
    void showStation(int item);
    Sprite* lockOf(int item) const override;
    void showUnlocked(int item) override;

    // Touches.
    bool onStationTouchBegan(Vec2 at) override;
    bool reacts(const Node& station, Vec2 at) const;
    void refuse(Node& station);
    bool tapConeThumbs(Vec2 at);
    bool tapCreamThumbs(Vec2 at);
    bool tapSyrupBowls(Vec2 at);
    bool tapToppingThumbs(Vec2 at);
    bool tapFruitPlates(Vec2 at);
    bool tapConePlaces(Vec2 at);
    void landCone(int place, int shape);
    /// Sends a layer's picture from a station to the first cone that takes it.
    void addLayer(Sprite& layer, const std::string& picture, Vec2 from, int tag);

    // The soft-serve machines.
    void tapMachines(Vec2 at);
    void serveMachines(Vec2 at);
    void startMaking(int machine);
    void finishMaking(int machine);
    void refillMachine(int machine, bool withSound);
    std::array<Node*, 6> shakingPartsOf(int machine) const;

    // The walkthrough.
    void startWalkthrough() override;
    void hint(Node& target, HintStep step, const std::string& text, bool blink);
    bool teaches(std::initializer_list<int> levels) const;
    /// The last of a family of stations that shows, or the first when none does.
    template <std::size_t N>
    static Sprite& lastShown(const std::array<Sprite*, N>& family) {
        for (auto station = family.rbegin(); station != family.rend(); ++station) {
            if ((*station)->isVisible()) return **station;
        }
        return *family.front();
    }

    Sprite* flyingCone_ = nullptr;
    Sprite* coneBusy_ = nullptr;
    Sprite* background_ = nullptr;
    Sprite* dustbin_ = nullptr;
    std::array<Sprite*, 4> conePlates_{};
    std::array<Sprite*, 4> coneThumbs_{};
    std::array<Sprite*, 4> coneLocks_{};
    std::array<Sprite*, 3> creamThumbs_{};
    std::array<Sprite*, 3> creamLocks_{};
    std::array<Sprite*, 3> syrupBowls_{};
    std::array<Sprite*, 3> syrupLocks_{};
    std::array<Sprite*, 6> toppingThumbs_{};
    std::array<Sprite*, 6> toppingLids_{};
    std::array<FruitPlate, 2> fruits_{};
    std::array<ConePlace, 6> places_{};
    std::array<Machine, 2> machines_{};
    /// Where each shaking part of a machine rests, so that every making ends where it began.
    std::array<std::array<Vec2, 6>, 2> machineRests_{};
};

}  // namespace parvola
