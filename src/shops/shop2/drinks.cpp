// Shop 2's short lines: the candies and the waffle, always in stock; the juices with their lemon and umbrella; the
// slush machine and its two cups. Juice and slush spoil once they have waited too long.

#include "engine/services/audio.h"
#include "kit/effects.h"
#include "kit/sounds.h"
#include "kit/timed_actions.h"
#include "shops/shop2/parvola_2.h"
#include "state/globals.h"

namespace parvola {
namespace {

// Both the progress bar and the filling of the glass run for this time, so they end together.
constexpr Seconds kJuiceTime = 9s;
constexpr Seconds kSlushTime = 9s;
constexpr Seconds kSpoilDelay = 9s;
/// The product kind of a slush cup.
constexpr int kSlushTag = 0;
constexpr auto kCommonTap = "common tap 2.mp3";
constexpr auto kLeverOff = "PRV2_icecreamMachineOff.png";

}  // namespace

// The stock.

bool Parvola_2::tapStock(Vec2 at) {
    // The item or its stand takes the tap, but only while the item is shown. Candies get the tags
    // 4 to 6, and the waffle below gets 3.
    for (int k = 0; k < 3; ++k) {
        const Stock& candy = candies_[k];
        Sprite& item = *candy.item;
        if (!candy.stand->isVisible() || !item.isVisible() || !(item.contains(at) || candy.stand->contains(at)) ||
            !IsWalkThroughTouch(item)) {
            continue;
        }
        serveStock(item, 4 + k);
        return true;
    }
    Sprite& waffle = *waffle_.item;
    if (!waffle.isVisible() || !waffle.contains(at) || !IsWalkThroughTouch(waffle)) return false;
    serveStock(waffle, 3);
    return true;
}

// Offers the item to the customers; a time of 0 means nobody took it, and it stays as it is.
// Otherwise the same sprite is reused as the next item. The queued steps hold a reference to it,
// so it must outlive them.
void Parvola_2::serveStock(Sprite& item, int tag) {
    tapFeedback(item, kCommonTap);
    const float time = ServeItemToCustomer(item);
    if (time == 0) return;
    // Another one takes its place as soon as it has gone.
    item.setTag(tag);
    // Once the old item has arrived, the new one appears at 1.5 times its size and shrinks to 1 in
    // 200 ms.
    item.run(
        wait(Seconds{time}), [&item] { item.setScale(1.5f); }, appear(), scaleTo(200ms, 1));
}

// The juices.

Sprite& Parvola_2::lastVisibleGlass() const {
    // Glass 0 is not tested but serves as the fallback, so there is always a glass for a hint to
    // point at.
    for (int j = 2; j > 0; --j) {
        if (juices_[j].glass->isVisible()) return *juices_[j].glass;
    }
    return *juices_[0].glass;
}

// For each slot the spout is tried before the glass. A spout starts a juice and a full glass is
// served, or thrown away on the second tap.
bool Parvola_2::tapJuiceMachine(Vec2 at) {
    if (!juiceMachine_->contains(at)) return false;
    for (int j = 0; j < 3; ++j) {
        JuiceSlot& slot = juices_[j];
        const bool onSpout = slot.dispenser->contains(at) || slot.cap->contains(at) || slot.tap->contains(at);
        if (slot.cap->isVisible() && onSpout && IsWalkThroughTouch(*slot.cap)) {
            tapFeedback(*slot.cap, kCommonTap);
            // Only an empty glass that has settled back in place is filled. At 100 the glass is
            // still waiting, so the tap is refused; anywhere between, say 40, the tap is taken
            // without effect.
            if (slot.fill->percentage() == 0 && !slot.glass->isBusy()) {
                startJuice(j);
            } else if (slot.fill->percentage() == 100) {
                NoSpaceAvailable(here(*slot.dispenser), false);
            }
            return true;
        }
        Sprite& glass = *slot.glass;
        if (!glass.isVisible() || slot.fill->percentage() != 100 || !glass.contains(at) || !IsWalkThroughTouch(glass)) {
            continue;
        }
        audio().playEffect(kCommonTap);
        TapCount(glass);
        if (tapCount() < 2) {
            TapEffect(glass);
            // kNoTag marks a juice that is no longer fresh. It is not offered to anyone: the first
            // tap shows a label and the second throws it away.
            if (glass.tag() == kNoTag) {
                DisplayTapTwiseLable(here(glass));
                return true;
            }
            const float time = ServeItemToCustomer(glass);
            // Nobody wanted it, so the glass stays full and its highlight goes on.
            if (time == 0) return true;
            RemoveHighLight(glass);
            glass.run(
                wait(Seconds{time}), [this, j] { refillGlass(j, true); }, scaleTo(200ms, 1));
        } else {
            // Stopping comes before the new steps are queued; done later, it would cancel the
            // refill as well.
            glass.stopActions();
            const float time = ItemGo2Dustbin(glass);
            glass.run(
                wait(Seconds{time}), [this, j] { refillGlass(j, false); }, scaleTo(200ms, 1));
            RemoveHighLight(glass);
            // The tag is restored here because refillGlass(j, false) leaves it alone.
            glass.setTag(2);
        }
        return true;
    }
    return false;
}

// Expects an empty, idle glass, as tapJuiceMachine checks. The fill's own progress does the
// timing: when it reaches 100 it calls juiceReady, which stops the sound and the stream started
// here.
void Parvola_2::startJuice(int j) {
    JuiceSlot& slot = juices_[j];
    PlaySFX("juice machine on 2.mp3");
    slot.cap->run(jumpBy(300ms, {}, {.height = 50}));
    CreateProgress(here(*slot.fill), kJuiceTime, false, false);
    if (isWalkthroughOf(11) || isWalkthroughOf(23)) {
        showWalkThroughHint(lastVisibleGlass(), HintStep::Wait, "Wait till the juice grt ready", false);
    }
    slot.sound = playLoop("juice machine sound 2.mp3");
    slot.stream->restart();
    slot.fill->run(progressTo(kJuiceTime, 100), [this, j] { juiceReady(j); });
    // The tag on the fill tells the flavours apart, 7 to 9; the glass itself has 2 whatever the
    // juice.
    slot.fill->setTag(7 + j);
}

void Parvola_2::juiceReady(int j) {
    JuiceSlot& slot = juices_[j];
    stopLoop(slot.sound);
    // The spoiling countdown is left out of walkthroughs, so a learner can take any time over the
    // next step.
    if (!globals.isWalkThrough) HighlightItem(*slot.glass, kSpoilDelay, kSpoilDelay);
    slot.stream->stop();
    if (isWalkthroughOf(11)) showWalkThroughHint(lastVisibleGlass(), HintStep::Next, "Tap to serve");
    if (isWalkthroughOf(23)) showWalkThroughHint(*lemons().pile, HintStep::Next, "Tap to lemon topping");
}

// Prepares the glass for the next juice. It leaves the glass at 1.5 times its size, and the
// caller's scaleTo brings it back to 1.
void Parvola_2::refillGlass(int j, bool served) {
    JuiceSlot& slot = juices_[j];
    Sprite& glass = *slot.glass;
    HideShowAllChild(glass, true);
    // The decorations are hidden after the call that handles all the children, so that none
    // carries over from the last juice.
    slot.lemon->hide();
    slot.umbrella->hide();
    glass.show();
    glass.setScale(1.5f);
    if (served) {
        glass.setColor(kWhite);
        glass.setTag(2);
    }
}

// Decoration 0 is the lemon and 1 the umbrella. The glasses are tried from 0 up, and the first
// full one without this decoration gets it, with tag 10 or 11.
bool Parvola_2::tapDecoration(Vec2 at, int decoration) {
    const Plate& plate = decorations_[decoration];
    Sprite& pile = *plate.pile;
    if (!plate.plate->isVisible() || !plate.plate->contains(at) || !IsWalkThroughTouch(pile)) return false;
    tapFeedback(pile, "ingredient tap 2.mp3");
    const bool isLemon = decoration == 0;
    for (JuiceSlot& slot : juices_) {
        Sprite& topping = isLemon ? *slot.lemon : *slot.umbrella;
        // A lemon goes only on a fresh juice, but an umbrella on any.
        if ((isLemon && slot.glass->tag() == kNoTag) || topping.isVisible() || slot.fill->percentage() != 100) {
            continue;
        }
        if (isLemon && isWalkthroughOf(23)) showWalkThroughHint(lastVisibleGlass(), HintStep::Next, "Tap to Serve");
        flyFrom(pile, topping.picture().name, topping, 1.5f);
        topping.setTag(10 + decoration);
        return true;
    }
    NoSpaceAvailable(here(pile), true);
    return true;
}

// The slush.

bool Parvola_2::tapSlushMachine(Vec2 at) {
    Sprite& bottom = *slush_.bottom;
    Sprite& glass = *slush_.glass;
    if (!bottom.isVisible() || !(bottom.contains(at) || slush_.top->contains(at)) || !IsWalkThroughTouch(glass)) {
        return false;
    }
    tapFeedback(bottom, kCommonTap);
    const float made = slush_.slush->percentage();
    if (made == 100) {
        NoSpaceAvailable(here(glass), false);
        return true;
    }
    // While the slush is being made, or its glass is still settling, the tap is claimed but starts
    // nothing.
    if (made != 0 || glass.isBusy()) return true;

    PlaySFX("slush machine on 2.mp3");
    slush_.stream->restart();
    if (isWalkthroughOf(8)) showWalkThroughHint(glass, HintStep::Wait, "Wait till the slush get ready.", false);
    CreateProgress(here(glass), kSlushTime, true, false);
    slush_.sound = playLoop("slush machine sound 2.mp3");
    // This progress decides when slushReady is called; the shaking and the lever only keep pace
    // with it.
    slush_.slush->run(progressTo(kSlushTime, 100), [this] { slushReady(); });
    // 225 rounds of 40 ms make 9 s, and 2 - 4 + 2 = 0 leaves the machine where it stood.
    bottom.run(repeat(static_cast<int>(kSlushTime / 40ms),
                      sequence(moveBy(10ms, {2, 0}), moveBy(20ms, {-4, 0}), moveBy(10ms, {2, 0}))));
    Sprite& lever = *slush_.lever;
    lever.setPicture(lever.name());
    // The lever turns off and the stream stops after 8.7 s, just before the slush is ready.
    lever.run(FxImageChange(kLeverOff, kSlushTime - 300ms), [this] { slush_.stream->stop(); });
    return true;
}

void Parvola_2::slushReady() {
    stopLoop(slush_.sound);
    SlushReadyToServe();
    if (isWalkthroughOf(8)) showWalkThroughHint(*cups_[0], HintStep::Next, "Tap on ready slush to serve.");
}

// Pours the finished slush into the first cup that is unlocked and empty. If there is none, the
// slush stays in the machine at 100, and tapSlushCups calls this again when a cup is freed.
void Parvola_2::SlushReadyToServe() {
    for (int i = 0; i < 2; ++i) {
        Sprite& cup = *cups_[i];
        if (cupLocks_[i]->isVisible() || cup.isVisible()) continue;
        Sprite& glass = *slush_.glass;
        const float time = ItemGo2Item(glass, cup, false);
        glass.run(
            wait(Seconds{time}),
            [this, &cup, &glass] {
                PlaySFX("slush glass put 2.mp3");
                // A cup served or thrown away on the way has gone: its warning would spoil the next slush early.
                const bool stillThere = cup.isVisible() && cup.tag() == kSlushTag;
                if (!globals.isWalkThrough && stillThere) HighlightItem(cup, kSpoilDelay, kSpoilDelay);
                HideShowAllChild(glass, true);
                glass.show();
                glass.setScale(1.5f);
            },
            scaleTo(200ms, 1));
        // Set at once, while the callback above runs only after the flight and compares this tag
        // to see whether the cup is still there.
        cup.setTag(kSlushTag);
        HideShowAllChild(cup, true);
        // One filling of the machine makes one cup, so the second cup is not tried.
        return;
    }
}

bool Parvola_2::tapSlushCups(Vec2 at) {
    for (const int i : {1, 0}) {
        Sprite& cup = *cups_[i];
        if (!cup.isVisible() || !IsWalkThroughTouch(cup) || !cup.contains(at)) continue;
        audio().playEffect(kCommonTap);
        TapCount(cup);
        if (tapCount() < 2) {
            TapEffect(cup);
            // As with the juice, a spoilt slush is not offered; only a second tap removes it.
            if (cup.tag() == kNoTag) {
                DisplayTapTwiseLable(here(cup));
                return true;
            }
            // A result of 0 leaves the cup where it is, so the machine is not asked to refill it.
            if (ServeItemToCustomer(cup) == 0) return true;
            RemoveHighLight(cup);
        } else {
            ItemGo2Dustbin(cup);
            RemoveHighLight(cup);
        }
        // A slush that waited in the machine fills the cup that has just been freed.
        if (slush_.slush->percentage() == 100) SlushReadyToServe();
        return true;
    }
    return false;
}

}  // namespace parvola
