/*
 * Offers a second pick for a watched video. The owner brings both buttons in with popIn and passes
 * on their taps; tapWatchAd then starts a poll on the gate node, which calls onGranted_ once the
 * video's saved flag is set.
 */
#include "hub/pick_one_more.h"

#include "bridge/demo_class.h"
#include "engine/services/random.h"
#include "engine/services/store.h"
#include "kit/effects.h"
#include "kit/sounds.h"
#include "kit/texts.h"
#include "state/keys.h"

namespace parvola {
namespace {

constexpr auto kPoll = "videoReward";

TextStyle white(Size box) { return {.font = "comicbd_0.ttf", .size = 55, .box = box}; }

}  // namespace

PickOneMore::PickOneMore(Node& content, Node& gate, std::function<void()> onGranted)
    : gate_(gate),
      missOut_(content.add<Sprite>({.at = {276, 167}, .scale = 0}, "DR_MISSOUT.png")),
      watchAd_(content.add<Sprite>({.at = {714, 166}, .scale = 0}, "DR_WatchVideo.png")),
      onGranted_(std::move(onGranted)) {
    addTranslatedLabel(missOut_, {.at = {97, 28}}, "MISS OUT", white({150, 30}));
    addTranslatedLabel(watchAd_, {.at = {170, 65}}, "Watch Ad to PICK ONE MORE", white({214, 36}));
    addTranslatedLabel(watchAd_, {.at = {150, 30}}, "WATCH AD", white({190, 36}));
}

void PickOneMore::popIn(Sprite& button, const Pulse& pulse) {
    // The rest lies between 3 and 6 s: a draw of 1073741824 is a quarter of the range and gives
    // 3.75 s. It is drawn once per call, so two buttons seldom beat together.
    const Seconds rest = 3s + 3s * (static_cast<double>(rng().next()) / 4294967296.0);
    button.run(wait(pulse.delay), scaleTo(pulse.growth, 1, backOut),
               forever(wait(rest), scaleTo(pulse.beat, 1.1f), scaleTo(pulse.beat, 1)));
}

void PickOneMore::tapWatchAd() {
    watchAd_.stopActions();
    // The pulse may have been stopped in mid-beat, at up to 1.1.
    watchAd_.setScale(1);
    gate_.stopActions();
    gate_.run(wait(600ms));
    TapSound();
    TapEffect(watchAd_);
    gate_.everyFrame(kPoll, [this](Seconds) { poll(); });
    demoClass::showVideoAd(keys::kGiftVideo);
}

void PickOneMore::stopWaiting() { gate_.unschedule(kPoll); }

void PickOneMore::poll() {
    // A video watched while no popup waited is granted to the next that asks.
    if (!demoClass::checkInApp(keys::kGiftVideo)) return;
    // Cleared before the grant, so that one video pays for one pick.
    store().setBool(keys::kGiftVideo, false);
    watchAd_.stopActions();
    missOut_.stopActions();
    stopWaiting();
    onGranted_();
}

}  // namespace parvola
