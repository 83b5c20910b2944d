// Shop 1's touch dispatch and its serving stand: a cone from its plate, then a cream, and perhaps a syrup, a
// topping and a cherry, each going to the first cone on the stand that can take it.

#include <fmt/core.h>

#include <cmath>

#include "kit/effects.h"
#include "kit/sounds.h"
#include "shops/shop1/parvola_1.h"
#include "state/globals.h"

namespace parvola {
namespace {

/// A tap spot that has held a cone serves whatever cone stands on its place.
constexpr int kSpotInUse = 2;
constexpr Size kSyrupArea{88, 66};
constexpr Seconds kConeBusy = 200ms;
/// Places 0 to 2 stand in the lower row, at full size.
constexpr int kUpperRow = 3;

}  // namespace

bool Parvola_1::onStationTouchBegan(Vec2 at) {
    const bool handled =
        tapConeThumbs(at) || tapCreamThumbs(at) || tapSyrupBowls(at) || tapToppingThumbs(at) || tapFruitPlates(at);
    if (handled) return false;
    // The machines do not end the dispatch: a tap that starts or throws away may also serve.
    tapMachines(at);
    serveMachines(at);
    return !tapConePlaces(at);
}

bool Parvola_1::reacts(const Node& station, Vec2 at) const {
    return station.contains(at) && station.isVisible() && !station.isBusy() && IsWalkThroughTouch(station);
}

void Parvola_1::refuse(Node& station) {
    TapEffectWrong(station);
    noSpaceShow(station, true, 1);
}

bool Parvola_1::tapConeThumbs(Vec2 at) {
    for (int shape = 0; shape < 4; ++shape) {
        Sprite& thumb = *coneThumbs_[shape];
        if (!reacts(thumb, at) || coneBusy_->isBusy()) continue;
        const auto free = std::ranges::find_if(
            places_, [](const ConePlace& place) { return !place.cone->isVisible() && !place.lock->isVisible(); });
        if (free == places_.end()) {
            refuse(thumb);
            continue;
        }
        Tap_Sound();
        TapEffect(thumb);
        // No second cone leaves while this one is in the air.
        coneBusy_->run(wait(kConeBusy));
        if (teaches({1, 6, 9})) hint(lastShown(creamThumbs_), HintStep::Next, "Tap On The Cream", true);

        Sprite& flying = *flyingCone_;
        flying.show();
        flying.setPicture(fmt::format("cone_thumb_{}.png", shape + 1));
        flying.setPosition(thumb.position());
        flying.setScale(1);
        // Timed by the way to the place of the cone's own shape, which keeps every flight under the busy time.
        const Vec2 way = places_[shape].cone->position() - flying.position();
        const Seconds time{std::hypot(way.x, way.y) / (2 * kWindowSize.width)};
        const int k = static_cast<int>(free - places_.begin());
        flying.run(together(moveTo(time, free->cone->position()), scaleTo(0s, 1)),
                   [this, k, shape] { landCone(k, shape); });
        return true;
    }
    return false;
}

void Parvola_1::landCone(int k, int shape) {
    ConePlace& place = places_[k];
    PlaySFX("cone put main  1.mp3");
    flyingCone_->hide();
    // The last cone's tap pulse may still be under way: the new cone's pulse starts from the place's own size.
    place.cone->setScale(k < kUpperRow ? 1.0f : 0.9f);
    ItemEffect1(*place.cone);
    place.cone->show();
    place.front->show();
    place.spot->setTag(kSpotInUse);
    place.cone->setPicture(fmt::format("shop1_use_icecream_cone_back_shape_{}.png", shape + 1));
    place.front->setPicture(fmt::format("shop1_use_icecream_cone_front_shape_{}.png", shape + 1));
    place.cone->setTag(15 + shape);
}

void Parvola_1::addLayer(Sprite& layer, const std::string& picture, Vec2 from, int tag) {
    auto& carried = add<Sprite>({.at = from}, picture);
    // The jump shows the layer at once, so that the next tap finds it taken.
    ItemGo2Item(carried, layer, true);
    carried.removeFromParent();
    layer.setPicture(picture);
    layer.setTag(tag);
}

bool Parvola_1::tapCreamThumbs(Vec2 at) {
    for (int n = 0; n < 3; ++n) {
        Sprite& thumb = *creamThumbs_[n];
        if (!reacts(thumb, at) || flyingCone_->isBusy()) continue;
        const auto place = std::ranges::find_if(
            places_, [](const ConePlace& p) { return !p.cream->isVisible() && p.cone->isVisible(); });
        if (place == places_.end()) {
            refuse(thumb);
            continue;
        }
        Tap_Sound();
        TapEffect(thumb);
        if (teaches({1})) hint(lastShown(toppingThumbs_), HintStep::Next, "Tap On The Topping", true);
        if (teaches({6})) hint(lastShown(syrupBowls_), HintStep::Next, "Tap On The Syrup", true);
        if (teaches({9})) {
            hint(lastShown(std::array{fruits_[0].fruit, fruits_[1].fruit}), HintStep::Next, "Tap On The Cherry", true);
        }
        addLayer(*place->cream, fmt::format("shop1_use_icecream_cone_cream_shape_4_{}.png", n + 1), thumb.position(),
                 n);
        return true;
    }
    return false;
}

bool Parvola_1::tapSyrupBowls(Vec2 at) {
    for (int n = 0; n < 3; ++n) {
        Sprite& bowl = *syrupBowls_[n];
        // Only the bowl itself, from its lower-left corner, takes the tap.
        const Rect area{bowl.boundingBox().origin, kSyrupArea};
        if (!area.contains(toLocal(at)) || !bowl.isVisible() || bowl.isBusy() || flyingCone_->isBusy() ||
            !IsWalkThroughTouch(bowl))
            continue;
        const auto place = std::ranges::find_if(
            places_, [](const ConePlace& p) { return !p.syrup->isVisible() && p.cream->isVisible(); });
        if (place == places_.end()) {
            refuse(bowl);
            continue;
        }
        Tap_Sound();
        TapEffect(bowl);
        if (teaches({6})) hint(*places_[0].cone, HintStep::Next, "Tap On The Cone To Serve", true);
        addLayer(*place->syrup, fmt::format("shop1_use_icecream_cone_syripe_{}.png", n + 1), bowl.position(), n + 3);
        return true;
    }
    return false;
}

bool Parvola_1::tapToppingThumbs(Vec2 at) {
    for (int n = 0; n < 6; ++n) {
        Sprite& thumb = *toppingThumbs_[n];
        if (!reacts(thumb, at) || flyingCone_->isBusy()) continue;
        const auto place = std::ranges::find_if(
            places_, [](const ConePlace& p) { return !p.topping->isVisible() && p.cream->isVisible(); });
        if (place == places_.end()) {
            refuse(thumb);
            continue;
        }
        PlaySFX("topping tap 1.mp3");
        TapEffect(thumb);
        if (teaches({1})) hint(*places_[0].cone, HintStep::Next, "Tap On The Cone To Serve", true);
        addLayer(*place->topping, fmt::format("shop1_use_icecream_cone_topping_{}.png", n + 1), thumb.position(),
                 n + 6);
        return true;
    }
    return false;
}

bool Parvola_1::tapFruitPlates(Vec2 at) {
    for (int n = 0; n < 2; ++n) {
        const FruitPlate& plate = fruits_[n];
        Sprite& fruit = *plate.fruit;
        if (!plate.base->contains(at) || !fruit.isVisible() || fruit.isBusy() || flyingCone_->isBusy() ||
            !IsWalkThroughTouch(fruit))
            continue;
        const auto place = std::ranges::find_if(
            places_, [](const ConePlace& p) { return !p.cherry->isVisible() && p.cream->isVisible(); });
        if (place == places_.end()) {
            refuse(fruit);
            continue;
        }
        Tap_Sound();
        TapEffect(fruit);
        if (teaches({9})) hint(*places_[0].cone, HintStep::Next, "Tap On The Cone To Serve", true);
        addLayer(*place->cherry, fmt::format("shop1_use_icecream_cone_fruit_{}.png", n + 1), plate.base->position(),
                 n + 12);
        return true;
    }
    return false;
}

bool Parvola_1::tapConePlaces(Vec2 at) {
    for (int k = 0; k < 6; ++k) {
        ConePlace& place = places_[k];
        const Sprite& spot = *place.spot;
        if (!spot.contains(at) || spot.isBusy() || spot.tag() != kSpotInUse || !place.cone->isVisible() ||
            !IsWalkThroughTouch(*place.cone))
            continue;
        TapCount(spot);
        if (tapCount() >= 2) {
            ItemGo2Dustbin(*place.cone);
            return true;
        }
        Tap_Sound();
        TapEffect(*place.cone, k < kUpperRow ? 1.0f : 0.9f);
        // Wanted by nobody, it stays where it is.
        ServeItemToCustomer(*place.cone);
        return true;
    }
    return false;
}

}  // namespace parvola
