/*
 * Builds the paged grid of level buttons, scrolls it to the page of the furthest open level, and
 * lets the player turn pages or pick a level. The constructor creates the buttons disabled;
 * `Maintain_Level` then enables those within reach and lights their stars, so it has to run after
 * they exist. Shops and levels count from 1 in `globals`, while `levels_`, `diamonds_` and the
 * action tags count from 0. A press stores its level in `globals.whichLevel` and hands over to the
 * hub half a second later.
 */
#include "levelflow/level_screen.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "bridge/demo_class.h"
#include "engine/scene/input.h"
#include "engine/services/audio.h"
#include "engine/widgets/clipping_node.h"
#include "kit/effects.h"
#include "kit/factories.h"
#include "kit/routes.h"
#include "kit/timed_actions.h"
#include "meta/more_app_button.h"
#include "state/globals.h"
#include "state/tools_clock.h"

namespace parvola {
namespace {

constexpr int kInactiveOpacity = 150;
constexpr int kMostStars = 3 * kLevelCount;
constexpr Seconds kInputHold = 2s;
constexpr Seconds kScroll = 800ms;
/// A level's number keeps inside the light disc of its thumb.
constexpr Size kNumberBox{58, 44};

/// The three star slots of a level button, tagged 101 to 103, and its diamond mark.
constexpr std::array kStarSlots{Vec2{40.5f, 177.5f}, Vec2{128.5f, 177.5f}, Vec2{84.5f, 196.5f}};
constexpr int kStarSlotTag = 100;
constexpr Vec2 kDiamondAt{85, 7};

std::string darkStar(int slot) { return fmt::format("LS_Star_{}_Dark.png", slot); }
std::string litStar(int slot) { return fmt::format("LS_Star_{}.png", slot); }

// An arrow's opacity is also its state: `tapArrow` refuses one that is dimmed to 150, so changing
// the opacity switches the arrow on or off.
bool isActive(const Sprite& arrow) { return arrow.opacity() == kOpaque; }

// At least 1, so that the first level is open even with a stored reach of 0, and `reach - 1` is a
// valid index.
int shownReach() { return std::clamp(globals.LevelReach.at(globals.WHICHPARVOLA - 1), 1, kLevelCount); }

int bestStars(int level) { return globals.StarCounter_LevelWise.at(globals.WHICHPARVOLA - 1).at(level - 1); }

}  // namespace

LevelScreen::LevelScreen(HubScreens& hub)
    : Screen(1s),
      hub_(hub),
      starPanel_(add<Sprite>({.at = {509, 1672}}, "LS_Goal_Star_Bg.png")),
      earned_(starPanel_.add<Label>({.at = {75, 26}},
                                    fmt::format("{}", globals.AchiveStar.at(globals.WHICHPARVOLA - 1)),
                                    TextStyle{.font = "upcjb.ttf", .size = 30, .bold = true})),
      pages_(add<Layer>({.at = {1024 + static_cast<float>(globals.I5_Width), 0}})),
      rightArrow_(add<Sprite>({.at = {static_cast<float>(globals.I5_Width) + 980, 325}}, "LS_Next.png")),
      leftArrow_(add<Sprite>({.at = {40 - static_cast<float>(globals.I5_Width), 325}, .opacity = kInactiveOpacity},
                             "LS_Next.png")) {
    announceScreen("Tovaline : LevelScreen");
    addMoreAppButton(*this, 1000, {kWindowSize.width + 50, 185});
    starPanel_.add<Label>({.at = {113, 26}}, fmt::format("/{}", kMostStars),
                          TextStyle{.font = "upcjb.ttf", .size = 25, .bold = true});
    // An empty wait that changes nothing on screen: it keeps the label busy for 2 s, well past the
    // 800 ms scroll.
    earned_.run(wait(kInputHold));
    starPanel_.run(moveBy(kScroll, {0, -1000}, elasticInOut));
    for (int index = 0; index < kLevelsPerPage * globals.HowmanyScreenOfLevels; ++index) addLevelButton(index);
    leftArrow_.setFlipped(true);
    Maintain_Level();
    input().setEnabled(true);
}

float LevelScreen::pageWidth() const { return 1024 + static_cast<float>(globals.I5_Width); }

void LevelScreen::addLevelButton(int index) {
    const int page = index / kLevelsPerPage;
    const int row = (index % kLevelsPerPage) / 5;
    // Taken from the whole index, which agrees with the row only while `kLevelsPerPage` is a
    // multiple of 5. Column 2 on the first page stands at x = 172 + 340 = 512.
    const int column = index % 5;
    const Vec2 at{172 + 170.0f * static_cast<float>(column) + static_cast<float>(page) * pageWidth(),
                  460 - 260.0f * static_cast<float>(row)};
    auto& button = pages_.add<Button>(
        {.at = at}, ButtonPictures{.normal = "LS_Thumb_Light_Bg.png"},
        [this](Button& pressed) { LevelThumbPressed(pressed); }, index);
    button.setEnabled(false);
    createLabel(button, fmt::format("{:02}", index + 1), "Arial Rounded MT Bold.ttf", button.center() + Vec2{0, 30}, 50,
                1)
        .restyle({.color = {54, 23, 0}, .outline = {.color = kWhite, .width = 3}, .box = kNumberBox});
    for (int slot = 1; slot <= 3; ++slot) {
        button.add<Sprite>({.at = kStarSlots.at(slot - 1), .tag = kStarSlotTag + slot}, darkStar(slot));
    }
    auto& diamond = button.add<Button>({.at = kDiamondAt}, ButtonPictures{.normal = "LS_Diamond.png"});
    diamond.setEnabled(false);
    levels_.push_back(&button);
    diamonds_.push_back(&diamond);
}

void LevelScreen::Maintain_Level() {
    const int reach = shownReach();
    // Rounds up, so that the last level of a page stays on that page and the next one starts a new
    // page.
    page_ = (reach + kLevelsPerPage - 1) / kLevelsPerPage;
    // The layer starts one page width to the right, so a move by `page_` widths ends at -(page_ -
    // 1) widths. With a width of 1024, page 2 goes from 1024 to -1024, the same place that
    // `tapArrow` computes for it.
    pages_.run(moveBy(kScroll, {-pageWidth() * static_cast<float>(page_), 0}, elasticInOut));
    rightArrow_.setOpacity(kOpaque);
    leftArrow_.setOpacity(kOpaque);
    if (page_ == 1) {
        leftArrow_.setOpacity(kInactiveOpacity);
    } else if (page_ == globals.HowmanyScreenOfLevels) {
        rightArrow_.setOpacity(kInactiveOpacity);
    }
    for (int level = 1; level <= reach; ++level) {
        Button& button = *levels_.at(level - 1);
        button.setEnabled(true);
        button.setOpacity(kOpaque);
        for (int slot = 1; slot <= bestStars(level); ++slot) {
            // Inside the star loop, so that a level without stars keeps its mark disabled.
            Button& diamond = *diamonds_.at(level - 1);
            diamond.setEnabled(true);
            // The mark only shows the level's reward: a tap on it is a tap on its level.
            diamond.setTouchEnabled(false);
            button.childWithTag(kStarSlotTag + slot)->run(FxImageChange(litStar(slot)));
        }
    }
    addShine(*levels_.at(reach - 1));
    if (globals.isSuccessCall) {
        // Cleared at once, so that one success pops its stars once; the delay of 1 s lets the
        // scroll finish first.
        globals.isSuccessCall = false;
        after(1s, [this] { popStars(); });
    }
}

// The outline repeats the button's thumb, stars and mark, to confine the moving light to their
// shapes. The clip is a child of `pages_` and so scrolls with its button.
void LevelScreen::addShine(const Button& newest) {
    auto outline = std::make_shared<Sprite>("LS_Thumb_Light_Bg.png");
    for (int slot = 1; slot <= 3; ++slot) outline->add<Sprite>({.at = kStarSlots.at(slot - 1)}, darkStar(slot));
    outline->add<Sprite>({.at = kDiamondAt}, "LS_Diamond.png");
    auto& clip = pages_.add<ClippingNode>({.at = newest.position(), .z = 10}, outline);
    auto& shine = clip.add<Sprite>({.at = {-130, 130}}, "ShiningEffect_4.png");
    shine.run(forever(moveTo(2s, {130, -130}), wait(500ms), place({-130, 130})));
}

void LevelScreen::popStars() {
    Button& button = *levels_.at(globals.whichLevel - 1);
    for (int slot = 1; slot <= bestStars(globals.whichLevel); ++slot) {
        audio().playEffect("3 star add on number_level screen.mp3");
        Node& star = *button.childWithTag(kStarSlotTag + slot);
        star.setScale(0);
        // The stars start at 0, 300 and 600 ms and take 400 ms each, so each begins 100 ms before
        // the previous one settles.
        star.run(wait(300ms * (slot - 1)), scaleTo(200ms, 3), scaleTo(200ms, 1));
    }
}

void LevelScreen::LevelThumbPressed(Button& button) {
    if (isHoldingInput()) return;
    ItemEffect1(button);
    globals.whichLevel = button.actionTag() + 1;
    audio().playEffect("ToolApplyParticle.mp3");
    AddParticle(*this, "ToolApplyParticle.plist", button.positionIn(*this), {.z = 10000});
    // A second press before the step changes the level again; the first step removes the grid and this timer.
    after(500ms, [this] { hub_.Display(); });
}

void LevelScreen::Start_Vocal() { demoClass::Show_Banner(); }

bool LevelScreen::onTouchBegan(Vec2 at) {
    if (!isHoldingInput()) static_cast<void>(tapArrow(at, rightArrow_, 1) || tapArrow(at, leftArrow_, -1));
    return true;
}

bool LevelScreen::tapArrow(Vec2 at, Sprite& arrow, int step) {
    if (!arrow.contains(at) || !isActive(arrow)) return false;
    audio().playEffect("arrow tap_level screen.mp3");
    ItemEffect1(arrow);
    page_ += step;
    rightArrow_.setOpacity(kOpaque);
    leftArrow_.setOpacity(kOpaque);
    if (page_ == 1) leftArrow_.setOpacity(kInactiveOpacity);
    if (page_ == globals.HowmanyScreenOfLevels) rightArrow_.setOpacity(kInactiveOpacity);
    // Outlasts the 300 ms scroll, so that a quick second tap on an arrow cannot start another move
    // during the first.
    Touch_Method(500ms);
    audio().playEffect("level screen arrow tap.mp3");
    pages_.run(moveTo(300ms, {static_cast<float>(page_ - 1) * -pageWidth(), 0}, backInOut));
    return true;
}

void LevelScreen::onKeyBack() {
    // Input goes off first, so that a second press of the back key cannot start the exit again.
    disableInput();
    audio().stopAllEffects();
    saveToolsClock();
    goTo(Route::ShopSelection, roundFade(1s));
}

}  // namespace parvola
