/*
 * Runs a round of gift boxes from the tap on a box to the payment and the offer of one more. The
 * constructor draws currency and prizes before it builds the boxes that show them. From there
 * open() leads to collect(), which pays and brings up the offer; PickMoreOneClose() then frees the
 * remaining boxes, or MissOut() reveals them and removes the popup. A box has no state field of
 * its own: opacity, running actions and tint decide what a tap may do.
 */
#include "hub/surprise_gift.h"

#include <fmt/core.h>

#include "engine/services/random.h"
#include "hub/prize_flight.h"
#include "kit/effects.h"
#include "kit/sounds.h"
#include "kit/texts.h"
#include "kit/timed_actions.h"
#include "state/balances.h"

namespace parvola {
namespace {

// The box centres fall at about x = 160, 388, 615 and 843.
constexpr float kFirstBoxX = 160;
constexpr float kBoxGap = 2048.0f / 9;
constexpr float kBoxScale = 0.6f;
/// The boxes that may not be opened while another opens, or until a video grants one more.
constexpr int kWaiting = 254;
// Also the mark of an opened box: isOpened() looks for a red other than 255, so the tint must keep
// one.
constexpr Color kOpenedTint{150, 150, 150};
constexpr Vec2 kRise{0, 75};

const PickOneMore::Pulse kOfferPulse{.delay = 0s, .growth = 500ms, .beat = 200ms};

TextStyle white(float size, Size box) { return {.font = "comicbd_0.ttf", .size = size, .box = box}; }

std::vector<std::string> openingFrames() {
    std::vector<std::string> frames;
    for (int frame = 1; frame <= 16; ++frame) frames.push_back(fmt::format("GiftOpen_BoxAnim{}.png", frame));
    return frames;
}

}  // namespace

SurpriseGift::SurpriseGift()
    : Popup("Quorrin  : SurpriseGift", Opening{.dimmerFade = 300ms,
                                               .contentDelay = 0s,
                                               .contentGrowth = 500ms,
                                               .contentAnchor = {0.5f, 0.2f},
                                               .withSound = false}) {
    content().setScale({0.6f, 0});
    after(300ms, PopupOpenSFX);
    // One draw settles the currency for all four boxes. It comes first because the range of the
    // prizes and the pictures in addBox() depend on it.
    diamonds_ = (rng().next() & 1U) != 0;
    for (int& prize : prizes_) prize = diamonds_ ? 1 + rng().below(5) : 8 + rng().below(8);
    for (int i = 0; i < kBoxes; ++i) addBox(i);

    addTranslatedLabel(content(), {.at = {512, 590}}, "Surprise Gift!", white(55, {600, 89}));
    chooseLabel_ = &addTranslatedLabel(content(), {.at = {512, 210}}, "Choose a box", white(65, {400, 55}));
    collect_ = &content().add<Sprite>({.at = {kWindowSize.width / 2, 210}, .z = 80, .scale = 0}, "PU_USEBIG.png");
    const Size button = collect_->size();
    addTranslatedLabel(*collect_, {.at = button.center()}, "Tap To Collect",
                       white(65, {button.width - 15, button.height}));
    offerLabel_ =
        &addTranslatedLabel(content(), {.at = {518, 241}, .scale = 0}, "Open another one?", white(55, {405, 49}));
    offer_.emplace(content(), dimmer(), [this] { PickMoreOneClose(); });
}

// The hit box stays at home, unseen, while the picture flies and grows. Parts, rays and prize are
// children of the picture and move with it; they must not inherit its opacity, since open() sets
// that to 0 and then shows the parts.
void SurpriseGift::addBox(int i) {
    Box& box = boxes_.at(i);
    const Vec2 home{kFirstBoxX + kBoxGap * static_cast<float>(i), kWindowSize.height / 2};
    box.hitBox = &content().add<Sprite>({.at = home, .scale = kBoxScale, .visible = false}, "GiftOpen_BoxUSee.png");
    box.visible = &content().add<Sprite>({.at = home, .scale = kBoxScale}, "GiftOpen_BoxAnim1.png");
    Sprite& gift = *box.visible;
    box.rays = &gift.add<Sprite>({.at = {358, 202}, .z = -1, .scale = 1.85f}, "RecomRays.png");
    box.rays->run(forever(rotateBy(5s, 360)));
    box.parts = {&gift.add<Sprite>({.at = {358, 150}, .z = 4, .visible = false}, "GiftOpen_Box_Part1.png"),
                 &gift.add<Sprite>({.at = {358, 291}, .visible = false}, "GiftOpen_Box_Part2.png"),
                 &gift.add<Sprite>({.at = {473, 307}, .z = 4, .scale = 0.7f, .rotation = 45, .visible = false},
                                   "GiftOpen_Box_Part3.png")};
    box.prize =
        &gift.add<Sprite>({.at = {358, 238}, .scale = 0}, diamonds_ ? "SurPrize_Diamond.png" : "SurPrize_Coin.png");
    Sprite& prize = *box.prize;
    prize.add<Sprite>({.at = prize.center(), .z = -1}, "Surprize_Rays.png").run(forever(rotateBy(6s, 360)));
    prize.add<Label>({.at = {prize.size().width / 2, -30}}, std::to_string(prizes_.at(i)),
                     TextStyle{.font = "comicbd_0.ttf", .size = 60, .outline = {.color = kBlack, .width = 2}});
}

// A waiting box at 254 looks solid but fails this test, as does an opened one at 0. The busy check
// also refuses a box that is still fading back.
bool SurpriseGift::isOpenable(int i) const {
    const Sprite& gift = *boxes_.at(i).visible;
    return gift.opacity() == kOpaque && !gift.isBusy();
}

// True only from the tint in collect(), 0.8 s after the tap there, not from the moment the box
// bursts open.
bool SurpriseGift::isOpened(int i) const { return boxes_.at(i).parts[0]->color().r != 255; }

void SurpriseGift::onTap(Vec2 at) {
    for (int i = 0; i < kBoxes; ++i) {
        if (boxes_.at(i).hitBox->contains(at) && isOpenable(i)) {
            open(i);
            return;
        }
    }
    // The button is busy while it grows in and while it shrinks away, so a double tap does not pay
    // twice.
    if (collect_->contains(at) && !collect_->isBusy()) {
        collect();
    } else if (PickOneMore::isTapped(offer().watchAd(), at)) {
        offer().tapWatchAd();
    } else if (PickOneMore::isTapped(offer().missOut(), at)) {
        Sprite& missOut = offer().missOut();
        missOut.stopActions();
        TapEffect(missOut);
        TapSound();
        MissOut();
    }
}

void SurpriseGift::open(int i) {
    Box& box = boxes_.at(i);
    box.rays->hide();
    opened_ = i;
    home_ = box.visible->position();
    // An opened box keeps its picture hidden: it is only its greyed parts now.
    for (int each = 0; each < kBoxes; ++each) {
        // This takes in box `i` too, which is not tinted yet, so no box answers a tap while this
        // one opens.
        if (!isOpened(each)) boxes_.at(each).visible->setOpacity(kWaiting);
    }
    box.visible->setZ(10);
    audio().playEffect("start button.mp3");
    chooseLabel_->setScale(0);

    // The id exists only once the first sound starts, after open() has returned, so both steps
    // share it on the heap.
    auto sound = std::make_shared<EffectId>(kNoEffect);
    run(
        wait(500ms), [sound] { *sound = audio().playEffect("box_1.mp3"); }, wait(1.3s),
        [sound] {
            audio().stopEffect(*sound);
            *sound = audio().playEffect("box_2 (open).mp3");
        });
    Sprite& gift = *box.visible;
    gift.run(together(moveTo(500ms, kWindowCenter - Vec2{0, 40}), scaleTo(500ms, 1)), wait(300ms),
             animate(openingFrames(), 100ms), [this, &box] {
                 box.visible->setOpacity(0);
                 box.parts[0]->show();
                 box.parts[1]->show();
                 riseOutOf(opened_, 0s);
                 // The rise takes 300 ms; at 320 ms the prize's position is the raised one, where
                 // the particles belong.
                 run(wait(320ms), [this, &box] {
                     AddParticle(*this, "SurprizeGiftCompleteParticle.plist", box.prize->positionIn(*this), {.z = 100});
                     audio().playEffect("box_3 (cheer).mp3");
                 });
                 collect_->run(wait(700ms), scaleTo(500ms, 1, backOut));
             });
}

// The prize comes up at z 0, behind the front parts at z 4, and goes to z 5 only after the rise,
// so that it seems to leave the box before it grows to full size.
void SurpriseGift::riseOutOf(int i, Seconds delay) {
    boxes_.at(i).prize->run(wait(delay), together(scaleTo(300ms, 0.5f), moveBy(300ms, kRise)), FxZorderLocal(5),
                            scaleTo(300ms, 1));
}

void SurpriseGift::collect() {
    audio().playEffect("after box open tap.mp3");
    TapEffect(*collect_);
    collect_->run(wait(600ms), scaleTo(300ms, 0, backIn));
    TapSound();
    Box& box = boxes_.at(opened_);
    const Vec2 from = box.prize->positionIn(content());
    box.prize->run(scaleTo(500ms, 0));
    Sound_CoinAdd();
    // Paid at the tap; the flight only shows it going to the wallet.
    if (diamonds_) {
        INCDiamond(prizes_.at(opened_));
        flyParticle(content(), "DiamondMoveParticle.plist", from, kDiamondCounter, 1000);
    } else {
        INCCoin(prizes_.at(opened_));
        flyParticle(content(), "CoinMoveParticle.plist", from, kCoinCounter, 1000);
    }
    // Counted from the tap: tint at 0.8 s, box back home with its third part at 1.2 s, offer at
    // 1.3 s. The tint must precede the offer, or PickMoreOneClose() would free this box again.
    run(wait(800ms), [this, &box] {
        for (Sprite* part : box.parts) part->setColor(kOpenedTint);
        after(500ms, [this] { PickMoreOneOpen(); });
        box.visible->run(together(moveTo(400ms, home_), scaleTo(400ms, kBoxScale)));
        box.parts[2]->run(wait(400ms), appear());
    });
}

void SurpriseGift::PickMoreOneOpen() {
    ++offers_;
    Sprite& missOut = offer().missOut();
    // The video is offered once. After the second box only MISS OUT is left, so it moves to the
    // middle.
    if (offers_ == 1) {
        offerLabel_->run(scaleTo(500ms, 1, backOut));
        PickOneMore::popIn(offer().watchAd(), kOfferPulse);
    } else {
        missOut.setPosition({kWindowSize.width / 2, missOut.position().y});
    }
    PickOneMore::popIn(missOut, kOfferPulse);
}

void SurpriseGift::PickMoreOneClose() {
    offerLabel_->run(scaleTo(500ms, 0, backIn));
    offer().missOut().run(scaleTo(500ms, 0, backIn));
    offer().watchAd().run(scaleTo(500ms, 0, backIn));
    chooseLabel_->run(wait(300ms), scaleTo(500ms, 1, backOut));
    for (int i = 0; i < kBoxes; ++i) {
        // From 254 the fade can hardly be seen, but it keeps the box busy, and so closed to taps,
        // for 1 s.
        if (!isOpened(i)) boxes_.at(i).visible->run(fadeTo(1s, kOpaque));
    }
}

void SurpriseGift::MissOut() {
    offer().stopWaiting();
    dimmer().stopActions();
    // Changes nothing on view, but keeps the dimmer busy well past the 2.5 s that the popup has
    // left.
    dimmer().run(wait(50s));
    for (int i = 0; i < kBoxes; ++i) {
        if (isOpened(i)) continue;
        Box& box = boxes_.at(i);
        box.visible->setOpacity(0);
        for (Sprite* part : box.parts) part->show();
        riseOutOf(i, 100ms);
    }
    audio().playEffect("4 box_1.mp3");
    after(300ms, [] { audio().playEffect("4 box_last.mp3"); });
    after(2.5s, [this] { removeFromParent(); });
}

}  // namespace parvola
