/*
 * Runs the box game from its opening show to the payment. The constructor starts one long timed
 * sequence in which the boxes reveal their prizes, close, circle and land in shuffled places, and
 * only its end opens the picking. A tap then leads through pick, which closes the picking again,
 * to pay, and brings up the offer's two buttons. A watched video comes back through grantOneMore,
 * which reopens the picking, while missOut stops everything and removes the popup. The state that
 * links these steps is the dimmer's tag.
 */
#include "hub/daily_reward.h"

#include <fmt/core.h>

#include <algorithm>
#include <random>
#include <utility>

#include "engine/services/random.h"
#include "hub/prize_flight.h"
#include "kit/effects.h"
#include "kit/sounds.h"
#include "kit/texts.h"
#include "state/balances.h"

namespace parvola {
namespace {

/// Clockwise round the ring from the top left, then the centre.
constexpr std::array<Vec2, DailyReward::kBoxes> kPlaces{Vec2{259, 568}, Vec2{524, 568}, Vec2{776, 568},
                                                        Vec2{776, 432}, Vec2{776, 300}, Vec2{524, 300},
                                                        Vec2{259, 300}, Vec2{259, 432}, Vec2{524, 432}};
// Boxes 0 to 7 stand on the ring and box 8 in the centre: kRing counts the ring's boxes, while
// kCentre is an index that happens to be equal.
constexpr int kRing = 8;
constexpr int kCentre = 8;

// The pick state, held in the dimmer's tag.
constexpr int kPickingClosed = 10;
constexpr int kPickingOpen = 3;
// onTap compares the state with kPickingClosed alone, so this value and kPickingOpen both let a
// box be picked.
constexpr int kOneMoreGranted = 11;

/// A picked box is tinted by a shade too small to see.
constexpr Color kPickedTint{254, 254, 254};
// Marks the panel added by a pick; the panel from the opening show stays in the box at scale 0,
// without this tag.
constexpr int kPanelOfPick = 1001;

enum Prize { kCoinPrize, kPowerUpPrize, kDiamondPrize, kToolPrize, kCoinAndDiamondPrize };
// Indexed by a box's tag, not by its place: a box keeps its prize wherever the shuffle sends it.
constexpr std::array<Prize, DailyReward::kBoxes> kPrizes{kCoinPrize, kPowerUpPrize,        kDiamondPrize,
                                                         kToolPrize, kToolPrize,           kDiamondPrize,
                                                         kCoinPrize, kCoinAndDiamondPrize, kCoinPrize};

const PickOneMore::Pulse kOfferPulse{.delay = 1s, .growth = 300ms, .beat = 100ms};

Action lidOpening() {
    return animate({"DR_CoinBox_UpAnim_1.png", "DR_CoinBox_UpAnim_2.png", "DR_CoinBox_UpAnim_3.png"}, 100ms);
}
Action lidClosing() {
    return animate({"DR_CoinBox_UpAnim_3.png", "DR_CoinBox_UpAnim_2.png", "DR_CoinBox_UpAnim_1.png"}, 100ms);
}

TextStyle comic(float size, Color color, Size box) {
    return {.font = "comicbd_0.ttf", .size = size, .color = color, .box = box};
}

}  // namespace

DailyReward::DailyReward(std::function<void()> onFirstPick)
    : Popup("Quorrin  : DailyReward",
            Opening{.dimmerFade = 300ms, .contentDelay = 0s, .contentGrowth = 500ms, .contentAnchor = {0.5f, 0.2f}}),
      onFirstPick_(std::move(onFirstPick)) {
    setPickState(kPickingClosed);
    content().setScale({0.6f, 0});
    content().add<Sprite>({.at = {518, 433}}, "DR_Popup.png");
    startPlaces_.assign(kPlaces.begin(), kPlaces.end());
    shuffledPlaces_ = startPlaces_;
    for (int tag = kBoxes - 1; tag >= 0; --tag) addBox(tag);
    BoxEffectStart(900ms);

    // The title keeps inside the cream plate at the top of the board, clear of its rim.
    TextStyle title = comic(85, {40, 110, 220}, {330, 40});
    title.outline = {.color = kWhite, .width = 3};
    addTranslatedLabel(content(), {.at = {512, 651 + 70}}, "DAILY REWARD", title);
    pickLabel_ = &addTranslatedLabel(content(), {.at = {518, 177}}, "PICK ANY ONE", comic(55, kWhite, {405, 49}));
    offer_.emplace(content(), dimmer(), [this] { grantOneMore(); });
}

void DailyReward::addBox(int tag) {
    auto& box = content().add<Sprite>({.at = kPlaces.at(tag), .tag = tag}, "DR_CoinBox.png");
    const Size size = box.size();
    boxes_.at(tag) = &box;
    backs_.at(tag) = &box.add<Sprite>({.at = size.center() + Vec2{0, 3}, .z = -1}, "DR_CoinBox_BackPart.png");
    icons_.at(tag) = &box.add<Sprite>({.at = size.center() + Vec2{0, 6}, .z = -1, .visible = false},
                                      fmt::format("DR_Item_{}.png", tag));
    lids_.at(tag) = &box.add<Sprite>({.at = size.center() + Vec2{0, 3}}, "DR_CoinBox_UpAnim_1.png");
}

// Gives 80 to 100 coins, 1 to 4 diamonds and 10 to 20 tools. One roll serves the whole popup, so
// the coin boxes show the same amount and a second pick pays from the same numbers.
void DailyReward::ValueSET() {
    coins_ = 80 + rng().below(21);
    diamonds_ = 1 + rng().below(4);
    tools_ = 10 + rng().below(11);
}

std::string DailyReward::prizeLabel(int tag) const {
    switch (kPrizes.at(tag)) {
        case kCoinPrize: return std::to_string(coins_);
        case kPowerUpPrize: return "1";
        case kDiamondPrize: return std::to_string(diamonds_);
        case kToolPrize: return std::to_string(tools_);
        // One figure stands for two currencies: 90 coins and 3 diamonds read 93, and pay adds them
        // separately.
        case kCoinAndDiamondPrize: return std::to_string(coins_ + diamonds_);
    }
    return {};
}

Sprite& DailyReward::addContentPanel(int tag) {
    Sprite& box = *boxes_.at(tag);
    auto& panel =
        box.add<Sprite>({.at = box.size().center() - Vec2{0, 50}, .scale = 0}, fmt::format("DR_CoinPanel_{}.png", tag));
    // The amount keeps clear of the pill's rim above and below.
    panel.add<Label>({.at = {108, 25}}, prizeLabel(tag), comic(55, kWhite, {104, 26}));
    return panel;
}

// Relies on an untouched box having its red at 255; kPickedTint lowers it to 254.
bool DailyReward::isPicked(int tag) const { return boxes_.at(tag)->color().r != 255; }

bool DailyReward::hasPanelOfPick(int tag) const { return boxes_.at(tag)->childWithTag(kPanelOfPick) != nullptr; }

// The lids keep to fixed waits, 1 s + 0.3 s opening + 2 s + 0.3 s closing = 3.6 s, which is just
// when the shuffle starts with the constructor's delay of 0.9 s. A shorter delay would set the
// boxes moving with their lids still open.
void DailyReward::BoxEffectStart(Seconds delay) {
    const Seconds shuffleStart = delay + 2.7s;
    std::mt19937 twister(rng().next());
    std::ranges::shuffle(shuffledPlaces_, twister);
    // Must come before addContentPanel, which writes these amounts into its labels.
    ValueSET();

    for (int tag = 0; tag < kBoxes; ++tag) {
        Sprite& icon = *icons_.at(tag);
        icon.show();
        lids_.at(tag)->run(wait(1s), lidOpening(), wait(2s), lidClosing(), [&icon] { icon.hide(); });
    }
    for (int tag = kBoxes - 1; tag >= 0; --tag) {
        if (hasPanelOfPick(tag)) continue;
        addContentPanel(tag).run(wait(1s), scaleTo(300ms, 1, backOut), wait(1.8s), scaleTo(300ms, 0, backOut));
    }
    const auto open = [this] { setPickState(kPickingOpen); };
    for (int j = 0; j < kRing; ++j) {
        std::vector<Action> steps{wait(shuffleStart)};
        // Each ring box visits the four places after its own, wrapping round: box 6 goes to places
        // 7, 0, 1 and 2, then to the centre, then out to its shuffled place. These six moves of
        // 500 ms end at 6.6 s, as does the centre box's single move after its longer wait.
        for (int step = 1; step <= 4; ++step) steps.push_back(moveTo(500ms, startPlaces_.at((j + step) % kRing)));
        steps.push_back(moveTo(500ms, startPlaces_.at(kCentre)));
        steps.push_back(moveTo(500ms, shuffledPlaces_.at(j), backInOut));
        steps.emplace_back(open);
        boxes_.at(j)->run(sequence(std::move(steps)));
    }
    run(wait(shuffleStart), [] { audio().playEffect("pot round effect.mp3"); });
    boxes_.at(kCentre)->run(
        wait(shuffleStart + 2.5s), [] { audio().playEffect("pot in.mp3"); },
        moveTo(500ms, shuffledPlaces_.at(kCentre), backInOut), open);
}

void DailyReward::onTap(Vec2 at) {
    for (int tag = 0; tag < kBoxes; ++tag) {
        // A box that can't be picked does not swallow the tap, which goes on to the offer's
        // buttons.
        if (boxes_.at(tag)->contains(at) && pickState() != kPickingClosed && !isPicked(tag)) {
            pick(tag);
            return;
        }
    }
    if (PickOneMore::isTapped(offer().missOut(), at)) {
        missOut();
    } else if (PickOneMore::isTapped(offer().watchAd(), at)) {
        offer().tapWatchAd();
    }
}

void DailyReward::pick(int tag) {
    Sprite& box = *boxes_.at(tag);
    box.setColor(kPickedTint);
    dimmer().stopActions();
    dimmer().run(wait(1.5s));
    TapSound();
    TapEffect(box);
    setPickState(kPickingClosed);

    icons_.at(tag)->show();
    lids_.at(tag)->run(lidOpening(), wait(1s));
    Sprite& panel = addContentPanel(tag);
    panel.setTag(kPanelOfPick);
    panel.run(wait(300ms), scaleTo(300ms, 1, backOut));
    pay(tag, panel.positionIn(*this));
    // Emptied before it runs, so a second pick finds nothing to call.
    if (onFirstPick_) std::exchange(onFirstPick_, {})();

    // After a second pick both grow again, but the video button does so at the far-off place that
    // grantOneMore gave it.
    PickOneMore::popIn(offer().watchAd(), kOfferPulse);
    PickOneMore::popIn(offer().missOut(), kOfferPulse);
    pickLabel_->setScale(0);
    Sprite& back = *backs_.at(tag);
    auto& rays = back.add<Sprite>({.at = box.size().center(), .z = -2, .scale = 0.8f}, "RecomRays.png");
    rays.run(forever(rotateBy(5s, 360)));
}

void DailyReward::pay(int tag, Vec2 from) {
    // Each prize is paid with its pick; the flights only show it going to the wallet.
    const auto tools = [this, from] {
        INCTools(tools_);
        Sound_CoinAdd();
        flyParticle(*this, "StoreMoveParticle.plist", from, kToolsCounter);
    };
    switch (kPrizes.at(tag)) {
        case kCoinPrize:
            INCCoin(coins_);
            flyThreeCoins(*this, from);
            break;
        case kPowerUpPrize: {
            // One more of a kind: a prize never takes any away.
            const int kind = rng().below(kPowerUpKinds);
            INCManagePowerUPInView(kind, 1);
            tools();
            break;
        }
        case kDiamondPrize:
            INCDiamond(diamonds_);
            flyThreeDiamonds(*this, from);
            break;
        case kToolPrize: tools(); break;
        case kCoinAndDiamondPrize:
            INCCoin(coins_);
            INCDiamond(diamonds_);
            flyThreeCoins(*this, from);
            flyThreeDiamonds(*this, from);
            break;
    }
}

void DailyReward::grantOneMore() {
    // Out of reach for the rest of the popup's life: one video at most.
    offer().watchAd().setPosition({100000, 100000});
    // PickOneMore's poll has stopped both pulses before calling this; a running one would scale
    // the buttons back up.
    offer().watchAd().setScale(0);
    offer().missOut().setScale(0);
    pickLabel_->stopActions();
    pickLabel_->setScale(1);
    setPickState(kOneMoreGranted);
}

void DailyReward::missOut() {
    Sprite& button = offer().missOut();
    button.stopActions();
    audio().stopAllEffects();
    stopActions();
    unscheduleAll();
    // The poll is scheduled on the dimmer, not on the popup, and so needs its own stop. Left
    // running, it could spend a video's reward on a popup that is already closing.
    offer().stopWaiting();
    TapSound();
    TapEffect(button);
    audio().playEffect("pot missout tap.mp3");
    disableInput();
    dimmer().run(fadeOut(1.5s));
    for (int tag = 0; tag < kBoxes; ++tag) {
        icons_.at(tag)->show();
        lids_.at(tag)->run(lidOpening(), wait(1s), showPicture("DR_CoinBox_UpAnim_1.png"));
    }
    for (int tag = kBoxes - 1; tag >= 0; --tag) {
        // A picked box has its own panel already; the others need a new one, since those from the
        // opening show have shrunk to 0.
        if (!hasPanelOfPick(tag)) addContentPanel(tag).run(wait(300ms), scaleTo(300ms, 1, backOut));
    }
    content().run(wait(2.5s), together(scaleTo(400ms, 0, backIn), Action(PopupCloseSFX)),
                  [this] { removeFromParent(); });
}

}  // namespace parvola
