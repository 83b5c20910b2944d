/*
 * Builds the settings board and carries out its buttons. Create_PlayArea creates every control,
 * including those that are not on offer, and moves the latter far outside the window, so that the
 * pointers stay valid while no tap can land on them. onTap sends a touch to one handler, and the
 * handlers go through press for sound, effect and lock before they act. The music and sound state
 * lives in globals and is mirrored to the audio service; the sign-in state belongs to hostState
 * and is polled for the label.
 */
#include "meta/settings_popup.h"

#include <algorithm>

#include "bridge/demo_class.h"
#include "bridge/host_state.h"
#include "bridge/web_pages.h"
#include "engine/services/audio.h"
#include "engine/services/store.h"
#include "kit/effects.h"
#include "kit/palette.h"
#include "kit/sounds.h"
#include "kit/texts.h"
#include "meta/achievement_popup.h"
#include "state/globals.h"
#include "state/keys.h"
#include "state/shop_config.h"

namespace parvola {
namespace {

// Added to a control's position or used in its place, this puts it out of sight and out of reach.
constexpr float kFarAway = 100000;
constexpr Vec2 kParked{kFarAway, kFarAway};
constexpr Seconds kPressLock = 500ms;
constexpr int kAchievementsZ = 10000;

TextStyle labelStyle(float size, Color color, Size box) {
    return {.font = "comicbd_0.ttf", .size = size, .color = color, .box = box};
}

/// The most that a row of button words may take, and the pages' buttons' size and box.
constexpr float kRowSize = 28;
constexpr float kPageSize = 40;
constexpr Size kPageBox{186, 38};

// The null test covers controls that have not been created, as the members start out as nullptr.
bool hits(const Sprite* button, Vec2 at) { return button != nullptr && button->contains(at); }

}  // namespace

SettingsPopup::SettingsPopup()
    : Popup("Quorrin  : SettingsPopup", {.dimmerFade = 700ms,
                                         .contentDelay = 500ms,
                                         .contentGrowth = 0s,
                                         .contentAnchor = {0.5f, 0.25f},
                                         .childrenHop = true}),
      inPlayArea_(store().getBool(keys::kInPlayArea)) {
    addCloseButton({806, 636});
    Create_PlayArea();
    // The host may change the sign-in state at a time of its own, so the label follows hostState
    // every frame instead of the tap.
    everyFrame("signLabel", [this](Seconds) { refreshSignLabel(); });
}

void SettingsPopup::Create_PlayArea() {
    auto& frame = content().add<Sprite>({.at = {517, 418}, .tag = 0}, "Settings_Popup.png");
    addTranslatedLabel(frame, {.at = {294, 489}, .tag = 0}, "Settings", labelStyle(38, kWhite, {145, 30}));
    addTranslatedLabel(content(), {.at = Vec2{520, 581} + kParked}, "Connect", labelStyle(70, kBoardInk, {200, 45}));
    // In a level the captions leave the board together with their switches, which addSwitch parks
    // by the same test.
    addTranslatedLabel(content(), {.at = inPlayArea_ ? kParked : Vec2{601, 365}}, "Sound",
                       labelStyle(22, kBoardInk, {83, 45}));
    addTranslatedLabel(content(), {.at = inPlayArea_ ? kParked : Vec2{413, 365}}, "Music",
                       labelStyle(22, kBoardInk, {83, 45}));

    // Each row of buttons sets its words in one size, as large as the longest of them allows; the boxes keep clear of
    // the icons and of the rounded ends.
    leaderboard_ = &addButton("Settings_leaderboard.png", {385, 526}, "Leaderboard", {131, 34}, kRowSize, {124, 30});
    achievements_ = &addButton("Settings_achive.png", {652, 527}, "Achievements", {132, 34}, kRowSize, {124, 30});
    // Both words were fitted to their own boxes, at most at kRowSize; this brings them to a common
    // size, so it has to follow the creation of both.
    fitAsOne({labelOn(*leaderboard_), labelOn(*achievements_)});
    credits_ = &addButton("Settings_credit.png", kParked, "Credits", {94, 32}, 20, {83, 40});
    sign_ = &addButton("Settings_sign-out.png", {512, 429}, "SignIn", {94, 32}, kRowSize, {96, 30});
    signLabel_ = labelOn(*sign_);
    keepFittedSize(*signLabel_);  // for the other of SignIn and SignOut
    rateUs_ = &addButton("Settings_rate-us.png", Vec2{512, 431} + kParked, "Rate us", {94, 32}, 20, {83, 40});

    music_ = addSwitch(426, "Settings_Music");
    sound_ = addSwitch(616, "Settings_Sound");
    // In a level the switches are the pause menu's; sweets take their place, so that the board shows no hole.
    if (inPlayArea_) content().add<Sprite>({.at = {517, 337}, .tag = 0}, "Settings_Sweets.png");

    constexpr std::array kSocial{"Settings_FBIcon.png", "Settings_TwitterIcon.png", "Settings_YoutubeIcon.png"};
    constexpr std::array kSocialX{439.0f, 519.0f, 598.0f};
    for (std::size_t k = 0; k < kSocial.size(); ++k) {
        social_.at(k) = &content().add<Sprite>({.at = Vec2{kSocialX.at(k), 235} + kParked}, kSocial.at(k));
    }
    // These two are placed without kParked, so they can be tapped both in a level and outside it.
    terms_ = &content().add<Sprite>({.at = {392, 235}}, "PU_USEBIG.png");
    Label& terms =
        addTranslatedLabel(*terms_, {.at = terms_->center()}, "Terms of use", labelStyle(kPageSize, kWhite, kPageBox));
    privacy_ = &content().add<Sprite>({.at = {632, 235}}, "PU_USEBIG.png");
    Label& privacy = addTranslatedLabel(*privacy_, {.at = privacy_->center()}, "Privacy policy",
                                        labelStyle(kPageSize, kWhite, kPageBox));
    fitAsOne({&terms, &privacy});

    // addSwitch draws each switch as on, so only a setting of 0 needs correcting here. The volume
    // is set to 0 as well, so that what is heard agrees with the switch. This also runs in a
    // level, where the switches are parked.
    if (globals.effects == 0) {
        showSwitch(sound_, false);
        audio().setEffectsVolume(0);
    }
    if (globals.music == 0) {
        showSwitch(music_, false);
        audio().setMusicVolume(0);
    }
}

Sprite& SettingsPopup::addButton(const char* picture, Vec2 at, const char* text, Vec2 textAt, float size, Size box) {
    auto& button = content().add<Sprite>({.at = at}, picture);
    addTranslatedLabel(button, {.at = textAt}, text, labelStyle(size, kWhite, box));
    return button;
}

SettingsPopup::Switch SettingsPopup::addSwitch(float x, const char* knobName) {
    // The panel is the tap target; knob and word are its children and move with it. The switch is
    // built in a level too, because showSwitch uses its pointers without a null test.
    auto& panel = content().add<Sprite>({.at = inPlayArea_ ? kParked : Vec2{x, 333 - 12}}, "Settings_PanelOn.png");
    Switch control{.panel = &panel,
                   .knob = &panel.add<Sprite>(),
                   .state = &panel.add<Label>({.tag = 0}, "",
                                              inPlayersLanguage({.font = "Arial Rounded MT Bold.ttf",
                                                                 .size = 45,
                                                                 .color = kBoardInk,
                                                                 .outline = {.color = kWhite, .width = 1},
                                                                 .box = {64, 32}})),
                   .knobName = knobName};
    showSwitch(control, true);
    return control;
}

void SettingsPopup::showSwitch(const Switch& control, bool on) {
    // The panel's picture comes first, since the knob's place is worked out from the panel's size.
    control.panel->setPicture(on ? "Settings_PanelOn.png" : "Settings_PanelOff.png");
    // The picture name is the stem plus the state: "Settings_Music" becomes "Settings_MusicOn.png"
    // or "Settings_MusicOff.png".
    control.knob->setPicture(std::string(control.knobName) + (on ? "On.png" : "Off.png"));
    const Size size = control.panel->size();
    // The knob sits 15 units from the right edge when on and 15 from the left edge when off; on a
    // panel 120 wide that is 105 or 15. The word shifts the opposite way, from 56 to 83.
    control.knob->setPosition({on ? size.width - 15 : 15, size.height / 2});
    control.state->setText(MultiLanguage(on ? "ON" : "OFF"));
    control.state->setPosition({on ? 56.0f : 83.0f, 26});
}

// One chain of tests, so a tap sets off at most one control, the first that contains it.
void SettingsPopup::onTap(Vec2 at) {
    if (hits(leaderboard_, at)) {
        pressLeaderboard();
    } else if (hits(achievements_, at)) {
        pressAchievements();
    } else if (hits(credits_, at) || hits(rateUs_, at)) {
        // Credits, rate-us and the social icons give the press feedback and nothing more.
        press(hits(credits_, at) ? *credits_ : *rateUs_);
    } else if (hits(sign_, at)) {
        pressSign();
    } else if (hits(music_.panel, at)) {
        flipMusic();
    } else if (hits(sound_.panel, at)) {
        flipSound();
    } else if (const auto social = std::ranges::find_if(social_, [at](Sprite* icon) { return hits(icon, at); });
               social != social_.end()) {
        press(**social);
    } else if (hits(terms_, at)) {
        press(*terms_);
        openPage(WebPage::Terms);
    } else if (hits(privacy_, at)) {
        press(*privacy_);
        openPage(WebPage::Privacy);
    }
}

void SettingsPopup::press(Sprite& button) {
    Touch_Method(kPressLock);
    ButtonSound();
    TapEffect(button);
}

void SettingsPopup::pressLeaderboard() {
    press(*leaderboard_);
    // Without a sign-in the tap only starts one. The leaderboard does not open by itself
    // afterwards; it takes another tap.
    if (!hostState.isSignIn) {
        demoClass::signIn();
        return;
    }
    // Shops count from 1 and the ids from 0, so shop 1 uses entry 0.
    const std::string& board = globals.LeaderboardId.at(globals.WHICHPARVOLA - 1);
    // After the last level the current level runs one past it; the board takes the reach, as a win submits it.
    demoClass::submitScore(std::min(ShopConfig{globals.WHICHPARVOLA}.GetCurrentLevel(), kLevelCount), board);
    // Called after submitScore, so that the current score has been handed over before the board
    // opens.
    demoClass::showLeaderboard(board);
}

void SettingsPopup::pressAchievements() {
    press(*achievements_);
    // Opens as the press lock runs out. The popup becomes a child of this one, and its high z
    // keeps it above the settings board.
    after(kPressLock, [this] {
        auto& popup = add<AchievementPopup>({.z = kAchievementsZ});
        popup.setSwallowing(true);
        AchivementPop = handleOf(popup);
    });
}

void SettingsPopup::pressSign() {
    press(*sign_);
    // The label is not touched here; it changes on the first frame after hostState.isSignIn does.
    if (hostState.isSignIn) {
        demoClass::signOut();
    } else {
        demoClass::signIn();
    }
}

void SettingsPopup::flipMusic() {
    press(*music_.panel);
    // Any value but 0 counts as on and turns to 0, and 0 turns to 1. The setting is therefore 0 or
    // 1 from here on, and serves directly as the volume.
    globals.music = globals.music != 0 ? 0 : 1;
    showSwitch(music_, globals.music == 1);
    audio().setMusicVolume(static_cast<float>(globals.music));
}

void SettingsPopup::flipSound() {
    press(*sound_.panel);
    globals.effects = globals.effects != 0 ? 0 : 1;
    showSwitch(sound_, globals.effects == 1);
    audio().setEffectsVolume(static_cast<float>(globals.effects));
}

void SettingsPopup::refreshSignLabel() {
    if (signLabel_) signLabel_->setText(MultiLanguage(hostState.isSignIn ? "SignOut" : "SignIn"));
}

}  // namespace parvola
