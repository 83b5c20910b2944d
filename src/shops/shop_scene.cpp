/*
 * Plays one level of a shop, from building the play area to the result popup. Level 1 goes
 * straight to the opening sign; later levels put the upgrade overlay up first and go on in
 * openAfterUpgrade(). StartView() then either starts the normal run or hands over to the
 * walkthrough, whose first serve starts that run through hideWalkThroughHint(). Item sprites stay
 * in their places: a flight sends a copy, while the original is hidden and loses its tag. The
 * level's number, limits and walkthrough flag live in `globals`, which must be filled before
 * build().
 */
#include "shops/shop_scene.h"

#include <cmath>

#include "engine/scene/input.h"
#include "engine/services/audio.h"
#include "engine/widgets/particle_system.h"
#include "kit/effects.h"
#include "kit/sounds.h"
#include "kit/texts.h"
#include "kit/timed_actions.h"
#include "levelflow/fail_popup.h"
#include "levelflow/level_goals.h"
#include "levelflow/pause_screen.h"
#include "levelflow/success_popup.h"
#include "state/balances.h"
#include "state/globals.h"
#include "state/level_result.h"
#include "state/progress.h"
#include "upgrades/upgrade.h"

namespace parvola {
namespace {

// A parking place far outside the window. Nodes sent here stay alive and visible, but no touch in
// the window can hit them.
constexpr Vec2 kAway{100000, 100000};
// Marks the spoiling action, so that RemoveHighLight() can stop it and leave the node's other
// actions running.
constexpr int kSpoilTag = 1111;
constexpr auto kGoalPoll = "goal poll";
constexpr Seconds kHeldWhileGliding = 1s;
constexpr auto kSpoiled = Color{100, 100, 100};

bool isAmong(const std::vector<int>& levels, int level) { return std::ranges::find(levels, level) != levels.end(); }

}  // namespace

// The look is kept by reference, so it has to outlive the scene.
ShopScene::ShopScene(const ShopLook& look) : look_(look), config_(look.shop) {}

ShopScene::~ShopScene() {
    // The lock groups point into this scene; no one may follow them once it is gone.
    globals.UnlockItems.clear();
    stopLoops();
}

// Kept out of the constructor because it calls virtual functions of the concrete shop, which can't
// be reached while the base is still being constructed. createScene() calls it once the whole shop
// exists.
void ShopScene::build() {
    announceScreen(look_.analyticsName);
    globals.WHICHPARVOLA = look_.shop;

    buildBackdrop();
    customers_ =
        &add<Character>({.at = look_.customersAt, .scale = look_.customersScale}, static_cast<ShopFloor&>(*this));
    // With a layer of their own the stations are shifted left by I5_Width, so places must be
    // converted with positionIn(stations()). Without one, stations() is the scene itself.
    if (look_.hasStationLayer)
        stations_ = &add<Layer>({.at = {-static_cast<float>(globals.I5_Width), 0}, .anchor = {0, 0}});
    buildStations();

    hints_ = &add<HintAnimation>({.z = look_.hintZ});
    panel_ = &add<PlayAreaTopPanel>({.at = look_.panelAt, .z = look_.panelZ}, static_cast<ShopFloor&>(*this));
    panel_->setTimer(static_cast<float>(globals.LevelMinute), static_cast<float>(globals.LevelSecond));
    panel_->setCustomerTarget(globals.LevelTotalCustomer);
    panel_->setCoinTarget(globals.LevelCoinTarget);

    pauseButton_ = &add<Sprite>({.at = look_.pauseAt, .z = look_.pauseZ}, "FS_Pause.png");
    serveDirectly_ = &add<Sprite>({.at = kAway}, "5ServeCustomerDirectly.png");
    tapTwice_ = &stations().add<Label>({.at = kAway, .z = look_.tapTwiceZ}, MultiLanguage("Tap Twice"),
                                       TextStyle{.font = kSystemFont, .size = 50, .outline = {kBlack, 3}});

    // Reached items are opened before the locks are published, and both happen before the overlay
    // is added, so it finds the groups ready.
    CheckItemUnlocked();
    setLock();

    Upgrade* upgrade = nullptr;
    if (globals.whichLevel == 1) {
        walkthroughDecision(1);
        ShopOpenCloseAnimation(true);
        panel_->UpdateMusicTimerCount();
    } else {
        upgrade = &add<Upgrade>({.z = 100}, static_cast<UpgradeHost&>(*this));
        upgrade->setScaleX(look_.upgradeScaleX);
    }
    audio().playMusic("play area music.mp3");
    // The switch belongs to the input service, not to this scene, and levelDone() can turn it off.
    input().setEnabled(true);

    setScale(look_.scale);
    setAnchor(look_.anchor);
    // Placed last, so that it works with the shop's final scale and anchor.
    if (upgrade) upgrade->placeOverTheShop();
}

// Rebuilds the groups from nothing, so it can run again. lockOf() must return a sprite for each
// item listed, as its result is followed unchecked.
void ShopScene::publishLocks(const std::vector<std::vector<int>>& families) {
    globals.UnlockItems.clear();
    for (const auto& family : families) {
        auto& group = globals.UnlockItems.emplace_back();
        for (const int item : family) {
            Sprite& lock = *lockOf(item);
            lock.setTag(item);
            group.push_back(handleOf(lock));
        }
    }
}

// A stored level of 0 means unlocked already. At level 7 an item stored with 5 counts its
// achievement rows, is stored as 0 and shown; the next pass reads 0, skips the rows and only shows
// it again.
void ShopScene::unlockReached(std::span<const int> order) {
    for (const int item : order) {
        const int level = config_.GetUnlockedItemLevel(item);
        if (level > globals.whichLevel) continue;
        if (level > 0) {
            for (const int row : unlockAchievementRows(item)) CallAchivement(row);
        }
        config_.SetUnlockedItemLevel(item, 0);
        showUnlocked(item);
    }
}

void ShopScene::walkthroughDecision(int level) {
    const bool done = config_.IsWalkThroughCompletedAtLevel(level);
    globals.isWalkThrough = !done;
    // A level listed in walkthroughSkips is marked as completed straight away and played as a
    // normal one.
    if (!done && isAmong(look_.walkthroughSkips, level)) {
        config_.SetWalkThroughStatusAtLevel(level, true);
        globals.isWalkThrough = false;
    }
}

void ShopScene::openAfterUpgrade() {
    walkthroughDecision(globals.whichLevel);
    ShopOpenCloseAnimation(true);
}

// Opening adds a new board, closing plays the same one in reverse. `shopOpen_` changes at once,
// before the board has finished moving.
void ShopScene::ShopOpenCloseAnimation(bool open) {
    shopOpen_ = open;
    if (open) {
        board_ = &add<ShopOpenClose>({.at = look_.boardAt, .z = look_.boardZ}, static_cast<ShopFloor&>(*this));
    } else if (board_) {
        board_->setOpening(false);
        board_->StartView();
    }
}

// In a walkthrough the customers, the top panel and the goal poll are left alone here;
// hideWalkThroughHint() starts them.
void ShopScene::StartView() {
    if (globals.isWalkThrough) {
        startWalkthrough();
        return;
    }
    customers_->ShopOpen(true);
    panel_->ActivateTopPanel();
    every(kGoalPoll, 500ms, [this] { checkLevelDone(); });
}

// The walkthrough.

bool ShopScene::IsWalkThroughTouch(const Node& node) const {
    // Outside a walkthrough, or while no station is hinted, any node may be touched; otherwise
    // only the hinted one.
    return !globals.isWalkThrough || !hinted_ || hinted_ == &node;
}

WalkthroughOverlay& ShopScene::overlay() {
    if (!overlay_) overlay_.emplace(*this, look_.overlay, *hints_);
    return *overlay_;
}

void ShopScene::showWalkThroughHint(Node& target, HintStep step, const std::string& text, bool blink, Vec2 lift) {
    // In shops with this setting a glide blinks even if the caller passed false, and the wait
    // keeps an action running on the target for that second.
    if (step == HintStep::Next && look_.overlay.glideBlinksAndHolds) {
        target.run(wait(kHeldWhileGliding));
        blink = true;
    }
    hinted_ = &target;
    overlay().show(target.positionIn(*this) + lift, step, text, blink);
}

// Ends the walkthrough and does what StartView() left out. The flag is cleared last, so the calls
// before it still see a walkthrough; after that serveStep() no longer comes here. The hand is
// hidden separately, because the overlay may never have been built.
void ShopScene::hideWalkThroughHint() {
    config_.SetWalkThroughStatusAtLevel(globals.whichLevel, true);
    hinted_ = nullptr;
    panel_->ActivateTopPanel();
    if (overlay_) overlay_->hide();
    hints_->HideHint();
    every(kGoalPoll, 500ms, [this] { checkLevelDone(); });
    customers_->ShopOpen(true);
    globals.isWalkThrough = false;
}

// The level end.

void ShopScene::checkLevelDone() {
    if (look_.pollsOnlyWhileOpen && !shopOpen_) return;
    // Either count is enough. With a target of 10, ten customers gone end the level even if the
    // panel counted only 8 as served.
    if (!panel_->checkIsAllCustomerServed() && customers_->goneCount() < panel_->customerTarget()) return;
    if (look_.pollStopsArrivals) customers_->ShopClose();
    // The poll would otherwise come back here every 500 ms during the three seconds of waiting.
    unschedule(kGoalPoll);
    after("level end", 3s, [this] { levelDone(); });
}

// Ends the level without the three seconds' wait. A goal poll or a delayed level end that is still
// pending may call levelDone() later; the popup's tag turns it away there.
void ShopScene::TimerOverCallback() {
    customers_->ShopClose();
    ShopOpenCloseAnimation(false);
    levelDone();
}

bool ShopScene::isGoalMet() const {
    const int stars = getCurLevel_GetStar();
    switch (goalOf(globals.whichLevel)) {
        // Half the target is enough, in whole coins: a target of 75 asks for 37. A negative target
        // counts by its size, and at least one star is needed as well.
        case GoalKind::Coins: return getCurLevel_GetCoin() >= std::abs(globals.LevelCoinTarget / 2) && stars > 0;
        case GoalKind::NoLoss: return stars > 0 && !globals.IsCustomerLost;
        case GoalKind::ServeTwice: return true;
    }
    return false;
}

void ShopScene::levelDone() {
    // Only the first of the three ways to end a level counts.
    if (childWithTag(kResultPopupTag)) return;
    panel_->stopTimer();
    stopLoops();
    if (look_.freezesBeforeResult) pauseTree();
    if (look_.locksInputBeforeResult) {
        input().setEnabled(false);
        run(wait(2.5s), [] { input().setEnabled(true); });
    }
    showResult();
}

void ShopScene::showResult() {
    if (isGoalMet()) {
        auto& popup = add<SuccessPopup>({.z = kResultPopupZ, .tag = kResultPopupTag});
        if (look_.freezesUnderSuccess) popup.PauseMethod();
        popup.Create_PlayArea();
        setCurLevel_GetCoin(panel_->coins());
        popup.DisplayStar(panel_->coinPercentage());
        LevelUp(getCurLevel_GetStar());
    } else {
        // A failed level still stores its coins, but LevelUp() is not called.
        add<FailPopup>({.z = kResultPopupZ, .tag = kResultPopupTag});
        setCurLevel_GetCoin(panel_->coins());
    }
}

// Touches.

bool ShopScene::onTouchBegan(Vec2 at) {
    // The order decides who gets a tap: none while the overlay moves, then the pause button, then
    // the direct serve button, and the stations last.
    if (overlay_ && overlay_->isMoving()) return false;
    if (tapPause(at) || tapServeDirectly(at)) return false;
    return onStationTouchBegan(at);
}

bool ShopScene::tapPause(Vec2 at) {
    Sprite& button = *pauseButton_;
    if (!button.contains(at) || button.isBusy() || !button.isVisible()) return false;
    audio().playEffect(look_.pauseSound);
    button.stopActions();
    button.run(scaleTo(200ms, 1.1f), scaleTo(200ms, 1));
    pauseTree();
    // Added after the freeze, so that the menu itself keeps running. Its callback thaws the shop
    // again.
    add<PauseScreen>({.at = look_.pauseMenuAt, .z = kPauseMenuZ, .tag = kPauseMenuTag}, [this] { resumeTree(); });
    return true;
}

bool ShopScene::tapServeDirectly(Vec2 at) {
    Sprite& button = *serveDirectly_;
    // The button stays in place for 450 ms after a tap; the busy test keeps a second tap in that
    // time from serving again.
    if (!button.contains(at) || !IsWalkThroughTouch(button) || button.isBusy()) return false;
    TapEffect(button);
    TapSound();
    // One use a level.
    button.run(wait(450ms), place(kAway));
    customers_->DirectServeCustomer();
    return true;
}

// Items on the move.

float ShopScene::ServeItemToCustomer(Sprite& item) {
    Sprite* slot = customers_->IsCustomerWantItem(item);
    if (!slot) return 0;
    const float time = ItemGo2Item(item, *slot, false);
    if (Sprite* companion = companionOf(item)) ItemGo2Item(*companion, *slot, false);
    // Taken at once, so that no second item is given to it while this one is in the air.
    slot->setTag(kNoTag);
    // ItemGo2Item() made the slot transparent for the flight; this keeps the ordered picture in
    // view until the item lands.
    slot->setOpacity(kOpaque);
    // The hidden item carries the delayed serve as its own action, so stopping its actions before
    // landing would lose the serve.
    item.run(wait(Seconds(time)), [this, slot] { serveStep(*slot); });
    return time;
}

void ShopScene::serveStep(Sprite& slot) {
    if (globals.isWalkThrough) hideWalkThroughHint();
    if (!customers_->ServeItem(slot)) return;
    float patience = 0;
    const Node& bubble = *slot.parent();
    // Only a bubble whose tag is 0 counts as a customer served and reads the patience left. Other
    // items of an order pay with a patience of 0, so they never earn the extra coin, which needs
    // more than 95.
    if (bubble.tag() == 0) {
        patience = static_cast<const ProgressDisplay&>(*bubble.childNamed("PROGRESS")->children().front()).percentage();
        panel_->IncreaseCustomerCount();
    }
    const Vec2 at = slot.positionIn(*panel_);
    panel_->AddCoinToPanel(4, at, patience);
    if (patience > 95) panel_->AddAppriciationCoin(1, at, 1);
    customers_->CountCombo(at);
}

// Counts quick taps on one node, with the dustbin's actions as the clock. Taps at 0, 300 and 600
// ms give 3, because each restarts the 400 ms; a tap on another node starts again at 1.
// setDustbin() must have been called.
void ShopScene::TapCount(const Node& node) {
    if (globals.isWalkThrough) return;
    dustbin_->stopActions();
    tapCount_ = &node == lastTapped_ ? tapCount_ + 1 : 1;
    lastTapped_ = &node;
    dustbin_->run(wait(400ms), [this] { tapCount_ = 0; });
}

float ShopScene::ItemGo2Dustbin(Sprite& item) {
    DisplayTapTwiseLable(kAway);
    PlaySFX(look_.woosh);
    PlaySFX(look_.throwSound);
    auto& minusFive = stations().add<Label>({.at = dustbin_->positionIn(stations()), .z = look_.minusFiveZ}, "-5",
                                            TextStyle{.font = kSystemFont, .size = 50});
    minusFive.run(moveBy(500ms, {0, 100}), removeSelf());
    // The panel never lets the coins fall below nothing.
    panel_->IncreaseCoinProgress(-5);
    // Stops the tap clock before the flight starts, since the flight puts its own landing action
    // on the dustbin and that one must not be cut off.
    dustbin_->stopActions();
    tapCount_ = 0;
    return ItemGo2Item(item, *dustbin_, false);
}

// Flies a copy in the stations' coordinates and returns the seconds until it lands. The target
// turns opaque only then, except the dustbin, which stays visible throughout.
float ShopScene::ItemGo2Item(Sprite& item, Node& target, bool jump) {
    Node& sky = stations();
    auto& copy =
        sky.add<Sprite>({.at = item.positionIn(sky), .z = look_.flightZ, .scale = item.scales()}, item.picture());
    // Read before the tag is cleared below: an item without a tag, such as a spoiled one, keeps
    // its tint in the air, while a tagged one flies untinted even in the middle of a blink.
    if (item.tag() == kNoTag) copy.setColor(item.color());
    item.hide();
    item.setTag(kNoTag);
    ItemWithChild(item, copy);

    const Vec2 landing = target.positionIn(sky);
    const Vec2 way = landing - copy.position();
    // Three window widths a second, so one width takes a third of a second. The limits apply
    // before a jump doubles the time, so a jump can last up to twice the longest flight.
    Seconds time{std::hypot(way.x, way.y) / (kWindowSize.width * 3)};
    time = std::max(time, look_.shortestFlight);
    if (look_.longestFlight) time = std::min(time, *look_.longestFlight);
    if (jump) {
        time *= 2;
        copy.run(
            jumpTo(time, landing, {.height = 100}),
            [sound = look_.jumpLandingSound] {
                if (*sound) PlaySFX(sound);
            },
            removeSelf());
    } else {
        copy.run(moveTo(time, landing), removeSelf());
    }

    const bool isDustbin = target.name() == "DUSTBIN";
    if (!isDustbin) target.setOpacity(0);
    target.show();
    const bool pulses = look_.pulsesOnLanding && (!isDustbin || look_.pulsesDustbin);
    target.run(wait(time), fadeIn(0s), [&target, pulses] {
        if (pulses) TapEffect(target, target.scales());
    });
    return static_cast<float>(time.count());
}

// Copies the item's descendants onto the flying copy and clears the originals for the next item.
// Progress displays and particle systems get a twin without a picture.
void ShopScene::ItemWithChild(const Node& item, Node& copy) {
    for (const auto& owned : item.children()) {
        Node& child = *owned;
        auto* display = dynamic_cast<ProgressDisplay*>(&child);
        auto* particles = dynamic_cast<ParticleSystem*>(&child);
        auto* sprite = dynamic_cast<Sprite*>(&child);
        const Picture picture = sprite && !particles ? sprite->picture() : Picture{};
        auto& twin = copy.add<Sprite>({.at = child.position(),
                                       .z = look_.childCopiesKeepZ ? child.z() : 0,
                                       .anchor = child.anchor(),
                                       .rotation = child.rotation(),
                                       .visible = child.isVisible()},
                                      picture);
        if (look_.copiesScaleAndOpacity) {
            twin.setScale(child.scales());
            twin.setOpacity(child.opacity());
            // Must be asked before the original's percentage is set to 0 below.
            if (display && display->percentage() == 0) twin.hide();
        }
        if (look_.childCopiesKeepZ) twin.setColor(copy.color());
        if (child.name() == "SHADOW") twin.hide();

        if (display) {
            display->setPercentage(0);
        } else if (particles) {
            particles->stop();
        } else {
            child.hide();
        }
        child.setTag(kNoTag);
        ItemWithChild(child, twin);
    }
}

void ShopScene::CreateProgress(Vec2 at, Seconds duration, bool reverse, bool spoil) {
    auto& back = stations().add<Sprite>({.at = at, .z = look_.progressZ, .anchor = {0.95f, 0.15f}, .scale = 0},
                                        "CommonPanel_ItemProgressBarback_Green.png");
    using Fill = ProgressDisplay::Fill;
    auto& bar = back.add<ProgressDisplay>({.at = {32, 31}}, "CommonPanel_ItemProgressBar.png",
                                          reverse ? Fill::Anticlockwise : Fill::Clockwise);
    // Mirrors the whole dial for the reverse side. The bar inside is mirrored too, so its
    // anticlockwise fill appears clockwise.
    const Scale open{reverse ? -1.0f : 1.0f, 1.0f};
    if (!spoil) {
        // For 3 s the dial opens in 0.2 s, waits 2.8 s and closes just as the bar is full. The
        // duration must be at least 200 ms.
        back.run(scaleTo(200ms, open, backOut), wait(duration - 200ms), scaleTo(200ms, 0, backIn), removeSelf());
        bar.run(progressTo(duration, 100));
        return;
    }
    // A green phase, then as long again a red one, in which the item spoils.
    back.run(repeat(2, sequence(scaleTo(100ms, open, backOut), wait(duration - 200ms), scaleTo(100ms, 0, backIn))));
    back.run(FxImageChange("CommonPanel_ItemProgressBarback_Red.png", duration));
    back.run(wait(duration * 2), removeSelf());
    // With 3 s the bar fills by second 3, drops to 0 and turns red, then fills again by second 6,
    // when the dial is removed.
    bar.run(repeat(2, sequence(progressTo(duration, 100), [&bar] {
                       bar.setPercentage(0);
                       bar.setPicture("CommonPanel_ItemProgressBar_Red.png");
                   })));
}

void ShopScene::NoSpaceAvailable(Vec2 at, bool secondPicture) {
    Node& holder = stations();
    auto* marker = static_cast<Sprite*>(holder.childNamed("NOSPACE"));
    if (!marker) {
        marker = &holder.add<Sprite>({.z = look_.noSpaceZ, .name = "NOSPACE"}, "CommonPanel_ItemNoSpace.png");
    }
    // One marker serves all calls, so a shake or fade still running is stopped and its position
    // and opacity are set anew.
    marker->stopActions();
    marker->hide();
    marker->setPosition(at);
    marker->setOpacity(kOpaque);
    if (secondPicture) {
        marker->setPicture("CommonPanel_ItemNoSpace2.png");
        marker->show();
        marker->run(wait(400ms), fadeOut(100ms));
    } else {
        marker->setPicture("CommonPanel_ItemNoSpace.png");
        marker->show();
        // The moves of 3, -6 and 3 add up to 0, so the marker ends each shake where it began.
        marker->run(repeat(5, sequence(moveBy(10ms, {3, 0}), moveBy(20ms, {-6, 0}), moveBy(10ms, {3, 0}))), wait(200ms),
                    fadeOut(100ms));
    }
}

void ShopScene::DisplayTapTwiseLable(Vec2 at) {
    Label& label = *tapTwice_;
    label.stopActions();
    label.setOpacity(kOpaque);
    label.setScale(0);
    label.setAnchor({0.5f, 0.5f});
    label.setPosition(at);
    // Beyond the left edge the label hangs by its left end, beyond the right edge by its right
    // end, so that the text reaches back towards the window.
    if (at.x < 0) label.setAnchor({0, 0.5f});
    if (at.x > kWindowSize.width) label.setAnchor({1, 0.5f});
    label.run(scaleTo(200ms, 1, backInOut), wait(1s), fadeOut(500ms));
}

void ShopScene::HighlightItem(Node& item, Seconds duration, Seconds delay) {
    if (getPowerUP(kNoSpoiling)) return;
    // The item counts its blinks from the whole seconds, its ingredients from the exact time.
    const int itemBlinks = static_cast<int>(std::floor(duration.count()) / 1.5);
    const int childBlinks = static_cast<int>(duration.count() / 1.5);
    // After the last blink the node loses its tag and stays grey, which is how ItemGo2Item() comes
    // to keep the tint.
    auto spoil = [&](Node& node, int blinks) {
        node.runTagged(
            kSpoilTag,
            sequence(wait(delay),
                     repeat(blinks, sequence(tintTo(500ms, {255, 0, 0}), tintTo(500ms, kWhite), wait(500ms))),
                     FxTagChange(kNoTag), tintTo(100ms, kSpoiled)));
    };
    spoil(item, itemBlinks);
    for (const auto& child : item.children()) {
        if (child->name() != "SHADOW" && child->name() != "STROKE") spoil(*child, childBlinks);
    }
}

void ShopScene::RemoveHighLight(Node& item) {
    item.stopActions(kSpoilTag);
    item.setColor(kWhite);
    for (const auto& child : item.children()) {
        child->stopActions(kSpoilTag);
        // A black rim never blinked, and stays black.
        if (child->name() != "STROKE") child->setColor(kWhite);
    }
}

// Works on all descendants but not on the node itself. Progress displays are emptied and particles
// stopped even when `show` is true.
void ShopScene::HideShowAllChild(Node& node, bool show) {
    for (const auto& child : node.children()) {
        if (look_.whitensWhenShown) child->setColor(kWhite);
        if (auto* display = dynamic_cast<ProgressDisplay*>(child.get())) {
            display->setPercentage(0);
        } else if (auto* particles = dynamic_cast<ParticleSystem*>(child.get())) {
            particles->stop();
        } else {
            child->setVisible(show);
        }
        HideShowAllChild(*child, show);
    }
}

void ShopScene::Tap_Sound() const { audio().playEffect(look_.tapSound); }

EffectId ShopScene::playLoop(const std::string& file) {
    const EffectId loop = audio().loopEffect(file);
    loops_.push_back(loop);
    return loop;
}

// The id is forgotten as well, so that stopLoops() doesn't stop it a second time.
void ShopScene::stopLoop(EffectId loop) {
    audio().stopEffect(loop);
    std::erase(loops_, loop);
}

// Runs at the level's end and again in the destructor, which catches loops started in between or a
// scene left early.
void ShopScene::stopLoops() {
    for (const EffectId loop : loops_) audio().stopEffect(loop);
    loops_.clear();
}

}  // namespace parvola
