#include "kit/message_box_popup.h"

#include <utility>

#include "kit/effects.h"
#include "kit/palette.h"
#include "kit/sounds.h"
#include "kit/texts.h"

namespace parvola {
namespace {

constexpr Vec2 kPanelAt{512, 400};
// On the panel, which is 560 x 340.
constexpr Vec2 kTitleAt{280, 300};
constexpr Vec2 kTextAt{280, 176};
constexpr Size kTextBox{480, 140};
constexpr Vec2 kOkAt{280, 66};

constexpr Opening kOpening{.dimmerFade = 300ms, .contentDelay = 0s, .contentGrowth = 300ms};

// What the box can hold at a readable size: a longer value, such as a path, loses its middle, and a longer text its
// end. Both stay whole on stderr.
constexpr std::size_t kLongestTitle = 60;
constexpr std::size_t kLongestValue = 120;
constexpr std::size_t kLongestText = 400;

std::string boxText(const Message& message) {
    std::vector<std::string> values;
    values.reserve(message.values.size());
    for (const std::string& value : message.values) values.push_back(shortenedInTheMiddle(value, kLongestValue));
    return shortenedAtTheEnd(filledIn(MultiLanguage(message.text), values), kLongestText);
}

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
      title_(panel_.add<Label>({.at = kTitleAt}, shortenedAtTheEnd(MultiLanguage(message.title), kLongestTitle),
                               boxStyle(40, kWhite, {kBoardInk, 2}, {440, 52}))),
      text_(panel_.add<Label>({.at = kTextAt}, boxText(message), boxStyle(34, kBoardInk, {}, kTextBox))),
      ok_(panel_.add<Sprite>({.at = kOkAt}, "YNPPOpupButton.png")) {
    EnableKeyBack();
    ok_.add<Label>({.at = {64, 30}}, MultiLanguage("OK"), boxStyle(40, kWhite, {kBoardInk, 2}, {110, 48}));
}

void MessageBoxPopup::onTap(Vec2 at) {
    if (!ok_.contains(at)) return;
    UIBtnTapSound();
    TapEffect(ok_);
    answer();
}

void MessageBoxPopup::onKeyBack() { answer(); }

void MessageBoxPopup::answer() {
    // Answered at once, so that a scene that takes over while the box leaves does not show it again; and only once.
    if (!answered_) return;
    std::exchange(answered_, nullptr)();
    leave([] { PopupCloseSFX(); });
}

Handle<Node> GameMessageBox::open(Node& scene, const Message& message, std::function<void()> answered) {
    auto& popup = scene.add<MessageBoxPopup>({.z = MessageBoxPopup::kZ}, message, std::move(answered));
    popup.setGlobalZ(MessageBoxPopup::kZ);
    return handleOf<Node>(popup);
}

}  // namespace parvola
