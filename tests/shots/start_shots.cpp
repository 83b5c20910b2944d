/*
 * Takes pictures of the splash screen, the title screen and the title 400 ms after a tap.
 */
#include "support/game.h"

namespace parvola {

TEST(Shots, splash) {
    Game game{{.draws = true, .staysOnSplash = true}};
    game.screenshot("splash");
}

TEST(Shots, title) {
    Game game{{.draws = true}};
    game.screenshot("title");
    game.tap("MS_Play.png");
    game.advance(400ms);
    game.screenshot("title_play");
}

}  // namespace parvola
