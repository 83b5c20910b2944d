#include "hub/shop_selection.h"

#include <fmt/core.h>

#include "engine/scene/input.h"
#include "engine/services/audio.h"
#include "engine/services/store.h"
#include "engine/services/wall_clock.h"
#include "engine/widgets/clipping_node.h"
#include "hub/daily_reward.h"
#include "hub/shop_unlock.h"
#include "hub/shop_unlock_panel.h"
#include "kit/effects.h"
#include "kit/factories.h"
#include "kit/popups.h"
#include "kit/routes.h"
#include "kit/sounds.h"
#include "kit/texts.h"
#include "kit/timed_actions.h"
#include "meta/more_app_button.h"
#include "meta/update_app_popup.h"
#include "state/balances.h"
#include "state/calendar.h"
#include "state/globals.h"
#include "state/keys.h"
#include "state/shop_config.h"

namespace parvola {
namespace {

constexpr float kButtonGap = 50;
constexpr float kFirstButtonX = 230;
constexpr float kButtonY = 299;
constexpr Seconds kActionDelay = 500ms;
constexpr Seconds kInputLock = 2s;
constexpr Seconds kRaysTurn = 20s;
constexpr int kWalletZ = 10;
constexpr int kNotEnoughZ = 100000;
constexpr int kMoreAppsZ = 100;
constexpr int kDailyRewardZ = 10001;

/// A shop's name stands on a line just above its roof, bottom-aligned in its box: a long one takes a second line above
/// the first rather than shrink below about two thirds of the size of a short one. The street clips at its upper edge,
/// short of the star total: the box reaches that edge with the upper line's leading, and holds two lines at 30.5.
constexpr float kNameFromTop = -17.5f;
TextStyle nameStyle() {
    return {.font = kShopFont, .size = 45.5f, .outline = {kBlack, 2}, .box = {350, 70.5f}, .align = {0.5f, 0}};
}
constexpr int kDailyRewardTag = 999;
constexpr Seconds kDailyRewardDelay = 1.2s;

constexpr std::array kShopConfigs{Parvola_1_Config, Parvola_2_Config, Parvola_3_Config, Parvola_4_Config};

/// The shop drawn in the light: the one played last, or shop 4 while that one is locked.
int highlightedShop(int starTotal) {
    const int current = globals.WHICHPARVOLA - 1;
    return current >= 0 && current < kShopCount && isShopOpen(current, starTotal) ? current : kShopOpenFromStart;
}

}  // namespace

ParvolaSelectionScreen::ParvolaSelectionScreen()
    : background_(add<Sprite>({.at = kWindowCenter, .z = -1}, "MainLvlScreenBg.png")),
      holder_(add<Layer>()),
      scroll_(holder_.add<ScrollView>(
          {.at = {-static_cast<float>(globals.I5_Width), 150}},
          ScrollOptions{.view = {kWindowSize.width + 2.0f * static_cast<float>(globals.I5_Width), 500},
                        .horizontal = true})),
      walletLayer_(add<Layer>({.z = kWalletZ})),
      wallet_(walletLayer_, background_,
              {.storeParent = this, .tapSound = TapButtonSound, .amountAnchor = kLabelAnchor}) {
    announceScreen("Salvinor : ParvolaSelectionScreen");
    addMoreAppButton(*this, kMoreAppsZ, {kWindowSize.width - 45, kWindowSize.height - 70});
    ValueSET();
    for (const int stars : stars_) starTotal_ += stars;
    addShopButtons();
    panel_ = &holder_.add<EarlyUnlockPanel>();
    if (!offerDailyReward() && UpdateAppPopup::isDue()) add<UpdateAppPopup>({.z = kDailyRewardZ});

    backButton_ =
        &add<Sprite>({.at = {50.0f - static_cast<float>(globals.I5_Width), 720}, .z = 20}, "MainscreenBackButton.png");
    addStarTotal();
    playMenuMusic();

    // The screen takes nothing, not even the back key, until it has settled.
    input().setEnabled(false);
    after(kInputLock, [] { input().setEnabled(true); });
    everyFrame("wallet", [this](Seconds) { wallet_.refresh(); });
    if (globals.isIphone5) setScaleX(0.8f);
}

bool ParvolaSelectionScreen::offerDailyReward() {
    const std::tm local = localTime();
    putKeptDayRight(local, kDailyRewardDays);
    if (!isNewDay(local, kDailyRewardDays)) return false;
    const bool offered = store().getBool(keys::kDailyRewardEnabled);
    store().setBool(keys::kDailyRewardEnabled, true);
    if (!offered) {
        // The first visit ever gives nothing, and the day is over for it.
        keepDay(local, kDailyRewardDays);
        return false;
    }
    after(kDailyRewardDelay, [this, local] {
        add<DailyReward>({.z = kDailyRewardZ, .tag = kDailyRewardTag}, [local] { keepDay(local, kDailyRewardDays); });
        EnableTouch();
    });
    return true;
}

void ParvolaSelectionScreen::ValueSET() {
    for (int shop = 0; shop < kShopCount; ++shop) {
        const ShopConfig& config = kShopConfigs.at(shop);
        stars_.at(shop) = config.GetNumberOfStars();
        for (int level = 1; level <= kLevelCount; ++level)
            globals.StarCounter_LevelWise.at(shop).at(level - 1) = config.GetNumberOfStarsAtLevel(level);
    }
}

void ParvolaSelectionScreen::addShopButtons() {
    Node& content = scroll_.content();
    float x = kFirstButtonX;
    for (int shop = 0; shop < kShopCount; ++shop) {
        auto& button = content.add<Button>(
            {}, ButtonPictures{shopPicture(shop), shopPicture(shop), fmt::format("MainTruckButton_{}_Gray.png", shop)},
            [this](Button& pressed) { LevelPressed(pressed); }, kShopActionTag + shop);
        const Size size = button.size();
        button.setPosition({x + size.width + kButtonGap, kButtonY});
        shopButtons_.at(shop) = &button;

        addTranslatedLabel(button, {.at = {size.width / 2, size.height + kNameFromTop}, .anchor = {0.5f, 0}},
                           kShopNames.at(shop), nameStyle());
        // The count stands on a plate of its own, clear of the counter's edge behind it and of the star.
        button.add<Sprite>({.at = {205, -12}}, "LS_StarCountPlate.png");
        button.add<Sprite>({.at = {131.5f, -9.5f}, .scale = 1.1f}, "LEL_EarnedStar.png");
        button.add<Label>({.at = {219.5f, -12.5f}}, fmt::format("{}/{}", stars_.at(shop), kMostStarsAtAShop),
                          TextStyle{.font = kShopFont, .size = 50, .box = {120, 28}});

        if (opensByStarsNow(shop, starTotal_)) {
            AddParticle(button, "LevelUnlcokParticle.plist", {size.width / 2, size.height},
                        {.removesWhenFinished = true});
        } else if (!isShopOpen(shop, starTotal_)) {
            lockShopButton(button, shop, [this](Button& pressed) { pressEarlyUnlock(pressed); });
            earlyUnlockButtons_.push_back(handleOf(*static_cast<Button*>(button.childWithTag(kEarlyUnlockTag))));
        }
        x += size.width + kButtonGap;
    }
    // Shop 4, open from the start, comes first.
    shopButtons_.at(kShopOpenFromStart)->setPosition({kFirstButtonX, kButtonY});
    highlight(*shopButtons_.at(highlightedShop(starTotal_)));
    // As much room after the last shop as before the first, so that scrolling to the end shows it whole.
    const Button& last = *shopButtons_.at(kShopOpenFromStart - 1);
    const float margin = kFirstButtonX - last.size().width / 2;
    scroll_.setContentSize({last.position().x + last.size().width / 2 + margin, 550});
}

void ParvolaSelectionScreen::highlight(Button& shop) {
    rays_ = &shop.add<Sprite>({.at = shop.center(), .z = -1, .scale = 0.55f}, "StartScreen_BGRays.png");
    rays_->run(forever(rotateBy(kRaysTurn, 360)));

    const int index = shop.actionTag() - kShopActionTag;
    auto& shine =
        shop.parent()->add<ClippingNode>({.at = shop.position()}, std::make_shared<Sprite>(shopPicture(index)));
    constexpr Vec2 kShineStart{-260, 260};
    shine.add<Sprite>({.at = kShineStart, .scale = 1.2f}, "ShiningEffect_4.png")
        .run(forever(moveTo(2s, Vec2{260, -260}), wait(500ms), place(kShineStart)));
}

void ParvolaSelectionScreen::addStarTotal() {
    auto& plate = add<Sprite>({.at = {527, 677}, .z = 20}, "FD_TotalStar.png");
    // The total shrinks to fit inside the pill, clear of its rim and of the star.
    plate.add<Label>({.at = plate.center() + Vec2{20, 0}}, fmt::format("{}", starTotal_),
                     TextStyle{.font = kShopFont, .size = 45, .box = {110, 26}});
}

void ParvolaSelectionScreen::LevelPressed(Button& button) {
    const int shop = button.actionTag() - kShopActionTag;
    if (!isShopOpen(shop, starTotal_)) {
        showLockedMessage(button, shop);
        return;
    }
    pickShop(shop);
}

void ParvolaSelectionScreen::pickShop(int shop) {
    Button& button = *shopButtons_.at(shop);
    input().setEnabled(false);
    TapEffect(button);
    button.adopt(rays_->shared_from_this());
    rays_->setPosition(button.center());
    rays_->setZ(-1);
    PlayParticleToolComplete(*this, button.positionIn(*this), true);
    background_.run(wait(kActionDelay), [shop] {
        globals.WHICHPARVOLA = shop + 1;
        goTo(Route::Hub, roundFade(1s));
    });
}

void ParvolaSelectionScreen::pressEarlyUnlock(Button& button) {
    if (isPending()) return;
    TapEffect(button);
    const int shop = button.actionTag() - kEarlyUnlockActionTag;
    background_.run(wait(kActionDelay), [this, shop] { ShowEarlyUnlock(shop); });
}

void ParvolaSelectionScreen::ShowEarlyUnlock(int shop) {
    panel_->open(shop, stars_.at(shop));
    scroll_.setTouchEnabled(false);
    setShopTouches(false);
    // On the panel, not the background, so that its buttons answer at once.
    panel_->run(FxSoundAction("level popup up in.mp3", 520ms));
}

void ParvolaSelectionScreen::HideEarlyUnlock() {
    scroll_.setTouchEnabled(true);
    panel_->close();
    setShopTouches(true);
}

void ParvolaSelectionScreen::setShopTouches(bool enabled) {
    for (Button* shop : shopButtons_) shop->setTouchEnabled(enabled);
    for (const auto& early : earlyUnlockButtons_)
        if (auto button = early.lock()) button->setTouchEnabled(enabled);
}

void ParvolaSelectionScreen::buy(const EarlyUnlockOffer& offer) {
    if (getDiamond() < offer.price) {
        openNotEnough(*this, kNotEnoughZ, Wallet::Diamonds);
        return;
    }
    // Paid and opened in one go, before any show, so that leaving now loses neither.
    DECDiamond(offer.price);
    markShopOpen(offer.shop);
    HideEarlyUnlock();
    background_.run(wait(kActionDelay), [this, shop = offer.shop] {
        Button& button = *shopButtons_.at(shop);
        unlockShopButton(button, shop);
        UnlockEffect(*this, button);
    });
}

bool ParvolaSelectionScreen::onTouchBegan(Vec2 at) {
    tapWallet(at);
    if (panel_->isOpen())
        tapEarlyUnlockPanel(at);
    else
        tapBackButton(at);
    return true;
}

bool ParvolaSelectionScreen::tapWallet(Vec2 at) { return wallet_.tap(at); }

void ParvolaSelectionScreen::tapEarlyUnlockPanel(Vec2 at) {
    // A second tap while the first one's answer is on its way does nothing; two closings would be one too many.
    if (isPending()) return;
    Sprite& close = panel_->closeButton();
    Sprite& diamond = panel_->diamondButton();
    if (close.contains(at)) {
        TapButtonSound();
        TapEffect(close);
        background_.run(wait(kActionDelay), [this] { HideEarlyUnlock(); });
    } else if (diamond.contains(at)) {
        Touch_Method(1s);
        TapButtonSound();
        TapEffect(diamond);
        background_.run(wait(kActionDelay), [this, offer = panel_->offer()] { buy(offer); });
    }
}

void ParvolaSelectionScreen::tapBackButton(Vec2 at) {
    if (!backButton_->contains(at) || isPending()) return;
    TapButtonSound();
    TapEffect(*backButton_);
    background_.run(wait(kActionDelay), [] { goTo(Route::Title, roundFade(500ms)); });
}

void ParvolaSelectionScreen::onKeyBack() {
    disableInput();
    audio().stopAllEffects();
    unscheduleAll();
    goTo(Route::Title, roundFade(500ms));
}

}  // namespace parvola
