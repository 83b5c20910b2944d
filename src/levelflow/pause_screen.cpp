/*
 * Builds the pause menu and answers its touches. The constructor lays out the slots, the Level
 * button, both switches and an exit question that starts hidden. A touch goes to the question
 * first, which holds back everything beneath it while it shows, and only then to the slots and the
 * Level button. Resume, Options and Yes merely start a timed action, and their real work happens
 * when its wait ends. Opacity and running actions double as state here, so changing a duration can
 * also change which taps count.
 */
#include "levelflow/pause_screen.h"

#include "bridge/demo_class.h"
#include "engine/scene/input.h"
#include "engine/services/audio.h"
#include "engine/services/store.h"
#include "kit/effects.h"
#include "kit/factories.h"
#include "kit/routes.h"
#include "kit/sounds.h"
#include "kit/texts.h"
#include "levelflow/result_popup.h"
#include "meta/settings_popup.h"
#include "state/globals.h"
#include "state/keys.h"

namespace parvola {
namespace {

/// Where slots and the Level button stand. The first two are kept out of sight.
struct SlotLook {
    const char* picture;
    Vec2 at;
    const char* text;
    Size box;
};

// Slots placed out here are still real sprites that go through the hit test in tapSlots; distance
// alone keeps touches off them.
constexpr float kFarAway = 100000;
constexpr Vec2 kLevelAt{262, 421};
constexpr int kSettingsPopupTag = 100;
constexpr int kSettingsPopupZ = 10;
constexpr int kBusyMarker = 254;
/// The words on a pill keep clear of its rounded ends and of its rim above and below.
constexpr Size kPillWords{118, 34};
/// A switch's word, between the track's end and its knob; the answers on the exit question.
constexpr Size kSwitchWords{64, 32};
constexpr Size kAnswerWords{92, 28};

// Takes a plain int because PauseScreen::Slot is private to the class, so the cases must follow
// the order of that enum; the default is the look of kSound. A null text makes addSlot leave out
// the label.
SlotLook lookOf(int slot) {
    switch (slot) {
        case 0:
            return {"PauseBtn_1.png",
                    {kFarAway + 130 - static_cast<float>(globals.I5_Width), kFarAway + 615},
                    "More Games",
                    {130, 100}};
        case 1: return {"PauseBtn_2.png", {kFarAway, kFarAway}, "Upgrades", kPillWords};
        case 2: return {"PauseBtn_2.png", {743, 420}, "Options", kPillWords};
        case 3: return {"PauseBtn_4.png", {507, 445}, nullptr, {}};
        case 4: return {"Settings_PanelOn.png", {250, 330}, nullptr, {}};
        default: return {"Settings_PanelOn.png", {743, 330}, nullptr, {}};
    }
}

TextStyle roundedStyle(Color color, Outline outline, Size box) {
    return inPlayersLanguage(
        {.font = "Arial Rounded MT Bold.ttf", .size = 45, .color = color, .outline = outline, .box = box});
}

Vec2 buttonLabelAt(const Sprite& button) { return button.center() + Vec2{0, 15}; }

}  // namespace

PauseScreen::PauseScreen(std::function<void()> resumeShop) : resumeShop_(std::move(resumeShop)) {
    announceScreen("Quorrin : PauseScreen");
    demoClass::Show_Banner();
    setSwallowing(true);
    setInputGate(*this);

    add<Sprite>({.at = kWindowCenter, .scale = {1.1f, 1}}, "Complete_PopupBg.png");
    add<Sprite>({.at = {505, 400}, .scale = {1, 1.75f}}, "Pause_Panel.png");
    // The slots have to come first: fitting the labels and building the switches both reach into
    // slots_, which holds null pointers until this loop has run.
    for (int slot = 0; slot < kSlots; ++slot) slots_.at(slot) = &addSlot(static_cast<Slot>(slot));

    level_ = &add<Sprite>({.at = kLevelAt}, "PauseBtn_2.png");
    Label& level = createLabel(*level_, MultiLanguage("Level"), "upcjb.ttf", buttonLabelAt(*level_), 55, 0)
                       .restyle({.box = kPillWords, .align = kAlignCenter});
    // The Level and Options buttons stand in one row, and their words take one size.
    fitAsOne({&level, labelOn(*slots_.at(kOptions))});

    music_ = addSwitch(kMusic, "Settings_Music", globals.music == 1);
    sound_ = addSwitch(kSound, "Settings_Sound", globals.effects == 1);

    input().setEnabled(true);
    createAreYouSurePopup();
}

Sprite& PauseScreen::addSlot(Slot slot) {
    const SlotLook look = lookOf(slot);
    auto& sprite = add<Sprite>({.at = look.at}, look.picture);
    if (look.text) {
        createLabel(sprite, MultiLanguage(look.text), "upcjb.ttf", buttonLabelAt(sprite), 45, 0)
            .restyle({.color = kWhite, .outline = {kBlack, 1}, .box = look.box, .align = kAlignCenter});
    }
    return sprite;
}

// The icon and the word start out empty; showSwitch gives them their picture, text and place, so
// the first display and later toggles share one path.
PauseScreen::Switch PauseScreen::addSwitch(Slot slot, const char* iconName, bool on) {
    Sprite& panel = *slots_.at(slot);
    Switch control{.panel = &panel,
                   .icon = &panel.add<Sprite>(),
                   .state = &panel.add<Label>({.tag = 0}, "", roundedStyle(kBoardInk, {kWhite, 1}, kSwitchWords)),
                   .iconName = iconName};
    showSwitch(control, on);
    return control;
}

void PauseScreen::showSwitch(const Switch& control, bool on) {
    control.panel->setPicture(on ? "Settings_PanelOn.png" : "Settings_PanelOff.png");
    control.icon->setPicture(std::string(control.iconName) + (on ? "On.png" : "Off.png"));
    // Read after the panel's picture has been set, because the icon's place is worked out from the
    // panel's size. When on, the icon stands 15 short of the right edge and the word at x 56; when
    // off, the icon is at 15 and the word at 83.
    const Size size = control.panel->size();
    control.icon->setPosition({on ? size.width - 15 : 15, size.height / 2});
    control.state->setText(MultiLanguage(on ? "ON" : "OFF"));
    control.state->setPosition({on ? 56.0f : 83.0f, 26});
}

// Built once with the menu and then only shown and hidden: the dimmer waits at opacity 0 and the
// question at scale 0. Their z of 999 and 1000 puts both above the settings popup at 10.
void PauseScreen::createAreYouSurePopup() {
    questionDimmer_ = &add<Sprite>({.at = kWindowCenter, .z = 999, .opacity = 0}, "Complete_PopupBg.png");
    question_ = &add<Layer>({.z = 1000, .scale = 0});
    auto& panel = question_->add<Sprite>({.at = {512, 384}}, "YNPPOpupBG.png");
    panel.add<Label>({.at = {206, 165}}, MultiLanguage("Are you sure, You want to exit?"),
                     roundedStyle(kBoardInk, {kWhite, 1}, {300, 100}));
    yes_ = &question_->add<Sprite>({.at = {415, 314}}, "YNPPOpupButton.png");
    no_ = &question_->add<Sprite>({.at = {611, 314}}, "YNPPOpupButton.png");
    for (auto [button, text] : {std::pair{yes_, "Yes"}, std::pair{no_, "No"}}) {
        button->add<Label>({.at = {64, 28}}, MultiLanguage(text), roundedStyle(kWhite, {kBoardInk, 1}, kAnswerWords));
    }
}

// The dimmer takes 500 ms, while the question waits 300 ms and grows for 500 ms, so its answers
// start to react after 800 ms, when the question is no longer busy.
void PauseScreen::createAreYouSurePopup_In() {
    questionDimmer_->run(fadeTo(500ms, kOpaque));
    question_->run(wait(300ms), PopupOpenSFX, scaleTo(500ms, 1, backOut));
}

void PauseScreen::createAreYouSurePopup_Out() {
    questionDimmer_->run(fadeTo(450ms, 0));
    question_->run(wait(500ms), PopupCloseSFX, scaleTo(400ms, 0, backIn));
}

// Returns false only when Resume was pressed, and then the Level button is not tried either.
// Otherwise the touch counts as handled, even if it hit nothing.
bool PauseScreen::onTouchBegan(Vec2 at) {
    if (tapQuestion(at) || !isQuestionAway()) return true;
    // The settings popup covers the menu until it closes.
    if (childWithTag(kSettingsPopupTag)) return true;
    if (!tapSlots(at)) return false;
    tapLevel(at);
    return true;
}

bool PauseScreen::tapQuestion(Vec2 at) {
    // No answer counts while the dimmer is fully clear or the question is still growing or
    // shrinking.
    if (questionDimmer_->opacity() == 0 || question_->isBusy()) return false;
    if (yes_->contains(at) && !yes_->isBusy()) {
        TapEffect(*yes_);
        UIBtnTapSound();
        run(wait(200ms), [] {
            demoClass::ShowFullScreenAd();
            goTo(Route::Hub, fadeThroughBlack(100ms));
        });
        return true;
    }
    if (no_->contains(at) && !no_->isBusy()) {
        TapEffect(*no_);
        UIBtnTapSound();
        createAreYouSurePopup_Out();
        return true;
    }
    return false;
}

// Opacity alone is not enough: just after the Level button is pressed the dimmer is still at 0 but
// already fading in, and the running action is what blocks the menu from that moment.
bool PauseScreen::isQuestionAway() const { return questionDimmer_->opacity() == 0 && !questionDimmer_->isBusy(); }

bool PauseScreen::tapSlots(Vec2 at) {
    for (int slot = 0; slot < kSlots; ++slot) {
        Sprite& sprite = *slots_.at(slot);
        if (!sprite.contains(at) || sprite.isBusy()) continue;
        TapEffect(sprite);
        // The wait does nothing but keep the slot busy, so that another tap on it within 600 ms is
        // skipped. For Options this outlasts the 500 ms before its popup is added, so a quick
        // double tap cannot open two.
        sprite.run(wait(600ms));
        TapSound();
        if (slot == kResume) {
            pressSlot(kResume);
            return false;
        }
        pressSlot(static_cast<Slot>(slot));
    }
    return true;
}

void PauseScreen::pressSlot(Slot slot) {
    switch (slot) {
        case kResume:
            demoClass::Hide_Banner();
            // The order inside matters: resumeShop_ is a member of this screen, so it must be
            // called before the screen is removed, and nothing may touch the members afterwards.
            run(wait(1s), [this] {
                resumeShop_();
                removeFromParent();
            });
            break;
        case kMusic:
            // Any value other than 1 turns into 1, so after a press the setting is either 0 or 1.
            // That lets it serve directly as the volume below: 0 is silent and 1 is full.
            globals.music = globals.music == 1 ? 0 : 1;
            showSwitch(music_, globals.music == 1);
            audio().setMusicVolume(static_cast<float>(globals.music));
            break;
        case kSound:
            globals.effects = globals.effects == 1 ? 0 : 1;
            showSwitch(sound_, globals.effects == 1);
            audio().setEffectsVolume(static_cast<float>(globals.effects));
            break;
        case kOptions:
            run(wait(500ms), [this] {
                // The settings leave music and sound to this menu.
                store().setBool(keys::kInPlayArea, true);
                add<SettingsPopup>({.z = kSettingsPopupZ, .tag = kSettingsPopupTag});
            });
            break;
        default:
            // More Games and Upgrades are kept out of reach.
            run(wait(500ms));
            break;
    }
}

// The button's opacity is its lock: a tap counts only at exactly kOpaque, so any other fade put on
// this button would also make it deaf.
bool PauseScreen::tapLevel(Vec2 at) {
    if (!level_->contains(at) || level_->opacity() != kOpaque) return false;
    // The opacity just below full marks the second in which a second tap is ignored.
    level_->setOpacity(kBusyMarker);
    level_->run(fadeTo(1s, kOpaque));
    TapSound();
    TapEffect(*level_);
    createAreYouSurePopup_In();
    return true;
}

}  // namespace parvola
