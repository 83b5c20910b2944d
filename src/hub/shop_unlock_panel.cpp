/*
 * Builds the board that offers a locked shop for diamonds and fills it in afresh at each opening.
 * The constructor makes the pieces once and ends by closing the panel; open() then writes the
 * chosen shop's picture, price, stars and texts, and keeps shop and price in offer_ for the screen
 * to read through offer(). Position, visibility and scale change together in open() and close(),
 * and the scale is what isOpen() goes by.
 */
#include "hub/shop_unlock_panel.h"

#include <fmt/core.h>

#include <cstdlib>

#include "hub/shop_unlock.h"
#include "kit/texts.h"

namespace parvola {
namespace {

constexpr Vec2 kHolderShown{664, 392};
/// Out of sight above the window.
constexpr Vec2 kHolderHidden = kHolderShown + Vec2{0, 1500};
constexpr Color kBoardText{166, 86, 13};
constexpr Seconds kRaysTurn = 20s;

// By shop index, for 0 to 2 only; the shop that is open from the start has no entry.
constexpr std::array<const char*, 3> kDescriptions{
    "In this shop, you need to prepare & sell a variety of ice cream cones with delicious toppings.",
    "Unlock this shop to serve a number of scoop ice creams, cold drinks, fruit juice & candies.",
    "Unlock & Play this Parvola to prepare ice creams, creamy juice, cotton candy, cold drinks, cake & donuts."};

TextStyle boardText(Size box) { return {.font = kShopFont, .size = 50, .color = kBoardText, .box = box}; }

}  // namespace

// holder_ and diamond_ are parents of later members, so they must stay declared before them:
// members are built in the order of the class.
EarlyUnlockPanel::EarlyUnlockPanel()
    : holder_(add<Sprite>({.at = kHolderHidden}, "EarlyHolder.png")),
      shop_(holder_.add<Sprite>({.at = {-107, 249.5f}}, "EU_Trcuk_0.png")),
      diamond_(holder_.add<Sprite>({.at = {304, 37.5f}}, "LS_DaimondPanel.png")),
      price_(diamond_.add<Label>({.at = diamond_.center() + Vec2{20, 0}}, "",
                                 TextStyle{.font = kShopFont, .size = 50, .box = {105, 40}})),
      starsNeeded_(holder_.add<Label>({.at = {340, 115.5f}}, "", boardText({200, 40}))),
      description_(holder_.add<Label>({.at = {328, 301.5f}}, "", inPlayersLanguage(boardText({440, 150})))),
      close_(holder_.add<Sprite>({.at = {559, 480.5f}}, "CloseEarlyUnlock.png")),
      name_(holder_.add<Label>({.at = {319, 431.5f}}, "", inPlayersLanguage(boardText({375, 60})))) {
    add<Sprite>({.at = kWindowCenter, .z = -2}, "StartScreen_BG.png");
    add<Sprite>({.at = kWindowCenter, .z = -1}, "StartScreen_BGRays.png").run(forever(rotateBy(kRaysTurn, 360)));
    holder_.add<Sprite>({.at = {277, 118.5f}, .scale = 1.1f}, "LEL_EarnedStar.png");
    addTranslatedLabel(starsNeeded_, {.at = {83, 71}}, "To Unlock You Need", boardText({200, 40}));
    close();
}

// `shop` must be 0 to 2, as at() throws beyond the end of a table. Shop 1, for example, is offered
// at 100 diamonds.
void EarlyUnlockPanel::open(int shop, int shopStars) {
    offer_ = {.shop = shop, .price = kEarlyUnlockPrice.at(shop)};
    shop_.setPicture(fmt::format("EU_Trcuk_{}.png", shop));
    price_.setText(fmt::format("{}", offer_.price));
    starsNeeded_.setText(fmt::format("{}", std::abs(shopStars - kUnlockStars.at(shop))));
    name_.setText(MultiLanguage(kShopNames.at(shop)));
    description_.setText(MultiLanguage(kDescriptions.at(shop)));
    // Placed, not moved, so that no count of opening and closing can leave the board out of sight.
    holder_.setPosition(kHolderShown);
    setScale(1);
    Node::show();
}

void EarlyUnlockPanel::close() {
    Node::hide();
    holder_.setPosition(kHolderHidden);
    setScale(0);
}

}  // namespace parvola
