#include "play/open_close_board.h"

#include "kit/effects.h"
#include "kit/screen.h"
#include "kit/sounds.h"
#include "kit/texts.h"

namespace parvola {

ShopOpenClose::ShopOpenClose(ShopFloor& shop)
    : shop_(shop),
      board_(add<Sprite>({.at = {900, 1800}, .anchor = {0.5f, 1}}, "SOC_ShopStatus_O.png")),
      // The word keeps to the plank's lower part, below the top panel's timer that hides the plank's upper corner.
      label_(addTranslatedLabel(
          board_, {.at = {103.75f, 50.25f}, .anchor = {0.5f, 0.7f}}, "Open",
          {.font = "Arial Rounded MT Bold.ttf", .size = 50, .outline = {kBlack, 2}, .box = {150, 46}})),
      sparkle_(AddParticle(board_, "openCloseBoardParticle.plist", {board_.size().width / 2, 40},
                           {.stopped = true, .z = 10})),
      touches_(listenForTouches({.began = [](Vec2) { return true; }, .swallows = true})) {
    announceScreen("pellumar : ShopOpenClose");
    after(200ms, [this] { StartView(); });
}

void ShopOpenClose::StartView() {
    if (opening_) {
        // The shop starts 0.3 s after the sign has risen, and from then on touches pass.
        flip("Close", "Open", 1000, [this] {
            board_.run(wait(300ms), [this] {
                touches_.swallows = false;
                shop_.StartView();
            });
        });
    } else {
        flip("Open", "Close", 150, {});
    }
}

void ShopOpenClose::flip(const char* shown, const char* turnedTo, float drop, std::function<void()> then) {
    label_.setText(MultiLanguage(shown));
    board_.run(
        wait(200ms), moveBy(1s, {0, -drop}, backIn), wait(500ms),
        together(scaleTo(200ms, Scale{-1, 1}), rotateTo(200ms, 5)),
        [this, turnedTo] {
            PlaySFX("shop open close popup.mp3");
            label_.setText(MultiLanguage(turnedTo));
            sparkle_.restart();
        },
        together(scaleTo(200ms, 1), rotateTo(200ms, 0)), wait(1s), moveBy(1s, {0, 150}),
        [then = std::move(then)] {
            if (then) then();
        });
}

}  // namespace parvola
