#include "meta/out_of_gems.h"

#include "kit/effects.h"
#include "kit/sounds.h"
#include "kit/texts.h"

namespace parvola {
namespace {

TextStyle labelStyle(Color color, Size box) {
    return {.font = "comicbd_0.ttf", .size = 40, .color = color, .box = box};
}

/// An answer fills its button's face: a long one takes two lines there rather than shrink to a third of the short
/// one beside it, and a short one stands no larger than one line of the face allows.
Sprite& addAnswer(Node& content, Vec2 at, const char* text) {
    auto& button = content.add<Sprite>({.at = at}, "OFG_Button.png");
    TextStyle style = labelStyle(kWhite, {145, 56});
    style.size = 34.5f;
    addTranslatedLabel(button, {.at = {96, 43}}, text, style);
    return button;
}

}  // namespace

OutOfGems::OutOfGems() : Popup("Quorrin  : OutOfGems", {.contentGrowth = 0s, .withSound = false}) {
    addCloseButton({807, 615});
    content().add<Sprite>({.at = {511, 451}}, "OFG_Popup.png");
    addTranslatedLabel(content(), {.at = {512, 647}}, "Out of gems!", labelStyle(kWhite, {272, 42}));
    noThanks_ = &addAnswer(content(), {381, 368}, "No, thanks");
    yes_ = &addAnswer(content(), {640, 368}, "Yes!");
    addTranslatedLabel(content(), {.at = {509, 503}}, "You're missing some gems for that! whold you like to get more?",
                       labelStyle({123, 12, 16}, {504, 80}));
}

void OutOfGems::Start_Vocal() {
    Popup::Start_Vocal();
    for (Sprite* button : {noThanks_, yes_}) button->run(jumpBy(1.5s, {}, {.height = 10}, backInOut));
}

void OutOfGems::closeTapSound() { ButtonSound(); }

void OutOfGems::close() {
    leave([] {});
}

void OutOfGems::onTap(Vec2 at) {
    if (noThanks_->contains(at)) {
        ButtonSound();
        TapEffect(*noThanks_);
        close();
    } else if (yes_->contains(at)) {
        ButtonSound();
        TapEffect(*yes_);
        Touch_Method(500ms);
    }
}

}  // namespace parvola
