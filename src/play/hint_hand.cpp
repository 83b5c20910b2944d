/*
 * Plays the pointing hand's motions on one sprite. Each motion stops the one before, so the last
 * call wins, and hiding stops whatever runs and parks the hand off the scene.
 */
#include "play/hint_hand.h"

#include "engine/base/log.h"

namespace parvola {
namespace {

constexpr Vec2 kHidden{10000, 100000};
constexpr Vec2 kGlideOver{10000, 10000};

}  // namespace

HintAnimation::HintAnimation()
    : hand_(add<Sprite>({.at = {100000, 100000}, .anchor = {0.23f, 1}, .opacity = 0}, "IndicationHand.png")) {}

void HintAnimation::BlinkHint(Vec2 at, Seconds delay, int count) {
    // Scale 0 keeps the hand unseen during the delay, even if a glide left it opaque.
    hand_.setScale(0);
    hand_.stopActions();
    hand_.setRotation(0);
    hand_.show();
    hand_.setPosition(at);
    hand_.run(wait(delay), scaleTo(0s, 1),
              repeat(count, sequence(fadeIn(300ms), wait(500ms), fadeOut(200ms), wait(200ms))));
}

void HintAnimation::OneWayHintAnimation(Seconds delay, Vec2 from, Vec2 to, int count, Seconds glide) {
    logDebug("OneWayHintAnimation");
    hand_.stopActions();
    hand_.setRotation(0);
    hand_.setPosition(from);
    hand_.run(wait(delay), fadeIn(0s),
              repeat(count, sequence(moveTo(glide, to), vanish(), place(from), wait(200ms), appear())),
              place(kGlideOver));
}

void HintAnimation::HideHint() {
    logDebug("HideHint");
    // A sequence left running would move the hand back or fade it in again.
    hand_.stopActions();
    hand_.setPosition(kHidden);
    hand_.setOpacity(0);
}

}  // namespace parvola
