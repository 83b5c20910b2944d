/*
 * Builds the overlay shown over the shop before a level and answers its touches. On creation it
 * walks the shop's lock groups and gives each group one icon, granting on the way an item that is
 * new on the current level. An icon carries its own state: the tag holds the item and the opacity
 * tells whether it is for sale, and a tap hands both on to the popup. The icons wait off the
 * screen until placeOverTheShop moves those with a lock into view.
 */
#include "upgrades/upgrade.h"

#include <fmt/core.h>

#include "bridge/demo_class.h"
#include "engine/scene/input.h"
#include "engine/services/store.h"
#include "kit/effects.h"
#include "kit/routes.h"
#include "kit/sounds.h"
#include "kit/texts.h"
#include "state/balances.h"
#include "state/globals.h"
#include "state/keys.h"
#include "state/shop_config.h"
#include "upgrades/music_and_timer.h"
#include "upgrades/upgrade_popup.h"

namespace parvola {
namespace {

constexpr Vec2 kAway{100000, 100000};
// Both look like full opacity on the screen. The one step between them is a mark that tapIcon
// compares, so a fade or another setOpacity on an icon would lose whether its item is for sale.
constexpr int kLockedOpacity = 254;
constexpr int kForSaleOpacity = 253;

/// An item whose unlock level is stored as 0 came by level, and is no longer for sale.
bool isOwned(int item) {
    const keys::Upgrade record{globals.WHICHPARVOLA, item};
    return store().getInt(record.owned()) == 1 || currentShopConfig().GetUnlockedItemLevel(item) == 0;
}

Upgrade::Boost addBoost(Node& overlay, const char* picture, Vec2 at, Vec2 plusAt, int stock) {
    Upgrade::Boost boost;
    boost.button = &overlay.add<Sprite>({.at = at, .z = 50}, picture);
    boost.plus = &boost.button->add<Sprite>({.at = plusAt, .z = 50}, "shop_1_powerup_plus_btn.png");
    // With a stock of 0 the background and the label are still created, but hidden, because
    // showStock later reaches them through these pointers without a null check.
    const bool shows = stock > 0;
    boost.stockBackground =
        &boost.button->add<Sprite>({.at = {10, 10}, .z = 50, .visible = shows}, "Timer_Score_Bg.png");
    boost.stock = &boost.button->add<Label>({.at = {10, 10}, .z = 50, .visible = shows}, fmt::format("{}", stock),
                                            TextStyle{.font = "comicbd_0.ttf", .size = 30, .color = {231, 11, 113}});
    return boost;
}

}  // namespace

Upgrade::Upgrade(UpgradeHost& shop)
    : Screen(1s),
      shop_(shop),
      back_(add<Sprite>({.z = 50}, "MainscreenBackButton.png")),
      start_(add<Sprite>({.at = shop.startButtonPosition(), .z = 50}, "StartBtn.png")) {
    announceScreen("Tovaline : Upgrade");
    add<Sprite>({.at = kWindowCenter, .z = 49}, "Complete_PopupBg_Dark.png");
    music_ = addBoost(*this, "shop_1_music_powerup_btn.png", {174, 659}, {108, 5}, store().getInt(keys::kMusicBoosts));
    time_ = addBoost(*this, "shop_1_time_powerup_btn.png", {347, 658}, {105, 7}, store().getInt(keys::kTimeBoosts));
    ScaleInOutEffect(start_);
    addTranslatedLabel(start_, {.at = start_.center() + Vec2{5, 5}}, "Start",
                       {.font = "comicbd_0.ttf", .size = 35, .box = {180, 35}});
    // buildIcons stores the ownership of items it grants, and MaintainItems reads it to hide their
    // locks. In the other order an item granted just now would be passed over.
    buildIcons();
    MaintainItems();
    setSwallowing(true);
    input().setEnabled(true);
}

void Upgrade::placeOverTheShop() {
    // A shop point goes from the parent's space to the window and from there into the overlay's
    // own space, so the overlay must have a parent by now.
    const auto inShop = [this](Vec2 shopPoint) { return toLocal(parent()->toWindow()(shopPoint)); };
    back_.setPosition(inShop(shop_.pauseButtonPosition()));
    for (std::size_t icon = 0; icon < icons_.size(); ++icon) {
        // An empty or expired handle leaves the icon at kAway. The 50 is added after the
        // conversion, so it counts in the overlay's units.
        if (const auto lock = iconLocks_[icon].lock())
            icons_[icon]->setPosition(toLocal(lock->windowPosition()) + Vec2{0, 50});
    }
}

void Upgrade::buildIcons() {
    const int shop = globals.WHICHPARVOLA;
    for (const auto& group : globals.UnlockItems) {
        auto& icon = add<Sprite>({.at = kAway, .z = 51}, "upgrade_blue_img.png");
        auto& rays = icon.add<Sprite>({.at = icon.center() - Vec2{0, 20}, .z = -1, .scale = 0.5f, .visible = false},
                                      "RecomRays.png");
        rays.run(forever(rotateBy(5s, 360)));
        // Both lists grow by one for every group, even one with nothing to show, so a single index
        // fits the group, its icon and its lock.
        icons_.push_back(&icon);
        iconLocks_.emplace_back();

        // The walk ends at the first item that is granted now or not yet owned. With the first
        // item owned and the second and third not, the second gets the icon, which stays blue and
        // is marked for sale, and the third is not looked at.
        for (std::size_t index = 0; index < group.size(); ++index) {
            const auto lock = group[index].lock();
            if (!lock) continue;
            const int item = lock->tag();
            const keys::Upgrade record{shop, item};
            // This test has to come before isOwned, which would report a new item as not owned and
            // have it shown as locked or for sale. On a later visit at the same level the item is
            // already owned, so the walk moves on to the next one.
            if (store().getInt(record.level()) == globals.whichLevel && store().getInt(record.owned()) == 0 &&
                store().getInt(record.isNew()) == 1) {
                // New on this level, and free.
                store().setInt(record.owned(), 1);
                icon.setTag(item);
                const float scale = icon.scale();
                icon.run(
                    forever(together(scaleTo(1s, scale + 0.1f), jumpBy(1s, {}, {.height = 5})), scaleTo(200ms, scale)));
                icon.setPicture("upgrade_orange_img.png");
                rays.show();
                iconLocks_.back() = lock;
                break;
            }
            if (!isOwned(item)) {
                if (index == 0) icon.setPicture("upgrade_gray_img.png");
                icon.setOpacity(index == 0 ? kLockedOpacity : kForSaleOpacity);
                icon.setTag(item);
                iconLocks_.back() = lock;
                break;
            }
        }
    }
}

void Upgrade::MaintainItems() const {
    for (const auto& group : globals.UnlockItems) {
        for (const auto& handle : group) {
            if (const auto lock = handle.lock(); lock && isOwned(lock->tag())) lock->hide();
        }
    }
}

void Upgrade::takeAwayIcon(std::size_t index) const {
    // The icon is parked rather than erased, so the indexes of the others still hold. A negative
    // index turned into size_t becomes huge and fails the bound.
    if (index < icons_.size()) icons_[index]->setPosition(kAway);
}

void Upgrade::showStock(bool music, int stock) const {
    const Boost& boost = music ? music_ : time_;
    boost.stockBackground->show();
    boost.stock->setText(fmt::format("{}", stock));
    boost.stock->show();
}

bool Upgrade::onTouchBegan(Vec2 at) {
    // An icon and a boost button do not end the touch: Start beneath them still may.
    tapIcon(at);
    tapBoost(at);
    // tapStart ends by taking the overlay off its parent; the || then skips tapBack, which would
    // go on using the overlay's members.
    static_cast<void>(tapStart(at) || tapBack(at));
    return true;
}

bool Upgrade::tapIcon(Vec2 at) {
    for (std::size_t index = 0; index < icons_.size(); ++index) {
        Sprite& icon = *icons_[index];
        if (!icon.contains(at)) continue;
        TapSound();
        // The popup reads it as it is built.
        globals.availableToUnlock = icon.opacity() == kForSaleOpacity;
        // A granted item's icon has neither opacity mark, so like a locked one it opens a popup
        // without buttons to buy. The index goes along so that the popup can have this icon taken
        // away.
        add<UpgradePopup>({.z = 200}, *this, shop_).SetInfo(icon.tag(), static_cast<int>(index));
        return true;
    }
    return false;
}

bool Upgrade::tapBoost(Vec2 at) {
    for (const bool music : {true, false}) {
        const Boost& boost = music ? music_ : time_;
        if (!boost.plus->contains(at) && !boost.button->contains(at)) continue;
        Touch_Method(1s);
        TapSound();
        TapEffect(*boost.button);
        globals.IsMusicOpen = music;
        auto& popup = add<MusicAndTimer>({.at = {0, 2000}, .z = 10000}, *this);
        // Half a second of waiting and half a second of sliding put the popup in place one second
        // after the tap.
        popup.run(wait(500ms), moveTo(500ms, {0, 0}, backOut));
        return true;
    }
    return false;
}

bool Upgrade::tapStart(Vec2 at) {
    if (!start_.contains(at) || !start_.isVisible()) return false;
    ItemEffect1(start_);
    TapSound();
    shop_.openAfterUpgrade();
    shop_.UpdateMusicTimerCount();
    if (Node* button = shop_.serveDirectlyButton(); button && getPowerUP(kServeDirectly)) {
        const Vec2 onScreen{static_cast<float>(globals.I5_Width) + 920, globals.isIphone5 ? 645.0f : 710.0f};
        // The delayed move runs on the shop's button and not on the overlay, which is removed just
        // below, long before the 15 seconds are over.
        button->run(wait(15s), place(onScreen));
    }
    removeFromParent();
    return true;
}

bool Upgrade::tapBack(Vec2 at) {
    if (!back_.contains(at) || back_.isBusy()) return false;
    TapSound();
    TapEffect(back_);
    demoClass::ShowFullScreenAd();
    goTo(Route::Hub, fadeThroughBlack(1s));
    return true;
}

}  // namespace parvola
