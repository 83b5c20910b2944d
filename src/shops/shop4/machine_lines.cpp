// Shop 4's machine: slush cups of ice, syrup and a spoon, and milkshakes blended from the counter glass.

#include <fmt/core.h>

#include "kit/effects.h"
#include "kit/sounds.h"
#include "kit/timed_actions.h"
#include "shops/shop4/parvola_4.h"
#include "state/globals.h"

namespace parvola {
namespace {

// One length shared by everything that blends: the light, the blender frames, the progress
// display, the fades and the shaking cup. They are started separately and never wait for each
// other, so a step with a different length would finish out of time with the rest.
constexpr Seconds kBlendTime = 9s;
// The tag on a place's light is the record of whether the place is in use. Cups and glasses share
// the two places, so both lines read and write this one tag.
constexpr int kPlaceFree = -1;
constexpr int kPlaceTaken = 1;
constexpr Vec2 kAway{100000, 100000};

bool isThirdLevelWalkthrough() { return globals.isWalkThrough && globals.whichLevel == 3; }

}  // namespace

// The box is in the parent's space, so the point goes from there to the window and then into the
// target space. A node without a parent has its box read as window coordinates already.
Vec2 topCentreIn(const Node& node, const Node& space) {
    const Rect box = node.boundingBox();
    const Vec2 top{box.center().x, box.top()};
    const Vec2 inWindow = node.parent() ? node.parent()->toWindow()(top) : top;
    return space.toLocal(inWindow);
}

// Gives the lowest place whose light is tagged free and whose blender is visible, or -1 when there
// is none, so test the result before using it as an index. It reserves nothing: the caller must
// set the light's tag to taken.
int Parvola_4::freePlace() const {
    for (int p = 0; p < 2; ++p) {
        if (places_[p].light->tag() == kPlaceFree && places_[p].blender->isVisible()) return p;
    }
    return -1;
}

// Resets only the light's picture and tag. The cup or glass is not touched, so call this once it
// has been served or sent to the dustbin.
void Parvola_4::freePlace(int place) {
    places_[place].light->setPicture("prv4_machineLight.png");
    places_[place].light->setTag(kPlaceFree);
}

// A glass is looked up by its back and a cup by its front, the same halves that the tap methods
// pass to ServeItemToCustomer. Anything else gives null, including the glass on the counter, which
// belongs to no place.
Sprite* Parvola_4::companionOf(const Sprite& item) {
    for (MachinePlace& place : places_) {
        if (&item == place.glass.back) return place.glass.front;
        if (&item == place.cupFront) return place.cupBack;
    }
    return nullptr;
}

// Used for both slush and milkshakes. The delay is the flight time of what is being brought, so
// that the blender starts turning when it lands.
void Parvola_4::blendInPlace(int place, Seconds delay, Seconds duration) {
    MachinePlace& machine = places_[place];
    machine.light->run(FxImageChange("prv4_machineLightOff.png", delay),
                       FxImageChange("prv4_machineLightOn.png", duration));
    // A turn is two frames of 100ms, so 9s gives 45 turns. The cast rounds down, so a length that
    // is no multiple of 200ms ends slightly early rather than late.
    const int turns = static_cast<int>(duration / 200ms);
    machine.blender->run(wait(delay),
                         repeat(turns, animate({"prv4_machinePart1.png", "prv4_machinePart0.png"}, 100ms)));
}

// Returns true whenever the tap was meant for the cups, even if no place was free.
bool Parvola_4::tapCupSource(Vec2 at) {
    Sprite& source = *cupSource_;
    if (!reacts(source, source, at)) return false;
    tapFeedback(source);
    const int p = freePlace();
    if (p < 0) {
        NoSpaceAvailable(source.position() + Vec2{0, 50}, false);
        return true;
    }
    if (isThirdLevelWalkthrough()) {
        showWalkThroughHint(*iceInBucket_, HintStep::Next, "Tap On The Ice Bucket", true);
    }
    MachinePlace& place = places_[p];
    // Taken at once, before the cup lands, so that a second tap during the flight finds the other
    // place or none.
    place.light->setTag(kPlaceTaken);
    auto& carried = add<Sprite>({.at = source.position()}, "prv4_cupFront.png");
    carried.add<Sprite>({.at = carried.center(), .z = -1}, "prv4_cupBack.png");
    // The returned flight time sets the wait for the back, the shadow and the sound. The carried
    // sprite serves only as the start of the flight and can go right after the call.
    const Seconds time{ItemGo2Item(carried, *place.cupFront, true)};
    carried.removeFromParent();
    Sprite& back = *place.cupBack;
    back.run(
        wait(time),
        [&place] {
            PlaySFX("ice cup put 4.mp3");
            place.cupShadow->show();
            TapEffect(*place.cupBack);
        },
        appear());
    place.cupFront->setTag(14);
    return true;
}

// Puts ice into a waiting cup and starts everything that runs during blending. Each sprite gets
// its own action, and all of them begin with the same wait for the ice to land.
bool Parvola_4::tapIceBucket(Vec2 at) {
    Sprite& ice = *iceInBucket_;
    if (!ice.isVisible() || !iceBucket_->contains(at) || !IsWalkThroughTouch(ice)) return false;
    tapFeedback(*iceBucket_);
    // The first place with a visible cup and no ice yet. The light's tag would not do here, since
    // a taken place may hold a milkshake. With ice already in place 0 and a bare cup in place 1, p
    // ends at 1; with no such cup it ends at 2.
    int p = 0;
    while (p < 2 && (!places_[p].cupFront->isVisible() || places_[p].cupIce->isVisible())) ++p;
    if (p == 2) {
        NoSpaceAvailable(iceBucket_->position(), true);
        return true;
    }
    MachinePlace& place = places_[p];
    if (isThirdLevelWalkthrough()) {
        showWalkThroughHint(*place.cupFront, HintStep::Wait, "Wait Until The Slush Get Ready", false);
    }
    auto& carried = add<Sprite>({.at = ice.positionIn(*this)}, "ice4_icecube.png");
    const Seconds time{ItemGo2Item(carried, *place.cupIce, true)};
    carried.removeFromParent();

    // The handle is kept per place, because both places can blend at once and each must stop its
    // own loop.
    place.blenderSound = playLoop("blender machine sound 4.mp3");
    blendInPlace(p, time, kBlendTime);
    place.cupIce->run(
        wait(time), [this, &place] { CreateProgress(place.cupFront->positionIn(*this), kBlendTime, false, false); },
        fadeOut(kBlendTime));
    // Made transparent before it is shown, or the slush would be seen at full strength while the
    // ice is still in flight. The syrup and spoon taps also read this opacity to tell whether the
    // slush is ready.
    place.slush->setOpacity(0);
    place.slush->setPicture("prv4_iceSlush.png");
    place.slush->show();
    // Fully opaque, the slush is ready.
    place.slush->run(wait(time), fadeIn(kBlendTime));
    // The end of blending hangs on this action: it stops the sound and the particles after the
    // flight and the full blend time, and only then does the walkthrough move on to the syrup.
    place.ice->run(
        wait(time), [&place] { place.ice->restart(); }, wait(kBlendTime),
        [this, &place] {
            stopLoop(place.blenderSound);
            place.ice->stop();
            if (isThirdLevelWalkthrough()) {
                showWalkThroughHint(*syrups_[0], HintStep::Next, "Tap On The Ice Cream Syrup", true);
            }
        });
    // The moves add up to zero (1 - 2 + 1) and take 50 + 100 + 50 = 200ms, so 45 rounds fill the
    // 9s and leave the cup where it stood. Front and back run the same action to stay together.
    const Action shake = repeat(static_cast<int>(kBlendTime / 200ms),
                                sequence(moveBy(50ms, {1, 0}), moveBy(100ms, {-2, 0}), moveBy(50ms, {1, 0})));
    place.cupFront->run(wait(time), shake);
    place.cupBack->run(wait(time), shake);
    return true;
}

bool Parvola_4::tapSyrupBottles(Vec2 at) {
    for (int s = 0; s < 3; ++s) {
        Sprite& bottle = *syrups_[s];
        if (!reacts(bottle, bottle, at)) continue;
        tapFeedback(bottle);
        // The ice sprite has faded out by now but still counts as visible, which marks a cup that
        // has had its ice. An untagged slush has no syrup yet, and full opacity means that the
        // blending is over.
        const auto ready = std::ranges::find_if(places_, [](const MachinePlace& place) {
            return place.cupIce->isVisible() && place.slush->tag() == kNoTag && place.slush->opacity() == kOpaque;
        });
        if (ready == places_.end()) {
            NoSpaceAvailable(bottle.position(), true);
            return true;
        }
        if (isThirdLevelWalkthrough()) showWalkThroughHint(*spoonInStand_, HintStep::Next, "Tap On The Spoon", true);
        Sprite& slush = *ready->slush;
        auto& drop = add<Sprite>({.at = topCentreIn(bottle, *this), .anchor = {0.5f, 0}},
                                 fmt::format("prv4_syrupDrop_{}.png", s));
        const Seconds time{ItemGo2Item(drop, slush, true)};
        drop.removeFromParent();
        // The slush stays in sight under the syrup.
        slush.setOpacity(kOpaque);
        slush.run(
            wait(time), [] { PlaySFX("syrup 4.mp3"); }, FxImageChange(fmt::format("prv4_iceSlush{}.png", s)));
        // Records the syrup, 24 to 26 for bottles 0 to 2, and so bars a second one. It is set now,
        // not on landing, so that a tap while the drop is falling cannot pick this cup again.
        slush.setTag(24 + s);
        return true;
    }
    return false;
}

bool Parvola_4::tapSpoonStand(Vec2 at) {
    Sprite& spoon = *spoonInStand_;
    if (!reacts(spoon, spoon, at)) return false;
    tapFeedback(spoon);
    // The slush's tag is not tested, so the spoon may go in before or after the syrup. A cup that
    // already shows a spoon is passed over.
    const auto ready = std::ranges::find_if(places_, [](const MachinePlace& place) {
        return place.cupIce->isVisible() && !place.cupSpoon->isVisible() && place.slush->opacity() == kOpaque;
    });
    if (ready == places_.end()) {
        NoSpaceAvailable(spoonStand_->position(), true);
        return true;
    }
    if (isThirdLevelWalkthrough()) {
        showWalkThroughHint(*ready->cupFront, HintStep::Next, "Tap On The Cup To Serve", true);
    }
    auto& carried = add<Sprite>({.at = spoon.positionIn(*this)}, "prv4_cupSpoon.png");
    ItemGo2Item(carried, *ready->cupSpoon, true);
    carried.removeFromParent();
    ready->cupSpoon->setTag(23);
    return true;
}

// The first tap offers the cup to the customers and a second one throws it away. A cup whose
// blender is busy ignores taps, and the loop goes on to the other place.
bool Parvola_4::tapSlushCups(Vec2 at) {
    for (int p = 0; p < 2; ++p) {
        MachinePlace& place = places_[p];
        Sprite& cup = *place.cupFront;
        if (!place.cupBack->isVisible() || place.blender->isBusy() || !reacts(cup, cup, at)) continue;
        TapCount(cup);
        if (tapCount() < 2) {
            TapEffect(cup);
            TapEffect(*place.cupBack);
            // A result of zero or less leaves the cup standing, so its place must stay taken.
            if (ServeItemToCustomer(cup) > 0) freePlace(p);
            Tap_Sound();
        } else {
            ItemGo2Item(*place.cupBack, dustbin(), false);
            ItemGo2Dustbin(cup);
            freePlace(p);
        }
        return true;
    }
    return false;
}

// The counter holds one glass, so a visible back is enough to refuse another. No machine place is
// claimed until the filled glass is sent there.
bool Parvola_4::tapGlassSource(Vec2 at) {
    Sprite& source = *glassSource_;
    if (!reacts(source, source, at)) return false;
    tapFeedback(source);
    if (counterGlass_.back->isVisible()) {
        NoSpaceAvailable(source.position() + Vec2{0, 50}, false);
        return true;
    }
    auto& carried = add<Sprite>({.at = source.position() + Vec2{0, 65}, .scale = 0.6f}, "prv4_milkshakeGlassBack.png");
    carried.add<Sprite>({.at = carried.center()}, "prv4_milkshakeGlassFront.png");
    const Seconds time{ItemGo2Item(carried, *counterGlass_.back, true)};
    carried.removeFromParent();
    Sprite& front = *counterGlass_.front;
    front.run(wait(time), appear(), [&front] {
        PlaySFX("milk glass put 4.mp3");
        TapEffect(front);
    });
    return true;
}

bool Parvola_4::tapJug(Vec2 at) {
    Sprite& jug = *jug_;
    if (!reacts(jug, jug, at)) return false;
    // A jug on its way to the glass or back takes no tap.
    if (jug.isBusy()) return true;
    tapFeedback(jug);
    // Milk goes only into a glass whose level is exactly 0, so a glass is never filled twice.
    if (!counterGlass_.back->isVisible() || milkLevel_->percentage() != 0) {
        NoSpaceAvailable(jug.position() + Vec2{10, 0}, true);
        return true;
    }
    // The trip takes 300ms there, 1s of tilting, 300ms upright and 300ms home, 1.9s in all. The
    // last move is absolute, so the 30 gained while tilting does not add up from one pour to the
    // next.
    jug.run(FxZorderLocal(2), moveTo(300ms, {480, 335}),
            together(rotateTo(1s, 75), sequence(wait(200ms), moveBy(800ms, {0, 30}))), rotateTo(300ms, 0),
            moveTo(300ms, {53, 403}), FxZorderLocal(0));
    pouring_ = playLoop("milk pour 4.mp3");
    milkStream_->restart();
    // Ends after 1.3s, the jug's 300ms approach plus its 1s tilt. The milk level below reaches 100
    // at the same moment.
    milkStream_->run(
        rotateTo(1.3s, -75),
        [this] {
            stopLoop(pouring_);
            milkStream_->stop();
        },
        rotateTo(300ms, 0));
    milkLevel_->run(wait(300ms), progressTo(1s, 100));
    return true;
}

// The first tap sends the glass to the machine if it has a scoop and is full; otherwise it only
// gives feedback. A second tap throws it away. Taps are refused while the jug is moving, so a
// glass cannot leave in the middle of a pour.
bool Parvola_4::tapCounterGlass(Vec2 at) {
    Glass& glass = counterGlass_;
    Sprite& back = *glass.back;
    const bool onGlass = back.contains(at) || (glass.scoop->isVisible() && glass.scoop->contains(at));
    if (!back.isVisible() || !onGlass || jug_->isBusy() || !IsWalkThroughTouch(back)) return false;
    TapCount(back);
    if (tapCount() >= 2) {
        NoSpaceAvailable(kAway, false);
        ItemGo2Dustbin(back);
        ItemGo2Item(*glass.front, dustbin(), false);
        return true;
    }
    TapEffect(back);
    TapEffect(*glass.front);
    Tap_Sound();
    if (!glass.scoop->isVisible() || milkLevel_->percentage() != 100) return true;
    const int p = freePlace();
    if (p < 0) {
        NoSpaceAvailable(back.position(), false);
        return true;
    }
    MachinePlace& place = places_[p];
    Glass& blended = place.glass;
    place.light->setTag(kPlaceTaken);
    blended.scoop->setPicture(glass.scoop->picture());
    // The scoop's name serves as the picture of the blended milk, and its tag goes along with it,
    // so the shake keeps the flavour chosen at the counter.
    blended.flavouredMilk->setPicture(glass.scoop->name());
    blended.flavouredMilk->setTag(glass.scoop->tag());
    const Seconds time{ItemGo2Item(back, *blended.back, true)};
    ItemGo2Item(*glass.front, *blended.front, true);
    PlaySFX("milk glass put 4.mp3");
    blended.back->setTag(13);
    for (Sprite* part : {blended.scoop, blended.milk}) {
        // The previous shake in this place ended with these parts faded out, so they need their
        // opacity back before they can fade again.
        part->setOpacity(kOpaque);
        part->run(wait(time), appear(), fadeOut(kBlendTime));
    }
    Sprite& flavoured = *blended.flavouredMilk;
    // Starts transparent and fades in over the same 9s in which the scoop and the plain milk fade
    // out, so one turns into the other.
    flavoured.setOpacity(0);
    flavoured.run(
        wait(time), appear(),
        [this, &blended] { CreateProgress(blended.back->positionIn(*this), kBlendTime, false, false); },
        fadeIn(kBlendTime));
    blendInPlace(p, time, kBlendTime);
    return true;
}

// Works as tapSlushCups does, but a hit on the visible scoop counts as well as one on the glass.
// The place becomes free only when the shake is served or thrown away.
bool Parvola_4::tapMachineGlasses(Vec2 at) {
    for (int p = 0; p < 2; ++p) {
        MachinePlace& place = places_[p];
        Glass& glass = place.glass;
        Sprite& back = *glass.back;
        const bool onGlass = back.contains(at) || (glass.scoop->isVisible() && glass.scoop->contains(at));
        if (!back.isVisible() || !onGlass || place.blender->isBusy() || !IsWalkThroughTouch(back)) continue;
        TapCount(back);
        if (tapCount() < 2) {
            TapEffect(back, 0.75f);
            TapEffect(*glass.front, 0.75f);
            Tap_Sound();
            if (ServeItemToCustomer(back) > 0) freePlace(p);
        } else {
            ItemGo2Dustbin(back);
            ItemGo2Item(*glass.front, dustbin(), false);
            freePlace(p);
        }
        return true;
    }
    return false;
}

}  // namespace parvola
