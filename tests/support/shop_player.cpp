/*
 * Takes a shop level to its result for a test, either at once, by setting the coin bar and ending
 * the timer, or by playing it through a derived player's `act`. `playLevel` and
 * `shootWalkthroughSteps` alternate one `act` with 150 ms of game time, so a touch that had no
 * effect gets another chance at the next look. What to make comes from `ordersOfKind`, which reads
 * the customers' bubbles.
 */
#include "support/shop_player.h"

#include <fmt/core.h>

#include <algorithm>
#include <tuple>

#include "levelflow/result_popup.h"
#include "levelflow/success_popup.h"
#include "state/globals.h"

namespace parvola {

void openTheShop(Game& game) {
    if (game.shows("StartBtn.png")) game.tap("StartBtn.png");
    game.advance(5s);
}

void playOutTheLevel(Game& game, ShopScene& shop, float coinProgress) {
    openTheShop(game);
    // The flag can be up once the sign has been tapped, which is what `walkthroughLevels` looks
    // for, so it is cleared only after that.
    globals.isWalkThrough = false;
    shop.topPanel().IncreaseCoinProgress(coinProgress);
    game.advance(1s);
    shop.TimerOverCallback();
    game.advance(7s);
}

int customersWaiting(ShopScene& shop) {
    int count = 0;
    for (int type = 0; type < kCustomerTypes; ++type) {
        const Customer& customer = shop.customers().customer(type);
        // The comparison adds 0 or 1. The scale must be exactly 1, so a bubble at 0.9 does not
        // count yet.
        count += customer.stage == Customer::Stage::AtCounter && customer.bubble->scale() == 1;
    }
    return count;
}

void shootTheResults(int shop) {
    constexpr int kRussian = 29;
    for (const auto& [won, column, end] :
         {std::tuple{true, kDefaultLanguage, "success"}, std::tuple{false, kDefaultLanguage, "fail"},
          std::tuple{false, kRussian, "fail_russian"}}) {
        Game game{{.draws = true, .shop = shop, .level = 2}};
        globals.LanguageID = column;
        playOutTheLevel(game, shopOf<ShopScene>(game), won ? 30.0f : 2.0f);
        game.screenshot(fmt::format("shop{}_{}", shop, end));
    }
    // The last round leaves Russian set, and `globals` outlives the game, so the default goes back
    // for whatever runs next.
    globals.LanguageID = kDefaultLanguage;
}

std::vector<int> walkthroughLevels(int shop) {
    std::vector<int> levels;
    for (int level = 1; level <= kLevelCount; ++level) {
        Game game{{.shop = shop, .level = level}};
        if (game.shows("StartBtn.png")) game.tap("StartBtn.png");
        game.advance(kFrame);
        if (globals.isWalkThrough) levels.push_back(level);
    }
    return levels;
}

bool ShopPlayer::playLevel(Seconds limit) {
    // The limit is game time: 20 minutes make at most 8000 looks.
    for (Seconds played{}; played < limit; played += 150ms) {
        // A result popup of another type than `SuccessPopup` gives false, the same answer as
        // running out of time.
        if (Node* result = shop_.childWithTag(kResultPopupTag)) return dynamic_cast<SuccessPopup*>(result);
        if (game_.shows("StartBtn.png")) {
            game_.tap("StartBtn.png");
        } else {
            act();
        }
        game_.advance(150ms);
    }
    return false;
}

void ShopPlayer::shootWalkthroughSteps(const std::string& name) {
    const Node* shown = nullptr;
    int step = 0;
    for (int moment = 0; moment < 600 && globals.isWalkThrough; ++moment) {
        // A change of the hinted node marks a new step, so two steps in a row that hint at the
        // same node would share one shot.
        if (shop_.hintedNode() != shown) {
            shown = shop_.hintedNode();
            game_.advance(1.6s);
            game_.screenshot(name + "_step_" + std::to_string(++step));
        }
        act();
        game_.advance(150ms);
    }
}

std::vector<ShopPlayer::Order> ShopPlayer::ordersOfKind(int kind) const {
    std::vector<Order> orders;
    const Character& customers = shop_.customers();
    for (int index = 0; index < kCustomerTypes; ++index) {
        const Customer& customer = customers.customer(customers.typeAt(index));
        if (customer.stage != Customer::Stage::AtCounter || customer.bubble->scale() != 1) continue;
        for (const Sprite* slot : customer.slots) {
            if (slot->tag() == kind) orders.push_back({&customer, slot});
        }
    }
    // Lowest percentage first: a customer at 20 comes before one at 60. The sort is stable, so
    // equal customers keep their order at the counter and one customer's slots stay in sequence.
    std::ranges::stable_sort(orders, {}, [](const Order& order) { return order.customer->red->percentage(); });
    return orders;
}

bool ShopPlayer::tap(const Node& node) {
    game_.tap(node);
    ++taps_;
    return true;
}

}  // namespace parvola
