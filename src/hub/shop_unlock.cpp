/*
 * Holds the rule for whether a shop is open and dresses its button to match. A shop opens through
 * enough stars or through a stored flag, and both the star check and a purchase write that flag
 * with markShopOpen. The locking and unlocking routines work as a pair, joined by the child tags
 * under which the lock's parts are added. Indexes count from 0.
 */
#include "hub/shop_unlock.h"

#include <fmt/core.h>

#include "engine/services/audio.h"
#include "engine/services/store.h"
#include "kit/effects.h"
#include "kit/texts.h"
#include "kit/timed_actions.h"
#include "state/keys.h"

namespace parvola {
namespace {

constexpr Vec2 kMessageAt{172.5f, 314.5f};
constexpr float kEarlyUnlockY = 80;
constexpr int kUnlockEffectZ = 5000;
constexpr Color kEarlyUnlockOutline{200, 30, 40};

// Indexes outside this range, negative ones included, count as open, and the test comes before the
// star table is read with at().
bool isLockable(int index) { return index >= 0 && index < kShopOpenFromStart; }

}  // namespace

// Reaching the star count exactly is enough. The flag keeps a shop open that was bought with fewer
// stars.
bool isShopOpen(int index, int starTotal) {
    if (!isLockable(index)) return true;
    return starTotal >= kUnlockStars.at(index) || store().getBool(keys::shopOpened(index));
}

// Gives true once per shop: the first call with enough stars writes the flag, and later calls find
// it and give false. A shop bought earlier already has the flag and gives false as well, so false
// does not mean locked; isShopOpen answers that.
bool opensByStarsNow(int index, int starTotal) {
    if (!isLockable(index) || starTotal < kUnlockStars.at(index) || store().getBool(keys::shopOpened(index)))
        return false;
    markShopOpen(index);
    return true;
}

void markShopOpen(int index) { store().setBool(keys::shopOpened(index), true); }

std::string shopPicture(int index) { return fmt::format("MainTruckButton_{}.png", index); }

void lockShopButton(Button& shop, int index, Button::Callback onEarlyUnlock) {
    const std::string grey = fmt::format("MainTruckButton_{}_Gray.png", index);
    shop.setPictures({.normal = grey, .pressed = grey});
    shop.setOpacity(kLockedOpacity);

    auto& line = shop.add<Sprite>({.at = shop.center(), .tag = kLockLineTag}, "LockBlueLine.png");
    const Vec2 middle = line.center();
    line.add<Sprite>({.at = middle + Vec2{-100, 0}, .tag = kLockSignTag}, "LockVendrel.png");
    addTranslatedLabel(line, {.at = middle + Vec2{40, 0}}, "Locked",
                       {.font = kShopFont, .size = 50, .outline = {kBlack, 2}, .box = {236, 40}});

    // The action tag carries the index: shop 2 gets kEarlyUnlockActionTag + 2, and the press
    // handler subtracts the base to get 2 back.
    auto& early = shop.add<Button>({.at = {shop.center().x, kEarlyUnlockY}, .tag = kEarlyUnlockTag},
                                   ButtonPictures{"LS_DaimondPanel.png", "LS_DaimondPanel.png", "LS_DaimondPanel.png"},
                                   std::move(onEarlyUnlock), kEarlyUnlockActionTag + index);
    // Numbers keep their face in every language, and so does this caption.
    early.add<Label>({.at = early.center() + Vec2{20, 0}}, fmt::format("{}", kEarlyUnlockPrice.at(index)),
                     TextStyle{.font = kShopFont, .size = 50, .box = {105, 40}});
    early.add<Label>({.at = {early.center().x, early.size().height + 15}}, MultiLanguage("Early Unlock"),
                     TextStyle{.font = kShopFont, .size = 30, .outline = {kEarlyUnlockOutline, 2}, .box = {170, 24}});
}

// Removing the line takes its sign and caption along, since they are its children. A part that is
// not there is skipped.
void unlockShopButton(Button& shop, int index) {
    for (const int tag : {kLockLineTag, kEarlyUnlockTag})
        if (Node* part = shop.childWithTag(tag)) part->removeFromParent();
    shop.setPictures({.normal = shopPicture(index), .pressed = shopPicture(index)});
    shop.setOpacity(kOpaque);
}

// Touch stays off while the message shows, so repeated taps cannot stack messages. It returns
// after 300 ms + 3 s + 300 ms = 3.6 s, just before the message goes.
void showLockedMessage(Button& shop, int index) {
    shop.setTouchEnabled(false);
    auto& message = shop.add<Sprite>({.at = kMessageAt, .scale = 0}, "Popup_Common_TextPopup.png");
    message.add<Label>({.at = message.center() + Vec2{0, 5}},
                       fmt::format("You Have To Collect {} Stars To Unlock This Level", kUnlockStars.at(index)),
                       TextStyle{.font = kShopFont, .size = 40, .color = kBlack, .box = {268, 84}, .align = {0.5f, 1}});
    message.run(FxSoundAction("walkthrough girl text popup.mp3", 650ms));
    message.run(
        scaleTo(300ms, 1, backOut), wait(3s), scaleTo(300ms, 0, backIn), [&shop] { shop.setTouchEnabled(true); },
        removeSelf());
}

// The glow belongs to the screen, so the shop's position is converted first. The particles start
// on the shop after 200 + 100 + 500 = 800 ms, through a reference, so the shop button must live at
// least that long.
void UnlockEffect(Node& screen, Node& shop) {
    audio().playEffect("card match particle.mp3");
    auto& glow =
        screen.add<Sprite>({.at = shop.positionIn(screen), .z = kUnlockEffectZ, .opacity = 0}, "UnlockEffect.png");
    glow.run(
        fadeTo(200ms, kOpaque), wait(100ms), together(scaleTo(500ms, 7), fadeOut(500ms)),
        [&shop] { AddParticle(shop, "ToolUpgradeParticle2.plist", shop.center(), {.removesWhenFinished = true}); },
        wait(1s), removeSelf());
}

}  // namespace parvola
