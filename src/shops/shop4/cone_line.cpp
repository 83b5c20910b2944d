// Shop 4's touch dispatch, the scoops and toppings that the player carries, and the cone line.

#include <fmt/core.h>

#include "kit/effects.h"
#include "kit/sounds.h"
#include "shops/shop4/parvola_4.h"
#include "state/globals.h"

namespace parvola {
namespace {

// Handles shop 4's touches, with most of the work in carrying scoops and toppings to a cone or a
// glass. A tap on a tub first digs a scoop; once it is grown, the next tap picks it up, while a
// topping is picked up at once. Both go through hold, which records the item, its kind and its
// home, and then runs the same move step as a real drag. That step drops the item as soon as a
// target accepts it, and a release without a drop undoes the carry. The finished cone is served or
// thrown away by tapping it.
constexpr float kScoopReady = 0.4f;
constexpr Seconds kScoopTime = 9s;
constexpr Seconds kStroke = 710ms;

}  // namespace

bool Parvola_4::reacts(const Node& station, const Node& gate, Vec2 at) const {
    return station.isVisible() && station.contains(at) && IsWalkThroughTouch(gate);
}

void Parvola_4::tapFeedback(Node& station) {
    TapEffect(station);
    Tap_Sound();
}

bool Parvola_4::onStationTouchBegan(Vec2 at) {
    const bool handled = tapCupSource(at) || tapIceBucket(at) || tapSpoonStand(at) || tapSyrupBottles(at) ||
                         tapSlushCups(at) || tapConeSource(at) || tapFlavourTubs(at) || tapCreamStand(at) ||
                         tapToppingBowls(at) || tapCone(at) || tapGlassSource(at) || tapJug(at) ||
                         tapCounterGlass(at) || tapMachineGlasses(at);
    // A carried item follows the touch to its end.
    return !handled || held_;
}

void Parvola_4::onStationTouchMoved(Vec2 at) {
    if (!held_) return;
    // The touch is converted into the space of the item's own parent, which differs by kind: a
    // scoop hangs on its spoon, a topping directly on the scene.
    held_->setPosition(held_->parent()->toLocal(at));
    if (globals.isWalkThrough) overlay().spotlight().setPosition(toLocal(at));
    if (!held_->contains(at)) return;
    // The tag still holds the tub or bowl number that hold gave it. No distance to the target is
    // checked; a free target is enough.
    const bool dropped = heldKind_ == Held::Scoop ? dropScoop(held_->tag()) : dropTopping(held_->tag());
    // After a successful drop the item must not be used again, since a topping has been removed
    // from the scene by then. Only the pointer and the kind are cleared.
    if (dropped) {
        held_ = nullptr;
        heldKind_ = Held::Nothing;
    }
}

void Parvola_4::onStationTouchEnded(Vec2 /*at*/) {
    if (!held_) return;
    // The touch ended with no target found. A scoop returns to its place on the spoon and can be
    // picked up again; a topping was created just for this carry and is removed.
    held_->setPosition(heldHome_);
    const int tag = held_->tag();
    if (heldKind_ == Held::Topping) {
        held_->removeFromParent();
        if (globals.isWalkThrough) hintTopping(tag);
    } else {
        held_->setZ(0);
        if (globals.isWalkThrough) hintScoopOnCone(tag);
    }
    held_ = nullptr;
    heldKind_ = Held::Nothing;
}

void Parvola_4::hold(Sprite& item, Held kind, int tag, Vec2 at) {
    if (globals.isWalkThrough) hints().HideHint();
    held_ = &item;
    heldKind_ = kind;
    // The home must be saved before the move step below, which already shifts the item to the
    // touch. That step may also drop the item, so on return nothing may be held any more.
    heldHome_ = item.position();
    item.setTag(tag);
    item.setZ(15);
    onStationTouchMoved(at);
}

bool Parvola_4::tapConeSource(Vec2 at) {
    Sprite& source = *coneSource_;
    if (!reacts(source, source, at)) return false;
    tapFeedback(source);
    // There is one place for a cone, so a second one is refused until the first has gone.
    if (cone_.cone->isVisible()) {
        NoSpaceAvailable(source.position() + Vec2{0, 50}, false);
        return true;
    }
    if (globals.isWalkThrough && globals.whichLevel == 1) hintNextFlavour();
    // This cone of back and front exists only for the call that sends it to the stand; the lasting
    // one is cone_, whose parts are shown and hidden.
    auto& carried = add<Sprite>({.at = source.position() + Vec2{0, 95}, .scale = 0.7f}, "prv4_coneBack.png");
    carried.add<Sprite>({.at = {65, -40}}, "prv4_coneFront.png");
    const float time = ItemGo2Item(carried, *cone_.cone, true);
    carried.removeFromParent();
    cone_.front->run(
        wait(Seconds(time)), [] { PlaySFX("cone put 4.mp3"); }, appear());
    cone_.cone->setTag(12);
    return true;
}

bool Parvola_4::scoopHasTarget() const {
    // Cream or a topping in the bottleTopping place closes the cone to further scoops, even with a
    // slot free. The topping from bowl 1 has its own place and does not.
    const bool coneTakes = cone_.cone->isVisible() &&
                           std::ranges::any_of(cone_.scoops, [](const Sprite* slot) { return !slot->isVisible(); }) &&
                           !cone_.cream->isVisible() && !cone_.bottleTopping->isVisible();
    // The glass takes a single scoop, and only after its milk has risen to 100.
    const bool glassTakes =
        counterGlass_.back->isVisible() && !counterGlass_.scoop->isVisible() && milkLevel_->percentage() == 100;
    return coneTakes || glassTakes;
}

bool Parvola_4::tapFlavourTubs(Vec2 at) {
    for (int k = 5; k >= 0; --k) {
        FlavourTub& tub = tubs_[k];
        if (!reacts(*tub.tub, *tub.tub, at)) continue;
        // A tub has three states: a hidden spoon means that digging can start, a scoop at exactly
        // kScoopReady can be carried, and any scale in between is still growing.
        if (!tub.spoon->isVisible()) {
            digScoop(k);
        } else if (tub.scoop->scale() == kScoopReady) {
            if (scoopHasTarget()) {
                hold(*tub.scoop, Held::Scoop, k, at);
            } else {
                NoSpaceAvailable(tub.tub->position(), true);
            }
        }
        // A scoop that is still growing takes no tap.
        return true;
    }
    return false;
}

void Parvola_4::digScoop(int k) {
    FlavourTub& tub = tubs_[k];
    if (globals.isWalkThrough && globals.whichLevel == 1) {
        showWalkThroughHint(*tub.tub, HintStep::Wait, "Wait Until The Scoop Get Ready", false);
    }
    Sprite& spoon = *tub.spoon;
    spoon.show();
    const Vec2 home = spoon.position();
    ParticleSystem& crumbs = *tub.crumbs;
    // The cast drops the fraction: 9 s / 0.7 s is 12.86, which gives 12 strokes.
    const int strokes = static_cast<int>(kScoopTime / 0.7s);
    spoon.run(
        repeat(strokes, together(sequence([&crumbs] { crumbs.restart(); }, rotateTo(350ms, 10), rotateTo(350ms, -10)),
                                 curveTo(kStroke, home + Vec2{50, 5}, home + Vec2{-50, 10}, home))),
        [this, k] {
            if (globals.isWalkThrough && globals.whichLevel == 1) hintScoopOnCone(k);
        });
    tub.scoop->setPicture(fmt::format("prv4_scoope_{}.png", k));
    // The scoop grows from nothing to kScoopReady, the value that tapFlavourTubs compares with, so
    // both must use the same constant. The full turn leaves its angle as it was; the rise of 20 is
    // undone by resetSpoon.
    tub.scoop->run(together(moveBy(kScoopTime, {0, 20}), scaleTo(kScoopTime, kScoopReady), rotateBy(kScoopTime, -360)));
}

bool Parvola_4::dropScoop(int k) {
    Sprite& spoon = *tubs_[k].spoon;
    const std::string picture = fmt::format("prv4_scoope_{}.png", k);
    // The glass comes before the cone: when both could take the scoop, it goes into the milk.
    if (counterGlass_.back->isVisible() && !counterGlass_.scoop->isVisible() && milkLevel_->percentage() == 100) {
        Sprite& slot = *counterGlass_.scoop;
        slot.setPicture(picture);
        // The slot's name tells the machine which blend the scoop makes.
        slot.setName(fmt::format("prv4_milkShakeFlavouredMilk_{}.png", k));
        ItemGo2Item(spoon, slot, true);
        // Tub k carries the tag k + 3, the same number that stationOf uses for the tub: tub 2
        // gives 5.
        slot.setTag(k + 3);
        resetSpoon(k);
        return true;
    }
    if (!scoopHasTarget()) return false;
    // Slots fill from index 0 upwards, so the first hidden one is the lowest free place on the
    // cone.
    const auto lowest = std::ranges::find_if(cone_.scoops, [](const Sprite* slot) { return !slot->isVisible(); });
    if (lowest == cone_.scoops.end()) return false;
    if (globals.isWalkThrough && globals.whichLevel == 1) hintTopping(-1);
    Sprite& slot = **lowest;
    slot.setPicture(picture);
    // The topping place moves along with the newest scoop, so that a later topping lies on the top
    // one. After the second scoop it stands at that slot's height, 95.
    cone_.bottleTopping->setPosition(slot.position());
    ItemGo2Item(spoon, slot, true);
    slot.setTag(k + 3);
    resetSpoon(k);
    return true;
}

void Parvola_4::resetSpoon(int k) {
    FlavourTub& tub = tubs_[k];
    tub.spoon->setPosition(tub.spoonHome);
    Sprite& scoop = *tub.scoop;
    scoop.setScale(0);
    // Where it was made: carrying it moved it to the touch.
    scoop.setPosition({23, 9});
    scoop.setZ(0);
    scoop.show();
}

bool Parvola_4::tapCreamStand(Vec2 at) {
    Sprite& cream = *creamInStand_;
    if (!creamStand_->isVisible() || !cream.contains(at) || !IsWalkThroughTouch(cream)) return false;
    TapEffect(cream);
    PlaySFX("cream tap 4.mp3");
    // The search starts at the top slot, so the cream lands above the highest scoop. A cone
    // without scoops, or one that already has cream, falls through to the refusal below.
    for (int j = 2; j >= 0; --j) {
        if (!cone_.scoops[j]->isVisible() || cone_.cream->isVisible()) continue;
        auto& carried = add<Sprite>({.at = topCentreIn(cream, *this)}, "prv4_cream.png");
        // One scoop (j = 0) puts the cream at height 110, three scoops (j = 2) at 190.
        cone_.cream->setPosition({65, 70 + 40.0f * static_cast<float>(j + 1)});
        ItemGo2Item(carried, *cone_.cream, true);
        carried.removeFromParent();
        cone_.cream->setTag(2);
        return true;
    }
    const Rect box = cream.boundingBox();
    // The cream's box is measured in the stand's space, so its centre is converted by the stand
    // before the message is placed.
    NoSpaceAvailable(creamStand_->toParent()(box.center()), true);
    return true;
}

Sprite* Parvola_4::toppingTargetOnCone(int bowl) const {
    // Bowl 0 has no place on a cone. Bowl 1 has its own, and bowls 2 to 7 share bottleTopping, so
    // only one of those six fits.
    if (bowl < 1 || !cone_.cone->isVisible()) return nullptr;
    Sprite* target = bowl == 1 ? cone_.bowlTopping : cone_.bottleTopping;
    const bool hasScoop = std::ranges::any_of(cone_.scoops, [](const Sprite* slot) { return slot->isVisible(); });
    return hasScoop && !target->isVisible() ? target : nullptr;
}

Sprite* Parvola_4::toppingTargetInGlass(int bowl, Glass** glass) const {
    for (const MachinePlace& place : places_) {
        const Glass& blended = place.glass;
        // Only a glass whose flavoured milk has become fully opaque takes toppings; one that is
        // still fading in is passed over.
        if (!blended.back->isVisible() || blended.flavouredMilk->opacity() != kOpaque) continue;
        // Bowls 0 and 1 have a place each and the others share the top. If that place is taken in
        // the first glass, the second is tried.
        Sprite* target = bowl == 1 ? blended.topping1 : bowl == 0 ? blended.topping0 : blended.top;
        if (target->isVisible()) continue;
        if (glass) *glass = const_cast<Glass*>(&blended);
        return target;
    }
    return nullptr;
}

bool Parvola_4::tapToppingBowls(Vec2 at) {
    for (int b = 7; b >= 0; --b) {
        ToppingBowl& bowl = bowls_[b];
        Sprite& topping = *bowl.topping;
        // The bowl itself is shown even while locked, so the topping's visibility decides whether
        // the station is open.
        if (!topping.isVisible() || !(bowl.bowl->contains(at) || topping.contains(at)) || !IsWalkThroughTouch(topping))
            continue;
        TapEffect(*bowl.bowl, bowl.bowl->scales());
        PlaySFX("topping tap 4.mp3");
        // The target is looked up before the sprite is made, so a refused tap leaves nothing
        // behind to clean up.
        if (!toppingTargetOnCone(b) && !toppingTargetInGlass(b, nullptr)) {
            NoSpaceAvailable(bowl.bowl->position(), true);
            return true;
        }
        auto& carried =
            add<Sprite>({.at = topping.positionIn(*this)}, fmt::format("prv4_milkShakeBowlTopping_{}.png", b));
        hold(carried, Held::Topping, b, at);
        return true;
    }
    return false;
}

bool Parvola_4::dropTopping(int bowl) {
    Sprite& carried = *held_;
    Sprite* target = toppingTargetOnCone(bowl);
    const int tag = bowl == 1 ? 16 : bowl + 15;
    // Only the shared place needs a new picture for each bowl; the place for bowl 1 keeps the one
    // it was built with.
    if (target && bowl >= 2) {
        if (globals.isWalkThrough && globals.whichLevel == 1) {
            showWalkThroughHint(*cone_.cone, HintStep::Next, "Tap On The Cone To Serve", true);
        }
        target->setPicture(fmt::format("prv4_coneBowlTopping_{}.png", bowl));
    }
    if (!target) {
        target = toppingTargetInGlass(bowl, nullptr);
        if (!target) return false;
        if (bowl >= 2) target->setPicture(fmt::format("prv4_milkShakeBowlTopping_{}.png", bowl));
    }
    ItemGo2Item(carried, *target, true);
    carried.removeFromParent();
    target->setTag(tag);
    return true;
}

bool Parvola_4::tapCone(Vec2 at) {
    Sprite& cone = *cone_.cone;
    if (!cone.isVisible() || !IsWalkThroughTouch(cone)) return false;
    // Scoops and cream reach beyond the cone's own picture, so each visible one counts as part of
    // it. Hidden slots are left out, or empty space above would react.
    const bool onCone =
        cone.contains(at) || cone_.front->contains(at) ||
        std::ranges::any_of(cone_.scoops,
                            [at](const Sprite* slot) { return slot->isVisible() && slot->contains(at); }) ||
        (cone_.cream->isVisible() && cone_.cream->contains(at));
    if (!onCone) return false;
    TapCount(cone);
    // The first tap offers the cone to a customer; a second counted tap sends it to the dustbin.
    if (tapCount() < 2) {
        tapFeedback(cone);
        ServeItemToCustomer(cone);
    } else {
        ItemGo2Dustbin(cone);
    }
    return true;
}

}  // namespace parvola
