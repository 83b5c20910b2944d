#include <utility>

#include "levelflow/fail_popup.h"
#include "levelflow/pause_screen.h"
#include "levelflow/success_popup.h"
#include "state/globals.h"
#include "state/level_result.h"
#include "support/game.h"
#include "support/level_record.h"
#include "support/stand_in_shop.h"

namespace parvola {
namespace {

constexpr int kGerman = 19;
constexpr int kRussian = 29;

// The win is recorded before the popup is added, and DisplayStar comes last, after Create_PlayArea
// has run. Nothing is drawn here: the caller advances the clock to the moment it wants, such as
// 4.6s and then 3s more.
void showSuccess(Game& game, int shopNumber) {
    recordAWin(8, 57, 9);
    const StandInShop shop{game.scene(), shopNumber, true};
    auto& popup = shop.add<SuccessPopup>(kResultPopupTag);
    popup.PauseMethod();
    popup.Create_PlayArea();
    popup.DisplayStar(100);
}

}  // namespace

TEST(Shots, success) {
    Game game{{.draws = true}};
    showSuccess(game, 1);
    game.advance(4.6s);
    game.screenshot("success_counting");
    game.advance(3s);
    game.screenshot("success");
}

TEST(Shots, success_shop4) {
    Game game{{.draws = true}};
    showSuccess(game, 4);
    game.advance(7.6s);
    game.screenshot("success_shop4");
}

TEST(Shots, success_two_stars) {
    Game game{{.draws = true}};
    recordAWin(8, 57, 9);
    // Overrides the star count after recordAWin and before the popup exists, which is why this
    // test can't go through showSuccess.
    setCurLevel_GetStar(2);
    const StandInShop shop{game.scene(), 1, true};
    auto& popup = shop.add<SuccessPopup>(kResultPopupTag);
    popup.PauseMethod();
    popup.Create_PlayArea();
    popup.DisplayStar(70);
    game.advance(7.6s);
    game.screenshot("success_two_stars");
}

TEST(Shots, fail) {
    for (const int shop : {1, 4}) {
        Game game{{.draws = true}};
        recordALoss(4);
        const StandInShop level{game.scene(), shop, true};
        level.add<FailPopup>(kResultPopupTag);
        game.advance(3s);
        game.screenshot(shop == 4 ? "fail_shop4" : "fail");
    }
}

TEST(Shots, results_in_other_languages) {
    for (const auto& [language, suffix] : {std::pair{kGerman, "_de"}, std::pair{kRussian, "_ru"}}) {
        {
            // The inner braces end this Game before the fail popup's Game below is built, so the
            // two never overlap.
            Game game{{.draws = true}};
            globals.LanguageID = language;
            showSuccess(game, 1);
            game.advance(7.6s);
            game.screenshot(std::string("success") + suffix);
        }
        Game game{{.draws = true}};
        globals.LanguageID = language;
        recordALoss(4);
        const StandInShop level{game.scene(), 4, true};
        level.add<FailPopup>(kResultPopupTag);
        game.advance(3s);
        game.screenshot(std::string("fail_shop4") + suffix);
    }
    globals.LanguageID = kDefaultLanguage;
}

TEST(Shots, pause) {
    Game game{{.draws = true}};
    const StandInShop shop{game.scene(), 2, true};
    // Pauses the shop's layer before PauseScreen is added, so the screen itself isn't part of the
    // tree being paused.
    shop.layer().pauseTree();
    globals.effects = 0;
    shop.add<PauseScreen>(kPauseMenuTag, [] {});
    game.advance(1s);
    game.screenshot("pause");
    game.tap(*game.find("PauseBtn_2.png"));
    game.advance(1s);
    game.screenshot("pause_exit");
}

TEST(Shots, pause_settings) {
    for (const auto& [column, name] : {std::pair{13, ""}, std::pair{19, "_german"}, std::pair{29, "_russian"}}) {
        Game game{{.draws = true}};
        globals.LanguageID = column;
        const StandInShop shop{game.scene(), 2, true};
        shop.layer().pauseTree();
        auto& pause = shop.add<PauseScreen>(kPauseMenuTag, [] {});
        game.advance(1s);
        pause.walk([&game](Node& node) {
            const auto* sprite = dynamic_cast<const Sprite*>(&node);
            // The picture name alone isn't enough here: the pause test taps a PauseBtn_2.png as
            // well and calls its shot the exit one. The position must match exactly, so if the
            // button moves in PauseScreen, nothing is tapped.
            if (sprite && sprite->picture().name == "PauseBtn_2.png" && sprite->position() == Vec2{743, 420})
                game.tap(*sprite);
        });
        game.advance(2.5s);
        game.screenshot(std::string("pause_settings") + name);
    }
}

}  // namespace parvola
