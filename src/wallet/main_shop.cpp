/*
 * Builds the three store sections from one table of offers and runs a card from the tap to its
 * payment. Sections sit on layers, and the one at x 0 is the one that shows; the others are parked
 * far away. A tap on a white card asks for a video and starts a poll, which pays once the reward
 * flag is set, greys the cards and starts the cool-down. State is read back from the widgets: a
 * tab's opacity marks it as selected, a card's tint marks it as resting.
 */
#include "wallet/main_shop.h"

#include <fmt/core.h>

#include "bridge/demo_class.h"
#include "engine/services/audio.h"
#include "engine/services/store.h"
#include "kit/effects.h"
#include "kit/sounds.h"
#include "kit/texts.h"
#include "state/balances.h"
#include "state/keys.h"

namespace parvola {
namespace {

// Far outside the screen, so that parked cards are out of reach of a tap. The x must not be 0, by
// which shownSection knows the section on show.
constexpr Vec2 kParked{100000, 100000};
// Must differ from kOpaque: tapTab skips a tab with another opacity, so the selected one does not
// answer again.
constexpr int kSelectedTab = 254;
// Only the difference from -1 counts; pollReward pays nothing while selectedItem_ is -1.
constexpr int kWaitingForVideo = 4;
constexpr auto kRewardPoll = "rewardPoll";
constexpr Color kTabInk{197, 53, 0};
constexpr auto kSimpleTab = "CWF_SimpleBtn.png";
constexpr auto kHighlightTab = "CWF_HighlightBtn.png";

/// What differs from one section to the next.
struct Offer {
    float tabX;
    // How far the thumb stands left of tabX: for the coins 255 - 87 = 168.
    float thumbShift;
    const char* thumb;
    const char* tabText;
    const char* picture;
    float pictureX;
    const char* amountPanel;
    Size amountBox;
    bool amountFollowsLanguage;
    bool bestValue;
    const char* offerText;
    int amount;
    void (*pay)(int);
    const char* particles;
    Vec2 flightTarget;
    Seconds tapLock;
};

// The index is the section, 0 coins, 1 diamonds, 2 tools, and card numbers are one higher. The
// amount stands twice, as a number that is paid and inside offerText, so 100 and "WATCH AD to get
// 100 Coins" have to change together.
const std::array<Offer, 3> kOffers{
    Offer{.tabX = 255,
          .thumbShift = 87,
          .thumb = "MS_CoinThumb.png",
          .tabText = "Coin",
          .picture = "MS_Coin5.png",
          .pictureX = 165,
          .amountPanel = "MS_PanelCoin.png",
          .amountBox = {119, 39},
          .amountFollowsLanguage = true,
          .bestValue = true,
          .offerText = "WATCH AD to get 100 Coins",
          .amount = 100,
          .pay = INCCoin,
          .particles = "CoinMoveParticle.plist",
          .flightTarget = {218, 747},
          .tapLock = 1s},
    Offer{.tabX = 524,
          .thumbShift = 90,
          .thumb = "MS_DiamondThumb.png",
          .tabText = "Diamond",
          .picture = "MS_Diamond_5.png",
          .pictureX = 171,
          .amountPanel = "MS_DiamondPanel.png",
          .amountBox = {89, 39},
          .amountFollowsLanguage = false,
          .bestValue = true,
          .offerText = "WATCH AD to get 5 Diamonds",
          .amount = 5,
          .pay = INCDiamond,
          .particles = "DiamondMoveParticle.plist",
          .flightTarget = {420, 747},
          .tapLock = 500ms},
    Offer{.tabX = 781,
          .thumbShift = 90,
          .thumb = "MS_StoreThumb.png",
          .tabText = "Bowl",
          .picture = "MS_StoreObject_5.png",
          .pictureX = 171,
          .amountPanel = "MS_SroreItemPanel.png",
          .amountBox = {89, 39},
          .amountFollowsLanguage = false,
          .bestValue = false,
          .offerText = "WATCH AD to get 10 Bowl",
          .amount = 10,
          .pay = INCTools,
          .particles = "StoreMoveParticle.plist",
          .flightTarget = {621, 747},
          .tapLock = 500ms},
};

TextStyle comic(float size, Color color, Size box) {
    return {.font = "comicbd_0.ttf", .size = size, .color = color, .box = box};
}

/// A tab's word changes colour and keeps its box, so that it stays clear of the icon beside it.
void recolour(Label& label, Color color) {
    TextStyle style = label.style();
    style.color = color;
    label.restyle(std::move(style));
}

// The tint is the record of the rest: setAllCards(true) greys a card to 150 per channel,
// setAllCards(false) makes it white. Another use of the card's colour would upset this.
bool isResting(const Sprite& card) { return card.color().r != kWhite.r; }

}  // namespace

MainShop::MainShop()
    : Popup("Quorrin  : MainShop", {.dimmerFade = 300ms, .contentAnchor = {0.5f, 0.2f}}),
      sections_{makeSection(0), makeSection(1), makeSection(2)} {
    addCloseButton({937, 614});
    // The tabs stand in front of a rail, so that nothing of the screen behind shows between them.
    content().add<Sprite>({.at = {518, 662}, .z = -1}, "MS_TabRail.png");
    // Has to come before TimerStart, which uses the clock and its two labels through pointers that
    // are null until here.
    buildClock();
    // Before a section is chosen the coins show, though their tab still answers a tap.
    sections_[0].tab.setPicture(kHighlightTab);
    recolour(sections_[0].tabLabel, kWhite);
    sections_[0].layer.setPosition({});
    if (store().getBool(keys::kStoreCoolDownRunning)) {
        // Grey first: if the saved cool-down has run out, TimerStart ends it at once and whitens
        // the cards. In the other order they would stay grey with no clock to free them.
        setAllCards(true);
        TimerStart();
    }
}

// The references returned stay good as long as the popup's content keeps the nodes. Tab and thumb
// are siblings, not parent and child, which is why tapTab tests both.
MainShop::Section MainShop::makeSection(int index) {
    const Offer& offer = kOffers.at(index);
    auto& tab = content().add<Sprite>({.at = {offer.tabX, 646}}, kSimpleTab);
    auto& thumb = content().add<Sprite>({.at = {offer.tabX - offer.thumbShift, 646}, .z = 2, .tag = 1111 * (index + 1)},
                                        offer.thumb);
    // The tab's word keeps clear of the icon at its left and of the board that covers the tab's foot.
    auto& tabLabel = addTranslatedLabel(tab, {.at = {103, 38}}, offer.tabText, comic(30, kTabInk, {110, 28}));
    auto& layer = content().add<Layer>({.at = kParked});
    layer.add<Sprite>({.at = {516, 384}}, "MS_PopUp.png");
    auto& card = layer.add<Sprite>({.at = {521, 378}}, "MS_PopUp2.png");
    auto& picture = card.add<Sprite>({.at = {offer.pictureX, 257}}, offer.picture);
    buildCard(index, card);
    return {.tab = tab, .thumb = thumb, .tabLabel = tabLabel, .layer = layer, .card = card, .picture = picture};
}

// Panel, ribbon and video icon hang directly on the card, since the resting tint is set on the
// card and its direct children.
void MainShop::buildCard(int index, Sprite& card) {
    const Offer& offer = kOffers.at(index);
    auto& panel = card.add<Sprite>({.at = {175, 98}}, offer.amountPanel);
    const TextStyle amountStyle = comic(40, kWhite, offer.amountBox);
    panel.add<Label>({.at = panel.center() + Vec2{20, 0}}, fmt::format("{}", offer.amount),
                     offer.amountFollowsLanguage ? inPlayersLanguage(amountStyle) : amountStyle);
    if (offer.bestValue) {
        auto& ribbon = card.add<Sprite>({.at = {158, 416}}, "MS_PanelUperSide1.png");
        addTranslatedLabel(ribbon, {.at = {72, 24}}, "BEST VALUE", comic(40, kWhite, {108, 32}));
    }
    auto& video = card.add<Sprite>({.at = {71, 43}}, "MS_VideoIcon.png");
    video.add<Label>({.at = {171, 28}}, MultiLanguage(offer.offerText),
                     TextStyle{.font = kSystemFont, .size = 40, .color = kTabInk, .box = {174, 36}});
}

void MainShop::buildClock() {
    clock_ = &content().add<Sprite>({.at = {600, 524}, .z = 10, .scale = 1.5f, .visible = false}, "DailyCoinTimer.png");
    const ClockDigits digits = addClockDigits(*clock_, "03", "00");
    minuteLabel_ = &digits.minutes;
    secondLabel_ = &digits.seconds;
}

void MainShop::Start_Vocal() {
    dimmer().run(fadeIn(300ms));
    content().setScale(0);
    PopupOpenSFX();
    content().run(scaleTo(0s, 1.05f, backOut), together(scaleTo(0s, 1, backOut), jumpBy(200ms, {}, {.height = 15})));
}

void MainShop::ResetBtn() {
    for (Section& section : sections_) {
        section.tab.setPicture(kSimpleTab);
        section.tab.setOpacity(kOpaque);
        section.layer.setPosition(kParked);
        recolour(section.tabLabel, kTabInk);
    }
}

// Leaves the other sections as they are, so ResetBtn has to run first; otherwise two layers would
// lie at x 0.
void MainShop::select(Section& section) {
    section.tab.setOpacity(kSelectedTab);
    section.tab.setPicture(kHighlightTab);
    section.layer.setPosition({});
    recolour(section.tabLabel, kWhite);
}

void MainShop::WhichShopOpen(int section) {
    ResetBtn();
    if (section < 0 || section >= static_cast<int>(sections_.size())) return;
    Section& shown = sections_.at(section);
    select(shown);
    // The card hops after 300 + 400 = 700 ms, just when the layer has finished its own 300 + 300 +
    // 100 ms.
    shown.card.run(wait(300ms), wait(400ms), jumpBy(300ms, {}, {.height = 20}));
    shown.layer.run(wait(300ms), together(scaleTo(300ms, 1.05f, backOut), jumpBy(300ms, {}, {.height = 20})),
                    scaleTo(100ms, 1));
}

// A tab that answers ends the tap; a card is tried only when tapTab returns false.
void MainShop::onTap(Vec2 at) { tapTab(at) || tapCard(at); }

bool MainShop::tapTab(Vec2 at) {
    for (Section& section : sections_) {
        if (!section.tab.contains(at) && !section.thumb.contains(at)) continue;
        if (section.tab.opacity() != kOpaque) continue;
        audio().playEffect("inside popup tap.mp3");
        Touch_Method(100ms);
        ResetBtn();
        select(section);
        return true;
    }
    return false;
}

bool MainShop::tapCard(Vec2 at) {
    for (int i = 0; i < static_cast<int>(sections_.size()); ++i) {
        Sprite& card = sections_.at(i).card;
        if (!card.contains(at) || card.isBusy()) continue;
        if (isResting(card)) {
            audio().playEffect("wrong tap.mp3");
            card.run(repeat(5, sequence(moveBy(50ms, {-5, 0}), moveBy(50ms, {5, 0}))));
            return true;
        }
        selectedItem_ = kWaitingForVideo;
        ButtonSound();
        TapEffect(card);
        Touch_Method(kOffers.at(i).tapLock);
        demoClass::showVideoAd(keys::kStoreVideoReward);
        // The video's outcome arrives as a saved flag, so it is looked for once a frame until
        // pollReward takes itself off the schedule.
        everyFrame(kRewardPoll, [this](Seconds) { pollReward(); });
        return true;
    }
    return false;
}

// Derived from the layers' positions, so there is no separate index to keep in step. It is -1
// while all are parked.
int MainShop::shownSection() const {
    for (int i = static_cast<int>(sections_.size()) - 1; i >= 0; --i) {
        if (sections_.at(i).layer.position().x == 0) return i;
    }
    return -1;
}

void MainShop::pollReward() {
    const int section = shownSection();
    if (section < 0 || selectedItem_ == -1 || !demoClass::checkInApp(keys::kStoreVideoReward)) return;
    unschedule(kRewardPoll);
    payReward(section);
}

void MainShop::payReward(int section) {
    const Offer& offer = kOffers.at(section);
    // The reward is paid with the flag that claims it, in one frame: leaving during the flight loses nothing.
    store().setBool(keys::kStoreVideoReward, false);
    offer.pay(offer.amount);
    selectedItem_ = -1;
    setAllCards(true);
    TimerStart();
    Sound_CoinAdd();

    const Sprite& picture = sections_.at(section).picture;
    auto& flight = AddParticle(*this, offer.particles, picture.positionIn(*this), {.z = 50});
    flight.setRotation(20);
    flight.run(
        moveTo(500ms, offer.flightTarget),
        [&flight] {
            flight.stop();
            Sound_StarGoInPanel();
        },
        wait(100ms), removeSelf());
}

void MainShop::close() {
    leave([this] {
        PopupCloseSFX();
        // TimerStart writes these two to the log; a reopened store works out the time left from
        // the saved start.
        store().setInt(keys::kStoreMinutesShown, minutes_);
        store().setInt(keys::kStoreSecondsShown, seconds_);
    });
}

void MainShop::setAllCards(bool resting) {
    for (int card = 1; card <= 3; ++card) resting ? DisableVideoBtn(card) : EnableVideoBtn(card);
}

}  // namespace parvola
