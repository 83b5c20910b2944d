/*
 * Builds the popup that sells five boosts for 50 diamonds and handles its two buttons. The kind is
 * read once at creation and decides the pictures, the words and the store key. A touch is tried on
 * BUY and then on the X; a purchase takes the diamonds, adds to the stock and tells the overlay,
 * and both ways out end in `leave`, which moves the popup away and removes it.
 */
#include "upgrades/music_and_timer.h"

#include "engine/services/store.h"
#include "engine/widgets/label.h"
#include "kit/effects.h"
#include "kit/popups.h"
#include "kit/sounds.h"
#include "kit/texts.h"
#include "state/balances.h"
#include "state/globals.h"
#include "state/keys.h"
#include "upgrades/upgrade.h"

namespace parvola {
namespace {

// The labels "50" and "-50" are written out below, as is the "+5" for the stock, so a new number
// here has to be changed there too.
constexpr int kPrice = 50;
constexpr int kStockPerPurchase = 5;
constexpr auto kFont = "upcjb.ttf";

/// The dark blue of the title, the green of the description and the light blue of the stock and of BUY.
constexpr Color kTitleBlue{0, 113, 192};
constexpr Color kDescriptionGreen{0, 175, 110};
constexpr Color kLightBlue{0, 183, 246};

TextStyle upcjb(float size, Color color, Size box) { return {.font = kFont, .size = size, .color = color, .box = box}; }

}  // namespace

// The buttons are reference members and so are created before the backdrop and the board; that
// they lie above these rests on `z`, not on the order of adding.
MusicAndTimer::MusicAndTimer(Upgrade& overlay)
    : Screen(1s),
      overlay_(overlay),
      music_(globals.IsMusicOpen),
      buy_(add<Sprite>({.at = {623, 223}, .z = 50}, "M_Timer_BUYBtn.png")),
      close_(add<Sprite>({.at = {840, 590}, .z = 1}, "Upgrade_popup_close.png")) {
    announceScreen("Tovaline : MusicAndTimer");
    add<Sprite>({.at = kWindowCenter}, "Complete_PopupBg_Dark.png");
    auto& board = add<Sprite>({.at = kWindowCenter}, "M_Timer_Popup.png");

    auto& picture = board.add<Sprite>({.at = {220, 238}}, music_ ? "M_Timer_Music.png" : "M_Timer_Watch.png");
    picture.run(forever(scaleTo(500ms, 1.1f, backOut), scaleTo(500ms, 1, backIn), wait(1s)));
    auto& diamond = board.add<Sprite>({.at = {214, 67}}, "M_Timer_Diamond.png");
    addTranslatedLabel(diamond, {.at = diamond.center() + Vec2{25, 0}}, "+5 Stokes!", upcjb(40, kLightBlue, {144, 28}));

    ScaleInOutEffect(buy_);
    buy_.add<Label>({.at = buy_.center() - Vec2{40, 0}}, "50", upcjb(25, kWhite, {34, 26}));
    // BUY fills the face between the price's badge and the pill's round end: its box reaches further right than left.
    addTranslatedLabel(buy_, {.at = buy_.center() + Vec2{20, 0}, .anchor = {0.34f, 0.5f}}, "BUY",
                       upcjb(55, kLightBlue, {110, 36}));

    addTranslatedLabel(board, {.at = {521, 351}}, music_ ? "JUKEBOX" : "EXTRA HOUR", upcjb(60, kTitleBlue, {400, 64}));
    addTranslatedLabel(
        board, {.at = {516, 247}},
        music_ ? "MAKES YOUR CUSTOMERS SUPER HAPPY FOR A LIMITED TIME!" : "KEEP YOUR SHOP OPEN FOR AN EXTRA HOUR!",
        upcjb(50, kDescriptionGreen, {350, 150}));
    // Every touch stays here until the popup is gone, also while it ignores them itself.
    setSwallowing(true);
}

bool MusicAndTimer::onTouchBegan(Vec2 at) {
    tapBuy(at);
    tapClose(at);
    return true;
}

void MusicAndTimer::tapBuy(Vec2 at) {
    if (!buy_.contains(at)) return;
    Touch_Method(1.5s);
    ItemEffect1(buy_);
    TapSound();
    // Exactly 50 diamonds are enough.
    if (getDiamond() < kPrice) {
        Touch_Method(2s);
        openNotEnough(*this, 51, Wallet::Diamonds);
        return;
    }
    buy();
}

void MusicAndTimer::buy() {
    auto& price = add<Label>({.at = buy_.position(), .z = 100}, "-50",
                             TextStyle{.font = "comicbd_0.ttf", .size = 40, .outline = {{4, 61, 91}, 1}});
    price.run(moveBy(500ms, {0, 30}, backOut), fadeOut(200ms), removeSelf());
    INCDiamond(-kPrice);
    const auto* key = music_ ? keys::kMusicBoosts : keys::kTimeBoosts;
    store().add(key, kStockPerPurchase);
    // Read back after the addition, so the overlay gets the total: 3 in stock become 8.
    const int stock = store().getInt(key);
    overlay_.showStock(music_, stock);
    // The popup is gone after 1 s of waiting and 500 ms of moving, within these 2 s.
    Touch_Method(2s);
    leave(1s);
}

void MusicAndTimer::tapClose(Vec2 at) {
    if (!close_.contains(at)) return;
    TapSound();
    ItemEffect1(close_);
    Touch_Method(10s);
    leave(500ms);
}

void MusicAndTimer::leave(Seconds delay) { run(wait(delay), moveTo(500ms, {0, 1000}, backIn), removeSelf()); }

}  // namespace parvola
