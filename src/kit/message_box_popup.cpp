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

constexpr Opening kOpening{.dimmerFade = 300ms, .contentDelay = 0s, .contentGrowth = 300ms};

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
    : Popup("", kOpening),
      answered_(std::move(answered)),
      // Squeezed as the screens are, so that the board keeps its drawn shape in the 16:9 window.
      panel_(content().add<Layer>({.scale = {0.8f, 1}}).add<Sprite>({.at = kPanelAt}, "MessageBox_Panel.png")),
      title_(panel_.add<Label>({.at = kTitleAt}, MultiLanguage(message.title),
                               boxStyle(40, kWhite, {kInk, 2}, {440, 52}))),
      text_(panel_.add<Label>({.at = kTextAt}, filledIn(MultiLanguage(message.text), message.values),
                              boxStyle(34, kInk, {}, kTextBox))),
      ok_(panel_.add<Sprite>({.at = kOkAt}, "YNPPOpupButton.png")) {
    EnableKeyBack();
    ok_.add<Label>({.at = {64, 30}}, MultiLanguage("OK"), boxStyle(40, kWhite, {kInk, 2}, {110, 48}));
}

void MessageBoxPopup::onTap(Vec2 at) {
    if (!ok_.contains(at)) return;
    UIBtnTapSound();
    TapEffect(ok_);
    answer();
}

void MessageBoxPopup::onKeyBack() { answer(); }

void MessageBoxPopup::answer() {
    leave([this] {
        PopupCloseSFX();
        if (answered_) answered_();
    });
}

Handle<Node> GameMessageBox::open(Node& scene, const Message& message, std::function<void()> answered) {
    auto& popup = scene.add<MessageBoxPopup>({.z = MessageBoxPopup::kZ}, message, std::move(answered));
    popup.setGlobalZ(MessageBoxPopup::kZ);
    return handleOf<Node>(popup);
}

}  // namespace parvola
