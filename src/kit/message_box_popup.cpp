#include "kit/message_box_popup.h"

#include "kit/effects.h"
#include "kit/sounds.h"
#include "kit/texts.h"

namespace parvola {
namespace {

constexpr Color kInk{119, 16, 16};
constexpr Vec2 kPanelAt{512, 400};
// On the panel, which is 560 x 340.
constexpr Vec2 kTitleAt{280, 300};
constexpr Vec2 kTextAt{280, 176};
constexpr Size kTextBox{480, 140};
constexpr Vec2 kOkAt{280, 66};

TextStyle boxStyle(float size, Color color, Outline outline, Size box) {
    return inPlayersLanguage({.font = "Arial Rounded MT Bold.ttf",
                              .size = size,
                              .color = color,
                              .outline = outline,
                              .box = box,
                              .breaksWords = true});
}

}  // namespace

MessageBoxPopup::MessageBoxPopup(const Message& message, std::function<void()> answered)
    : answered_(std::move(answered)),
      dimmer_(add<Sprite>({.at = kWindowCenter, .opacity = 0}, "Complete_PopupBg.png")),
      // Squeezed as the screens are, so that the board keeps its drawn shape in the 16:9 window.
      content_(add<Layer>({.scale = {0.8f, 1}})),
      panel_(content_.add<Sprite>({.at = kPanelAt, .scale = 0}, "MessageBox_Panel.png")),
      title_(panel_.add<Label>({.at = kTitleAt}, MultiLanguage(message.title),
                               boxStyle(40, kWhite, {kInk, 2}, {440, 52}))),
      text_(panel_.add<Label>({.at = kTextAt}, filledIn(MultiLanguage(message.text), message.values),
                              boxStyle(34, kInk, {}, kTextBox))),
      ok_(panel_.add<Sprite>({.at = kOkAt}, "YNPPOpupButton.png")) {
    setSwallowing(true);
    setInputGate(dimmer_);
    EnableKeyBack();
    ok_.add<Label>({.at = {64, 30}}, MultiLanguage("OK"), boxStyle(40, kWhite, {kInk, 2}, {110, 48}));
}

void MessageBoxPopup::Start_Vocal() {
    dimmer_.run(fadeIn(300ms));
    panel_.run(PopupOpenSFX, scaleTo(300ms, 1, backOut));
}

bool MessageBoxPopup::onTouchBegan(Vec2 at) {
    if (ok_.contains(at)) {
        UIBtnTapSound();
        TapEffect(ok_);
        answer();
    }
    return true;
}

void MessageBoxPopup::onKeyBack() { answer(); }

void MessageBoxPopup::answer() {
    disableInput();
    dimmer_.run(fadeOut(300ms));
    panel_.run(scaleTo(250ms, 0, backIn), PopupCloseSFX, [this] {
        if (answered_) answered_();
        removeFromParent();
    });
}

Handle<Node> GameMessageBox::open(Node& scene, const Message& message, std::function<void()> answered) {
    auto& popup = scene.add<MessageBoxPopup>({.z = MessageBoxPopup::kZ}, message, std::move(answered));
    popup.setGlobalZ(MessageBoxPopup::kZ);
    return handleOf<Node>(popup);
}

}  // namespace parvola
