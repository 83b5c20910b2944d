/*
 * Shows three power-up panels before a level and turns the player's choice into
 * `globals.WhichPowerupUseInPlayarea`. The constructor builds everything at scale 0,
 * `InfoAboutPowerUP` fills the slots from the level's table row, and `Start_Vocal` brings the
 * pieces to full size. A touch is tried on the start button, then on USE and the X of each slot,
 * then on the panels. The opacity of a panel doubles as its state, which decides whether a tap on
 * it refills the stock, by a video in the first slot and for diamonds in the others.
 */
#include "upgrades/power_up.h"

#include <fmt/core.h>

#include "bridge/demo_class.h"
#include "engine/base/log.h"
#include "engine/scene/input.h"
#include "engine/services/random.h"
#include "engine/services/store.h"
#include "kit/effects.h"
#include "kit/popups.h"
#include "kit/sounds.h"
#include "kit/texts.h"
#include "state/balances.h"
#include "state/globals.h"
#include "state/keys.h"
#include "state/progress.h"

namespace parvola {
namespace {

// Stands in the table and in `Slot::kind` where a kind from 0 to 3 would be.
constexpr int kLocked = -1;
// These must match the rows of `kSlotTable` in which each column stops being `kLocked`: rows 3, 8
// and 12. The popup takes the lock from the table and uses these levels only for the words on a
// locked panel.
constexpr std::array kUnlockLevels{3, 8, 12};

/// The kinds that slots 1, 2 and 3 offer on levels 1 to 40.
constexpr std::array<PowerUpSlots, kLevelCount> kSlotTable{{
    {{kLocked, kLocked, kLocked}},
    {{kLocked, kLocked, kLocked}},
    {{1, kLocked, kLocked}},
    {{2, kLocked, kLocked}},
    {{2, kLocked, kLocked}},
    {{0, kLocked, kLocked}},
    {{3, kLocked, kLocked}},
    {{1, 2, kLocked}},
    {{2, 1, kLocked}},
    {{2, 3, kLocked}},
    {{0, 1, kLocked}},
    {{3, 0, 2}},
    {{0, 3, 1}},
    {{2, 1, 3}},
    {{3, 2, 1}},
    {{2, 1, 0}},
    {{0, 2, 3}},
    {{2, 1, 0}},
    {{1, 3, 2}},
    {{2, 0, 1}},
    {{3, 0, 2}},
    {{2, 1, 0}},
    {{0, 3, 1}},
    {{1, 2, 0}},
    {{1, 2, 3}},
    {{3, 0, 2}},
    {{2, 1, 3}},
    {{1, 3, 2}},
    {{0, 2, 1}},
    {{3, 0, 1}},
    {{2, 3, 0}},
    {{3, 2, 1}},
    {{2, 0, 3}},
    {{1, 3, 2}},
    {{3, 1, 2}},
    {{0, 2, 1}},
    {{1, 0, 2}},
    {{3, 1, 0}},
    {{1, 3, 0}},
    {{2, 3, 1}},
}};

// Indexed by kind, like the pictures below, so both lists have to keep the same order.
constexpr std::array kKindNames{"Get More Customer", "Serve Customer Directly", "Extra tips",
                                "Increase Level Time By 15%"};
constexpr std::array kKindPictures{"6MoreCustomer.png", "2SpeedUpTolvaneWommen.png", "3ExtraTip.png",
                                   "5ServeCustomerDirectly.png"};

constexpr std::array kHomes{Vec2{275, 389 + 30}, Vec2{520, 389 + 30}, Vec2{762, 389 + 30}};
constexpr Vec2 kCentre = kHomes[1];
constexpr Vec2 kDiamondCounter{420, 747};

// The two values differ by one step, which the eye does not notice, but `tapPanel` compares for
// exactly 255. Fading a panel would therefore change what a tap on it does.
constexpr int kRefillableOpacity = 255;
constexpr int kTakenOpacity = 254;
// The panels get tags 1 to 3, while the pieces that `Start_Vocal` shows in its first loop have tag
// 0.
constexpr int kSlotPanelTag = 1;
constexpr auto kVideoPoll = "pollVideo";

constexpr Color kKindNameColor{123, 12, 16};

TextStyle gameFont(float size, Size box = {}, Color color = kWhite) {
    return {.font = "comicbd_0.ttf", .size = size, .color = color, .box = box};
}

/// White words on the pale hub need an edge of their own.
TextStyle onBackdrop(TextStyle style) {
    style.outline = {.color = {91, 42, 29}, .width = 2};
    return style;
}

// A button that is still growing or shrinking does not count as shown.
bool isAtFullSize(const Node& node) { return node.scale() == 1; }

}  // namespace

// A level outside the table takes the nearest row: 0 reads the row of level 1, and 45 that of
// level 40.
PowerUpSlots powerUpSlotsAt(int level) { return kSlotTable.at(std::clamp(level, 1, kLevelCount) - 1); }

int slotUnlockLevel(int slot) { return kUnlockLevels.at(slot); }

PowerUp::PowerUp(HubScreens& hub)
    : hub_(hub),
      gate_(add<Sprite>({.at = kWindowCenter, .opacity = 0})),
      content_(add<Layer>()),
      start_(content_.add<Sprite>({.at = {523, 152 + 30}, .tag = 0}, "PU_USEBIG.png")) {
    for (int kind = 0; kind < kPowerUpKinds; ++kind) SetPowerUP(kind, false);
    announceScreen("Quorrin  : PowerUp");
    setInputGate(gate_);
    input().setEnabled(true);
    Create_PlayArea();
}

void PowerUp::Create_PlayArea() {
    auto& board = content_.add<Sprite>({.at = {513, 650}, .tag = 0}, "PU_Marvent.png");
    addTranslatedLabel(board, {.at = {174, 49}}, "POWER UP", gameFont(55, {247, 38}));
    // The level's words stand on the ribbon's lower edge, on a tag of their own.
    board.add<Sprite>({.at = {180, 1}}, "PU_LevelTag.png");
    board.add<Label>({.at = {180, 1}}, fmt::format("{} {}", MultiLanguage("LEVEL"), globals.whichLevel),
                     inPlayersLanguage(onBackdrop(gameFont(55, {128, 24}))));
    addTranslatedLabel(content_, {.at = {526, 198 + 30}, .tag = 0}, "SELECT ANY ONE POWER UP",
                       onBackdrop(gameFont(100, {260, 24})));
    for (int index = 0; index < 3; ++index) addSlot(index);
    addTranslatedLabel(start_, {.at = start_.center()}, "START GAME", gameFont(60, {190, 34}));
    // Only the direct children shrink to 0. The parts inside a panel keep their own scales, which
    // say whether USE, the X or the badge is shown once the panel appears.
    for (const auto& child : content_.children()) child->setScale(0);
    InfoAboutPowerUP();
}

// Creates all parts of a panel once and hides USE, the X and the badge with scale 0; later changes
// only switch scales. The bar at the bottom holds either the status or USE, as both stand at the
// same place.
void PowerUp::addSlot(int index) {
    Slot& slot = slots_.at(index);
    auto& panel = content_.add<Sprite>({.at = kHomes.at(index), .tag = kSlotPanelTag + index}, "PU_Popup.png");
    const Size size = panel.size();
    const Vec2 bar{size.width / 2 - 3, 12};
    slot.panel = &panel;
    slot.status = &panel.add<Sprite>({.at = bar, .z = 1}, "PU_USE.png");
    slot.close = &panel.add<Sprite>({.at = {size.width - 10, size.height - 10}, .z = 2, .scale = 0}, "PU_CloseBtn.png");
    slot.use = &panel.add<Sprite>({.at = bar, .z = 1, .scale = 0}, "PU_USE_Btn.png");
    addTranslatedLabel(*slot.use, {.at = {90, 24}}, "USE", gameFont(55, {170, 36}));
    slot.badge = &panel.add<Sprite>({.at = {205, 312}, .z = 2, .scale = 0}, "PU_USE_Counter_Btn.png");
    slot.count = &slot.badge->add<Label>({.at = slot.badge->center(), .tag = 1111}, "1",
                                         TextStyle{.font = "comicbd_0.ttf", .size = 25});
    if (index == 0) {
        // The offer's bar is longer than the refill's: its words take two lines of the width right of the play glyph.
        slot.status->setPicture("PU_watch-ad.png");
        addTranslatedLabel(*slot.status, {.at = {106, 24}}, "Watch Ad to get it", gameFont(55, {150, 30}));
    } else {
        slot.status->add<Sprite>({.at = {46, 23}}, "PU_Diamond.png");
        slot.status->add<Label>({.at = {102, 24}}, fmt::format("{}", kRefillPrice),
                                TextStyle{.font = "comicbd_0.ttf", .size = 25});
    }
}

void PowerUp::InfoAboutPowerUP() {
    const PowerUpSlots row = powerUpSlotsAt(globals.whichLevel);
    for (int index = 0; index < 3; ++index) {
        const int kind = row.kinds.at(index);
        PowerUpSetInPopup(index, kind, kind == kLocked, slotUnlockLevel(index));
    }
}

void PowerUp::PowerUpSetInPopup(int index, int kind, bool locked, int unlockLevel) {
    Slot& slot = slots_.at(index);
    Sprite& panel = *slot.panel;
    // Kept for later taps, since the start button and both refills read the kind from the slot and
    // not from the table.
    slot.kind = locked ? kLocked : kind;
    const float middle = panel.size().width / 2;
    if (locked) {
        slot.status->setScale(0);
        panel.setPicture("PU_LockPopup.png");
        panel.setOpacity(kTakenOpacity);
        panel.add<Sprite>({.at = {middle, 200}}, "PU_Lock.png");
        panel.add<Label>({.at = {middle, 80}},
                         fmt::format("{} {}", MultiLanguage("POWER UP UNLOCK AT LEVEL"), unlockLevel),
                         inPlayersLanguage(gameFont(90, {125, 85})));
        return;
    }
    panel.add<Sprite>({.at = {middle, 200}}, kKindPictures.at(kind));
    // The name has the card's width between its rims and the height between the picture's shadow and the bar.
    addTranslatedLabel(panel, {.at = {middle, 80}}, kKindNames.at(kind), gameFont(75, {150, 80}, kKindNameColor));
    // Without stock the panel keeps its full opacity and its status bar, which is what makes it
    // refillable in `tapPanel`.
    if (const int count = getManagePowerUPInView(kind); count != 0) {
        logDebug("getManagePowerUPInView(whichboost) = {}", count);
        WhichpopupDisplay(index, count);
    }
}

void PowerUp::WhichpopupDisplay(int index, int count) {
    Slot& slot = slots_.at(index);
    slot.panel->setOpacity(kTakenOpacity);
    if (count != 0) {
        slot.status->setScale(0);
        slot.use->setScale(1);
        slot.badge->setScale(1);
    }
    slot.count->setText(fmt::format("{}", count));
}

void PowerUp::Start_Vocal() {
    for (const auto& child : content_.children()) {
        // The panels are left to the loop below, which gives them their sound and their fixed
        // order.
        if (child->tag() != 0) continue;
        // A draw of 500 gives 0.5 and so a wait of 750 + 150 = 900 ms.
        const float chance = static_cast<float>(rng().below(1001)) / 1000;
        child->run(wait(750ms + 300ms * chance), scaleTo(200ms, 1, backOut));
    }
    for (int index = 0; index < 3; ++index) {
        slots_.at(index).panel->run(
            wait(300ms + 200ms * index), [] { audio().playEffect("power up unlock popup.mp3"); },
            scaleTo(200ms, 1, backOut));
    }
}

// A tap on USE or the X does not end the search, so it can also reach the panel beneath. The
// opacity of 254 on a stocked panel keeps such a tap from starting a refill.
bool PowerUp::onTouchBegan(Vec2 at) {
    if (tapStart(at)) return true;
    for (int index = 0; index < 3; ++index) {
        if (!tapUse(at, index)) tapUnselect(at, index);
    }
    for (int index = 0; index < 3; ++index) {
        if (tapPanel(at, index)) return true;
    }
    return true;
}

bool PowerUp::tapStart(Vec2 at) {
    if (!start_.contains(at)) return false;
    audio().playEffect("start button tap.mp3");
    TapEffect(start_);
    Touch_Method(5s);
    const auto shrink = [](Sprite& panel, Seconds delay) {
        panel.run(
            wait(delay), [] { audio().playEffect("power up unlock popup.mp3"); }, scaleTo(200ms, 0, backIn));
    };
    if (selected_ != kNoSlot) {
        const int kind = slots_.at(selected_).kind;
        logDebug("InforamationAoutPowerup{}.at(whichLevel-1).at(0) = {}", selected_ + 1, kind);
        globals.WhichPowerupUseInPlayarea = kind;
        // The chosen panel stands alone in the middle: it is the one to go.
        shrink(*slots_.at(selected_).panel, 200ms);
    } else {
        globals.WhichPowerupUseInPlayarea = kNoPowerUp;
        // The last panel is gone after 400 + 200 = 600 ms, well before the hub takes over at 1.2
        // s.
        for (int index = 0; index < 3; ++index) shrink(*slots_.at(index).panel, 200ms * index);
    }
    after(1.2s, [this] { hub_.Display(); });
    return true;
}

bool PowerUp::tapUse(Vec2 at, int index) {
    Slot& slot = slots_.at(index);
    // One choice at a time: while a slot is on its way to the centre or stands there, only its X answers.
    if (selected_ != kNoSlot || !slot.use->contains(at) || !isAtFullSize(*slot.use)) return false;
    selected_ = index;
    TapSound();
    slot.close->run(scaleTo(200ms, 1));
    countPowerUpUse();
    slot.panel->run(wait(100ms), together(moveTo(300ms, kCentre), scaleTo(300ms, 1.1f)), scaleTo(200ms, 1, backOut));
    slot.use->setScale(0);
    slot.badge->setScale(0);
    for (int other = 0; other < 3; ++other) {
        // The other panels vanish while the chosen one moves to the middle, which is the home of
        // the second slot.
        if (other != index) slots_.at(other).panel->run(scaleTo(250ms, 0, backIn));
    }
    return true;
}

bool PowerUp::tapUnselect(Vec2 at, int index) {
    Slot& slot = slots_.at(index);
    if (!slot.close->contains(at)) return false;
    selected_ = kNoSlot;
    ButtonSound();
    Touch_Method(1s);
    slot.close->run(scaleTo(200ms, 0));
    slot.use->setScale(1);
    slot.badge->setScale(1);
    // The way back takes 300 + 200 ms, and the others wait 250 ms and grow for 250 ms, so all
    // three are in place together after 500 ms.
    slot.panel->run(together(moveTo(300ms, kHomes.at(index)), scaleTo(300ms, 1.1f)), scaleTo(200ms, 1, backOut));
    for (int other = 0; other < 3; ++other) {
        if (other != index) slots_.at(other).panel->run(wait(250ms), scaleTo(250ms, 1, backOut));
    }
    return true;
}

// Handles a tap on the card itself. Full opacity means unlocked and out of stock, and leads to a
// refill. A locked panel shows neither USE nor the X and only shakes; a stocked or chosen one does
// nothing here.
bool PowerUp::tapPanel(Vec2 at, int index) {
    Slot& slot = slots_.at(index);
    Sprite& panel = *slot.panel;
    if (!panel.contains(at)) return false;
    if (panel.opacity() == kRefillableOpacity) {
        TapSound();
        Touch_Method(1s);
        TapEffect(panel);
        if (index == 0) {
            demoClass::showVideoAd(keys::kItemVideo);
            // The result of the video is awaited by asking once a frame; the name lets `pollVideo`
            // stop the asking.
            everyFrame(kVideoPoll, [this](Seconds) { pollVideo(); });
            return true;
        }
        // The price is 8 on every level, so no level lets a refill go for fewer diamonds than it costs.
        if (getDiamond() < kRefillPrice) {
            openNotEnough(*this, 0, Wallet::Diamonds);
            return true;
        }
        refillForDiamonds(index);
        return true;
    }
    if (!panel.isBusy() && !isAtFullSize(*slot.use) && !isAtFullSize(*slot.close)) {
        TapSound();
        // Eight times 5 to the left and back take 800 ms and end where they began. An idle panel
        // is required, so repeated taps do not pile up shakes.
        panel.run(repeat(8, sequence(moveBy(50ms, {-5, 0}), moveBy(50ms, {5, 0}))));
    }
    return false;
}

void PowerUp::refillForDiamonds(int index) {
    Slot& slot = slots_.at(index);
    // Pay and stock up together: the flight below only shows it, and leaving in mid-flight loses nothing.
    INCManagePowerUPInView(slot.kind, 1);
    // Read after the increase, so the badge shows the new total.
    const int count = getManagePowerUPInView(slot.kind);
    DECDiamond(kRefillPrice);
    slot.panel->setOpacity(kTakenOpacity);
    Sound_CoinAdd();
    auto& flight = AddParticle(*this, "DiamondMoveParticle.plist", slot.use->positionIn(*this), {.z = 50});
    flight.setRotation(20);
    flight.run(
        moveTo(500ms, kDiamondCounter),
        [&flight] {
            flight.stop();
            Sound_StarGoInPanel();
        },
        wait(100ms), removeSelf());
    slot.panel->run(wait(100ms), scaleTo(300ms, 1.1f), scaleTo(200ms, 1, backOut));
    slot.status->setScale(0);
    slot.use->setScale(1);
    slot.badge->setScale(1);
    slot.count->setText(fmt::format("{}", count));
}

// Runs each frame until the flag of the video is set, then credits the first slot, the only one
// refilled by video.
void PowerUp::pollVideo() {
    if (!demoClass::checkInApp(keys::kItemVideo)) return;
    // Stopping first makes one video pay once.
    unschedule(kVideoPoll);
    const int kind = slots_.at(0).kind;
    INCManagePowerUPInView(kind, 1);
    const int count = getManagePowerUPInView(kind);
    // The flag is cleared so that the next video does not find it already set and pay at once.
    store().setBool(keys::kItemVideo, false);
    WhichpopupDisplay(0, count);
}

}  // namespace parvola
