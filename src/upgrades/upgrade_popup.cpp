/*
 * Shows one item of the shop and, when it is for sale, unlocks it for coins or for a watched
 * video. The constructor decides from a global flag whether the buttons exist, and SetInfo then
 * fills in the texts, the picture and the price, so it must follow before any touch. A purchase
 * reaches unlock() within the tap itself, while a video reaches it through a poll that runs every
 * frame until the reward is there. After either one the whole popup slides away and removes
 * itself.
 */
#include "upgrades/upgrade_popup.h"

#include <fmt/core.h>

#include <algorithm>

#include "bridge/demo_class.h"
#include "engine/scene/input.h"
#include "engine/services/random.h"
#include "engine/services/store.h"
#include "kit/effects.h"
#include "kit/factories.h"
#include "kit/popups.h"
#include "kit/sounds.h"
#include "state/balances.h"
#include "state/globals.h"
#include "state/keys.h"
#include "state/progress.h"
#include "state/shop_config.h"
#include "upgrades/upgrade.h"

namespace parvola {
namespace {

constexpr auto kVideoPoll = "UnlockVideo";
// The content starts this far up and moves down by the same amount, 1500 - 1500 = 0, so it comes
// to rest at the popup's origin.
constexpr float kSlide = 1500;
constexpr Vec2 kCoinBurstAt{625, 300};
constexpr Vec2 kWalletCoins{279, 744};

TextStyle textStyle(Size box, Color color = kWhite, Outline outline = {}) {
    return {.font = "comicbd_0.ttf", .size = 35, .color = color, .outline = outline, .box = box};
}

// The move is relative, so it serves two nodes: closing slides the content away and leaves the
// dark background until the removal, while an unlock slides the popup as a whole.
Action slideAway() { return moveBy(1s, {0, kSlide}, backInOut); }

/// Whether the shop holds a lock for the item: BUY sells only what it can show unlocked at once.
bool shopHasLockOf(int item) {
    // The search covers every group, and a handle whose lock is gone counts as no lock.
    return std::ranges::any_of(globals.UnlockItems, [item](const auto& group) {
        return std::ranges::any_of(group, [item](const Handle<Sprite>& handle) {
            const auto lock = handle.lock();
            return lock && lock->tag() == item;
        });
    });
}

}  // namespace

UpgradePopup::UpgradePopup(Upgrade& overlay, UpgradeHost& shop)
    : Screen(1s),
      overlay_(overlay),
      shop_(shop),
      content_(add<Layer>({.at = {0, kSlide}, .z = 1})),
      close_(content_.add<Sprite>({.at = {848, 591}, .z = 1}, "Upgrade_popup_close.png")),
      picture_(content_.add<Sprite>({.at = {325, 393}, .z = 1}, "Upgrade_popup_item.png")),
      text_(content_.add<Label>({.at = {612, 407}, .z = 1}, "",
                                textStyle({316, 200}, {193, 50, 2}, {.color = kWhite, .width = 1}))) {
    announceScreen("Tovaline : UpgradePopup");
    add<Sprite>({.at = kWindowCenter}, "Complete_PopupBg_Dark.png");
    content_.add<Sprite>({.at = kWindowCenter}, "Upgrade_popup_bg.png");
    content_.add<Sprite>({.at = {325, 393}, .scale = 0.7f}, "LevelNumberRay.png").run(forever(rotateBy(5s, 360)));
    content_.run(moveBy(1s, {0, -kSlide}, backInOut));

    // Without the flag the four pointers stay null, and the tap methods and SetInfo test them to
    // tell that nothing is for sale.
    if (globals.availableToUnlock) {
        buy_ = &content_.add<Sprite>({.at = {509, 214}, .z = 1}, "upgrade_btn_buy.png");
        watchAd_ = &content_.add<Sprite>({.at = {718, 214}, .z = 1}, "upgrade_btn_buy.png");
        coin_ = &content_.add<Sprite>({.at = {627, 291}, .z = 1}, "upgrade_btn_coin.png");
        buy_->add<Label>({.at = buy_->center() + Vec2{0, 5}}, "BUY", textStyle({108, 40}));
        // The video button tells itself apart by a play sign beside its words.
        watchAd_->add<Sprite>({.at = {24, watchAd_->center().y}}, "upgrade_btn_video_glyph.png");
        watchAd_->add<Label>({.at = watchAd_->center() + Vec2{10, 0}}, "Watch Ad to unlock for free",
                             textStyle({108, 40}));
        priceLabel_ = &coin_->add<Label>({.at = coin_->center() + Vec2{5, 5}}, "100", textStyle({108, 40}));
    }
    setSwallowing(true);
    input().setEnabled(true);
}

void UpgradePopup::SetInfo(int item, int iconIndex) {
    item_ = item;
    iconIndex_ = iconIndex;
    const keys::Upgrade record{globals.WHICHPARVOLA, item};
    if (globals.availableToUnlock) {
        // The flag is used up here, after the constructor has read it, so the price below has to
        // go by priceLabel_ instead.
        globals.availableToUnlock = false;
        text_.setText(store().getString(record.info()));
    } else {
        // An item granted on this level shows its description; one still locked shows the text
        // about its unlocking.
        const bool newHere = store().getInt(record.level()) == globals.whichLevel;
        text_.setText(store().getString(newHere ? record.info() : record.unlockText()));
    }
    if (priceLabel_) {
        price_ = store().getInt(record.price());
        priceLabel_->setText(fmt::format("{}", price_));
    }
    picture_.setPicture(store().getString(record.picture()));
}

bool UpgradePopup::onTouchBegan(Vec2 at) {
    // The || chain lets one touch do one thing at most, with the close button tried first.
    tapClose(at) || tapBuy(at) || tapWatchAd(at);
    return true;
}

bool UpgradePopup::tapClose(Vec2 at) {
    // While the content is still sliding in, the close button does not answer.
    if (!close_.contains(at) || content_.isBusy()) return false;
    TapSound();
    ItemEffect1(close_);
    stopTakingInput();
    // The actions run on the content, so a lambda has to remove the popup; removeSelf here would
    // take away the content alone.
    content_.run(wait(500ms), slideAway(), [this] { removeFromParent(); });
    return true;
}

bool UpgradePopup::tapBuy(Vec2 at) {
    if (!buy_ || !buy_->contains(at)) return false;
    if (!shopHasLockOf(item_)) return true;
    TapSound();
    // A balance equal to the price is enough: with a price of 100, 100 coins pass and 99 open the
    // not-enough popup.
    if (price_ > getCoin()) {
        openNotEnough(content_, 100, Wallet::Coins);
        return true;
    }
    // Input stays off until the sequence below turns it on again, two seconds later. That step
    // stands before removeSelf because the sequence belongs to the popup that is being removed.
    input().setEnabled(false);
    audio().playEffect("ToolApplyParticle.mp3");
    AddParticle(*this, "ToolApplyParticle.plist", coin_->positionIn(*this), {.removesWhenFinished = true, .z = 10000});
    floatPrice();
    INCCoin(-price_);
    unlock();
    StarParticle(kCoinBurstAt);
    run(
        wait(1s), slideAway(), [] { input().setEnabled(true); }, removeSelf());
    return true;
}

void UpgradePopup::floatPrice() {
    auto& flying =
        createLabel(*coin_, fmt::format("{}", price_), "Marker Felt.ttf", coin_->center() + Vec2{0, 5}, 35, kNoTag);
    flying.restyle({.font = "Marker Felt.ttf", .size = 35, .box = {400, 70}});
    flying.setOpacity(0);
    // The label starts at opacity 0, appears at once, rises for 0.5 s and fades for 1 s, so it is
    // gone before the popup is removed after 2 s.
    flying.run(fadeIn(0s), moveBy(500ms, {0, 100}, backIn), fadeOut(1s), removeSelf());
}

bool UpgradePopup::tapWatchAd(Vec2 at) {
    if (!watchAd_ || !watchAd_->contains(at) || watchAd_->isBusy()) return false;
    TapSound();
    ItemEffect1(*watchAd_);
    demoClass::showVideoAd(keys::kItemVideo);
    // The name given here is the one stopTakingInput uses to end the poll.
    everyFrame(kVideoPoll, [this](Seconds) { pollVideo(); });
    return true;
}

void UpgradePopup::pollVideo() {
    if (!demoClass::checkInApp(keys::kItemVideo)) return;
    // The reward is reset before the unlock, so that one video pays for one item.
    store().setBool(keys::kItemVideo, false);
    unlock();
    run(wait(1s), slideAway(), removeSelf());
}

void UpgradePopup::unlock() {
    // Once it is unlocked, neither a late touch nor a late reward may take a second price for it.
    stopTakingInput();
    const keys::Upgrade record{globals.WHICHPARVOLA, item_};
    store().setInt(record.owned(), 1);
    const ShopConfig config = currentShopConfig();
    // Bought, it counts towards the shop's achievements as it would have on reaching its level.
    if (config.GetUnlockedItemLevel(item_) > 0) {
        for (const int row : shop_.unlockAchievementRows(item_)) CallAchivement(row);
    }
    // The level is set to 0 after the test above has read it and before CheckItemUnlocked, which
    // shows a station by that 0. An item with level 12 counts its achievement rows once; a second
    // pass would find 0 and count none.
    config.SetUnlockedItemLevel(item_, 0);
    shop_.CheckItemUnlocked();
    // A purchase or a video sets this mark as well as ownership, whereas an item granted by the
    // overlay gets ownership alone.
    store().setInt(record.bought(), 1);
    overlay_.takeAwayIcon(static_cast<std::size_t>(iconIndex_));
}

void UpgradePopup::stopTakingInput() {
    disableInput();
    // After a video this is called from within the poll's own callback, by way of unlock().
    unschedule(kVideoPoll);
}

void UpgradePopup::StarParticle(Vec2 at) {
    const bool round = (rng().next() & 1U) != 0;
    AddParticle(*this, round ? "CoinGenParticleRound.plist" : "CoinGenParticle.plist", at,
                {.removesWhenFinished = true, .z = 100});
    for (int i = 0; i < 3; ++i) {
        auto& coin = add<Sprite>({.at = at, .z = 100 - i, .scale = 0}, "CommonCoinOnDesk.png");
        AddParticle(coin, "CoinGenTail.plist", coin.center(), {.z = -1});
        // The coins start 200 ms apart. The third waits 400 ms, pops up for 300, rests 200, flies
        // for 1000 and fades for 100, which makes 2 s, the same as the wait and slide in tapBuy; a
        // longer flight would be cut off.
        coin.run(wait(200ms * i), together(scaleTo(200ms, 0.5f, bounceOut), jumpBy(300ms, {}, {.height = 20})),
                 wait(200ms), together(moveTo(1s, kWalletCoins), sequence(scaleTo(300ms, 2), scaleTo(700ms, 0.5f))),
                 fadeOut(100ms), removeSelf());
    }
}

}  // namespace parvola
