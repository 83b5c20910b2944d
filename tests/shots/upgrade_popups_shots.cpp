/*
 * Photographs the upgrade and boost popups of shop 4, two of the pictures in other languages. With
 * each call, shoot starts a fresh game on the given level, runs the caller's taps, lets the settle
 * time pass and saves the picture.
 */
#include "engine/services/store.h"
#include "state/balances.h"
#include "state/globals.h"
#include "state/keys.h"
#include "upgrades/overlay_access.h"

namespace parvola {
namespace {

/// Shop 4's overlay on a level, with one of its icons or boost buttons tapped and the popup in.
void shoot(int level, const std::function<void(Game&, Parvola_4&)>& open, const std::string& name,
           Seconds settle = 1.2s) {
    Game game{{.draws = true, .shop = 4, .level = level}};
    Parvola_4& shop = shopOf(game);
    open(game, shop);
    game.advance(settle);
    game.screenshot(name);
}

}  // namespace

TEST(Shots, upgrade_popups) {
    shoot(
        5, [](Game& game, Parvola_4& shop) { game.tap(iconOf(shop, 4)); }, "upgrade_popup_for_sale");
    shoot(
        5, [](Game& game, Parvola_4& shop) { game.tap(iconOf(shop, 0)); }, "upgrade_popup_locked");
    // Icon 0 again, on level 11 instead of 5, so only the level differs from the locked picture.
    shoot(
        11, [](Game& game, Parvola_4& shop) { game.tap(iconOf(shop, 0)); }, "upgrade_popup_new_on_level");
    shoot(
        5,
        [](Game& game, Parvola_4& shop) {
            game.tap(iconOf(shop, 4));
            // The settle time of shoot starts only after this function returns, so the popup needs
            // its own time here before its BUY label is looked up.
            game.advance(1.1s);
            game.tap(*labelWith(overlayOf(shop), "BUY"));
        },
        "upgrade_popup_buying", 400ms);
    shoot(
        5, [](Game& game, Parvola_4&) { game.tap("shop_1_music_powerup_btn.png"); }, "boost_popup_music");
    shoot(
        5, [](Game& game, Parvola_4&) { game.tap("shop_1_time_powerup_btn.png"); }, "boost_popup_time");
    shoot(
        5,
        [](Game& game, Parvola_4&) {
            game.tap("shop_1_time_powerup_btn.png");
            game.advance(1.1s);
            game.tap("M_Timer_BUYBtn.png");
        },
        "boost_popup_bought_time", 1.7s);
    for (const auto& language : {std::pair{4, "_french"}, std::pair{29, "_russian"}}) {
        const int column = language.first;
        shoot(
            5,
            [column](Game& game, Parvola_4&) {
                // Set after the launch and before the tap that opens the popup.
                globals.LanguageID = column;
                game.tap("shop_1_music_powerup_btn.png");
            },
            std::string("boost_popup_music") + language.second);
    }
    // Otherwise the global would be left at 29, the loop's last column.
    globals.LanguageID = kDefaultLanguage;
}

}  // namespace parvola
