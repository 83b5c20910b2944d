#include "levelflow/result_popup.h"

#include <fmt/core.h>

#include <cmath>

#include "bridge/demo_class.h"
#include "engine/services/audio.h"
#include "engine/services/store.h"
#include "engine/video/resources.h"
#include "kit/effects.h"
#include "kit/routes.h"
#include "kit/texts.h"
#include "state/globals.h"
#include "state/keys.h"
#include "state/level_result.h"

namespace parvola {
namespace {

constexpr float kWalletY = 745;
/// Shop 4 squeezes its scene so that the top of the window would cut the bar off; there it stands lower.
constexpr float kShop4Drop = 65;

/// The wallet's shelf as it is laid, about its centre, and its stitches as its picture draws them: the middle of
/// their line above the shelf's lower edge, and where the first length of them begins, left of the shelf.
constexpr Size kShelfSize{1600, 84};
constexpr float kStitchesUp = 27;
constexpr float kStitchesFrom = -5;

/// A picture of the whole shelf would be decoded anew at every level end, at a cost greater than the rest of the
/// popup's. So its wafer comes squeezed, since only its shade changes along it, and is stretched back; and its
/// stitches come a short length at a time, laid end to end.
void addWalletShelf(Node& parent, Vec2 center) {
    auto& wafer = parent.add<Sprite>({.at = center}, "Result_WalletShelf.png");
    if (wafer.size().width > 0) wafer.setScaleX(kShelfSize.width / wafer.size().width);

    const Vec2 lowerLeft = center - kShelfSize.center();
    const float length = resources().picture("Result_WalletShelfStitches.png").size().width;
    if (length <= 0) return;
    const auto lengths = static_cast<int>(std::ceil((kShelfSize.width - kStitchesFrom) / length));
    for (int i = 0; i < lengths; ++i) {
        const float from = kStitchesFrom + length * static_cast<float>(i);
        parent.add<Sprite>({.at = lowerLeft + Vec2{from, kStitchesUp}, .anchor = {0, 0.5f}},
                           "Result_WalletShelfStitches.png");
    }
}

constexpr Seconds kBannerDelay = 1.5s;
constexpr Seconds kServedFrom = 2s;
constexpr Seconds kServedSpan = 500ms;

TextStyle figureStyle(Size box) {
    return {.font = "comicbd_0.ttf", .size = 45, .color = kBoardInk, .box = box, .align = kAlignLeft};
}

Label& addFigure(Sprite& icon, Vec2 at, Size box, std::string text) {
    return icon.add<Label>({.at = at, .anchor = {0, 0.5f}}, std::move(text), figureStyle(box));
}

}  // namespace

std::string timePart(int value) { return value < 0 ? "00" : fmt::format("{:02d}", value); }

ResultPopup::ResultPopup(const std::string& analyticsName, const Opening& opening)
    : Popup(analyticsName, opening), wallet_(*this, dimmer(), {.y = walletY()}) {
    // A shelf under the wallet hides the level's own top panel, which would show between the cells. It lies on the
    // dimmer, so that the board comes above it; a child keeps its own opacity, so it shows whole from the first frame.
    Sprite& shade = dimmer();
    addWalletShelf(shade, Vec2{kWindowCenter.x, walletY()} - shade.boundingBox().origin);
    everyFrame("update", [this](Seconds) { update(); });
    after(kBannerDelay, [] { demoClass::Show_Banner(); });
}

bool ResultPopup::isShop4() { return globals.WHICHPARVOLA == 4; }

float ResultPopup::walletY() { return isShop4() ? kWalletY - kShop4Drop : kWalletY; }

ResultPopup::Figures ResultPopup::addFigures(float drop) {
    Layer& board = content();
    auto& servedIcon = board.add<Sprite>({.at = {314, 445 - drop}}, "SP_User.png");
    auto& coinIcon = board.add<Sprite>({.at = {477, 443 - drop}}, "SP_Coin.png");
    auto& clockIcon = board.add<Sprite>({.at = {639, 448 - drop}}, "SP_Clock.png");
    addFigure(clockIcon, {53, 26}, {93, 40},
              fmt::format("{}:{}", timePart(getCurLevel_RemainingTimeMin()), timePart(getCurLevel_RemainingTimeSec())));
    return {.served = addFigure(servedIcon, {53, 26}, {93, 40}, "0/0"),
            .coins = addFigure(coinIcon, {53, 31}, {93, 40}, "0"),
            .tips = addFigure(coinIcon, {58, 8}, {60, 25}, "0")};
}

void ResultPopup::countUp(Label& label, int steps, Seconds start, Seconds span,
                          const std::function<std::string(int)>& text, const std::function<void()>& first) {
    if (steps < 0) return;
    const auto write = [&label, text](int step) { label.setText(text(step)); };
    label.run(
        wait(start),
        [write, first] {
            write(0);
            if (first) first();
        },
        tween(span, linear, [write, steps](Node&) -> Pose {
            // A step lands on its own moment, not a rounding error before it.
            return [write, steps](float progress) {
                write(static_cast<int>(std::floor(progress * static_cast<float>(steps) + 1e-3f)));
            };
        }));
}

void ResultPopup::countServed(Label& served) {
    countUp(served, getCurLevel_ServedCustomer(), kServedFrom, kServedSpan,
            [](int step) { return fmt::format("{}/{}", step, getCurLevel_TargetCustomer()); });
}

void ResultPopup::growButton(Sprite& button, Seconds start, const std::string& sound) {
    button.run(
        wait(start), [sound] { audio().playEffect(sound); }, scaleTo(500ms, 1, backOut));
}

Label& ResultPopup::addGoalText(Vec2 at, const std::string& stored, const std::string& fallback) {
    return addTranslatedLabel(content(), {.at = at, .anchor = {0, 0.5f}}, stored.empty() ? fallback : stored,
                              {.font = "comicbd_0.ttf", .size = 150, .color = kBoardInk, .box = {500, 54}});
}

void ResultPopup::pressToLeave(Sprite& button, void (*sound)(), Seconds delay, std::function<void()> way) {
    sound();
    TapEffect(button);
    disableInput();
    after(delay, std::move(way));
}

void ResultPopup::leaveForRetry() {
    store().setBool(keys::kFromRetry, true);
    goTo(Route::Hub, roundFade(1s));
}

}  // namespace parvola
