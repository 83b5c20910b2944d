/*
 * Shows what the coming level asks for and turns a press on Play into a paid start. The screen is
 * built once, in the constructor, from the level's globals. A tap goes through onTap() to play(),
 * which checks the tools, spends them and the chosen power-up at once, and leaves 2 s of animation
 * before the shop opens. The close button leads back through the hub instead; both ways out turn
 * input off.
 */
#include "levelflow/wellcome.h"

#include <fmt/core.h>

#include "bridge/demo_class.h"
#include "engine/services/random.h"
#include "kit/effects.h"
#include "kit/popups.h"
#include "kit/routes.h"
#include "kit/sounds.h"
#include "kit/texts.h"
#include "levelflow/level_goals.h"
#include "state/balances.h"
#include "state/globals.h"

namespace parvola {
namespace {

/// The dark red of the level intro's words, a shade darker than the boards' `kBoardInk`.
constexpr Color kIntroInk{115, 16, 16};
constexpr Vec2 kToolsCounter{621, 747};
constexpr Vec2 kFlightStart{55, 25};
// Both the number of tools that fly and the highest picture number, so raising it needs more
// pictures too.
constexpr int kToolPictures = 10;

TextStyle boardText(float size, Size box, Color color = kIntroInk, Outline outline = {}) {
    return {.font = "comicbd_0.ttf", .size = size, .color = color, .outline = outline, .box = box};
}

constexpr Outline kWhiteEdge{.color = kWhite, .width = 3};

// A draw of 250 gives 0.25. The cast comes before the division, since dividing two integers would
// drop the fraction.
float uniform() { return static_cast<float>(rng().below(1001)) / 1000; }

}  // namespace

WellCome::WellCome(HubScreens& hub)
    : Popup("Quorrin  : WellCome", {.contentGrowth = 0s}), hub_(hub), close_(addCloseButton({848, 636})) {
    // Runs before Create_PlayArea(), which copies the level's figures into labels once and does
    // not follow later changes.
    setupLevel();
    content().setPosition({100, 0});
    Create_PlayArea();
}

void WellCome::Create_PlayArea() {
    Layer& layer = content();
    auto& board = layer.add<Sprite>({.at = {406, 392}}, "WC_popup.png");
    addStar(board, {76, 508});
    addStar(board, {768, 508});

    auto& title = layer.add<Sprite>({.at = {417, 647}}, "WC_popupTitle.png");
    addTranslatedLabel(title, {.at = {229, 52}}, "Get Ready To Play",
                       boardText(50, {250, 38}, kWhite, {.color = kBlack, .width = 2}));
    layer.add<Sprite>({.at = {407, 353}, .z = 2, .scale = 0.9f}, "WC_girl.png");

    auto& level = layer.add<Sprite>({.at = {141, 372}}, "WC_popup-2.png");
    level.add<Label>({.at = {162, 387}}, fmt::format("{} {}", MultiLanguage("Level"), globals.whichLevel),
                     inPlayersLanguage(boardText(60, {200, 48}, kIntroInk, kWhiteEdge)));
    level.add<Sprite>({.at = {97, 283}, .scale = 1.2f}, "WC_UserIcon.png");
    level.add<Sprite>({.at = {99, 201}, .scale = 1.2f}, "WC_Coin.png");
    level.add<Sprite>({.at = {98, 122}, .scale = 1.2f}, "WC_watch.png");
    // The figures keep a margin from the plate's right rim as wide as the icons keep from its left one.
    level.add<Label>({.at = {210, 283}}, fmt::format("{}", globals.LevelTotalCustomer), boardText(60, {130, 55}));
    level.add<Label>({.at = {210, 201}}, fmt::format("{}", globals.LevelCoinTarget), boardText(60, {130, 55}));
    // Both parts are padded to two digits: 2 minutes and 5 seconds read 02:05.
    level.add<Label>({.at = {210, 122}}, fmt::format("{:02}:{:02}", globals.LevelMinute, globals.LevelSecond),
                     boardText(60, {130, 55}));

    play_ = &layer.add<Sprite>({.at = {137, 201}, .scale = 1.2f}, "PU_PlayButton.png");
    // The pulse is the button's one lasting action, and onTap() relies on that; another one added
    // here would keep Play from answering.
    play_->run(forever(scaleTo(200ms, 1.2f), scaleTo(200ms, 1)));
    play_->add<Label>({.at = {26, 31}}, fmt::format("{}", kPlayCost), boardText(55, {35, 32}, kWhite));
    addTranslatedLabel(*play_, {.at = {116, 32}}, "PLAY", boardText(55, {80, 36}, kWhite));

    auto& goalBox = layer.add<Sprite>({.at = {683, 372}}, "WC_popup-2.png");
    goalBox.add<Sprite>({.at = {134, 221}, .visible = false}, "Welcome_RightSideBoxLine.png");
    addTranslatedLabel(goalBox, {.at = {166, 382}}, "Goal", boardText(60, {210, 70}, kIntroInk, kWhiteEdge));
    const LevelGoal goal = levelGoal(globals.WHICHPARVOLA, globals.whichLevel);
    goalBox.add<Sprite>({.at = {170, 264}, .scale = 1.5f}, goal.icon);
    // 40 narrower than first laid out, so that the longer languages keep to the plate.
    goal_ = &goalBox.add<Label>({.at = {170, 136}}, goal.text, inPlayersLanguage(boardText(50, {210, 150})));
}

void WellCome::addStar(Node& board, Vec2 at) {
    auto& star = board.add<Sprite>({.at = at, .z = 10}, "WC_popupStar.png");
    AddParticle(star, "WelcomeStarParticle.plist", star.center());
    // Drawn once per star, from 5 to 8 s, so the two stars mostly twinkle out of step. A draw of
    // 0.5 gives 6.5 s, and with two pulses of 400 ms a round of 7.3 s.
    const Seconds pause = 5s + 3s * uniform();
    star.run(forever(wait(pause), repeat(2, sequence(scaleTo(200ms, 1.1f), scaleTo(200ms, 1)))));
}

void WellCome::close() {
    // Closed is closed: the intro takes every touch and answers none until the hub has removed it.
    disableInput();
    dimmer().run(fadeOut(450ms));
    // The content stays for 1 s and then vanishes at once, as its scaling takes no time. The hub
    // is called last, because it may remove this popup.
    content().run(wait(1s), PopupCloseSFX, scaleTo(0s, 0, backIn), [this] { hub_.Display(); });
}

void WellCome::onTap(Vec2 at) {
    // A count of 1 means that only the pulse runs. play() adds a second action for 1.4 s, so a
    // repeated press does not pay twice.
    if (play_->contains(at) && play_->actionCount() == 1) play();
}

void WellCome::play() {
    // Tested before anything is spent: with 9 tools the power-up and the tools stay as they were,
    // and Play can be pressed again.
    if (getTools() < kPlayCost) {
        openNotEnough(*this, 1000, Wallet::Tools);
        return;
    }
    if (const int kind = globals.WhichPowerupUseInPlayarea; kind != kNoPowerUp) {
        SetPowerUP(kind, true);
        INCManagePowerUPInView(kind, -1);
    }
    // Pay at the press: what flies to the counter afterwards only shows it.
    DECTools(kPlayCost);
    audio().playEffect("start button tap.mp3");
    // Up to 1.3 and back to 1.2, then a hold: 1.4 s eased out as a whole, which brings both steps into its first
    // tenth of a second.
    play_->run(scaleTo(44ms, 1.3f), scaleTo(49ms, 1.2f), wait(1307ms));
    disableInput();
    flyTools();
    // The 2 s match the price label in flyTools(), which waits 1 s and rises for 1 s.
    after(2s, [] {
        demoClass::Hide_Banner();
        globals.IsCustomerLost = false;
        goTo(Route::Shop, roundFade(1s));
    });
}

// Only shows the payment. The tools and the price are children of the button and move in its
// space; the particle trail belongs to the popup, because kToolsCounter is a point in the popup's
// space.
void WellCome::flyTools() {
    for (int i = 0; i < kToolPictures; ++i) {
        const int picture = 1 + rng().below(kToolPictures);
        auto& tool = play_->add<Sprite>({.at = kFlightStart, .z = 10, .scale = 0, .opacity = 200},
                                        fmt::format("PA_Tools_{}_1.png", picture));
        const Vec2 drift{50 * uniform() - 20, 30 * uniform() + 30};
        // The tools start 200 ms apart, the tenth at 1.8 s. Growth, drift and fading run side by
        // side, so each tool is removed 500 ms after its start.
        tool.run(wait(200ms * i), together(scaleTo(200ms, 0.8f, backOut), moveBy(500ms, drift), fadeOut(500ms)),
                 removeSelf());
    }
    auto& minus = play_->add<Label>(
        {.at = kFlightStart, .z = 10, .scale = 0}, fmt::format("-{}", kPlayCost),
        TextStyle{.font = "Arial Rounded MT Bold.ttf", .size = 40, .outline = {.color = kBlack, .width = 3}});
    minus.run(wait(1s), together(scaleTo(200ms, 1, backOut), moveBy(1s, {0, 50 + 10 * uniform()}), fadeOut(1s)),
              removeSelf());
    Sound_CoinAdd();
    auto& flight = AddParticle(*this, "StoreMoveParticle.plist", play_->positionIn(*this) + Vec2{-30, -3}, {.z = 50});
    flight.setRotation(20);
    flight.run(
        moveTo(500ms, kToolsCounter),
        [&flight] {
            // The trail ends at the counter, and the node stays 100 ms longer for the particles
            // that are already out.
            flight.stop();
            Sound_StarGoInPanel();
        },
        wait(100ms), removeSelf());
}

}  // namespace parvola
