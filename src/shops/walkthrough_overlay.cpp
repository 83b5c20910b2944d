#include "shops/walkthrough_overlay.h"

#include "engine/widgets/clipping_node.h"

namespace parvola {
namespace {

/// Where the text's capitals are centred, above the lower edge of the picture: a little above the plank's middle, so
/// that the descenders keep as clear of the dashes below as the capitals of those above.
constexpr float kPlankMiddle = 37;

Node& darkenAllBut(Node& shopLayer, Sprite& spotlight, int z) {
    auto& dimmer = shopLayer.add<ClippingNode>({.z = z}, handleOf(spotlight).lock(), ClippingNode::Keep::Outside);
    dimmer.add<Sprite>({.at = kWindowCenter}, "Complete_PopupBg.png");
    return dimmer;
}

}  // namespace

WalkthroughOverlay::WalkthroughOverlay(Node& shopLayer, const OverlayLook& look, HintAnimation& hints)
    : look_(look),
      hints_(hints),
      panel_(
          shopLayer.add<Sprite>({.at = look.panelAbove, .z = look.panelZ}, "shop_1_Walkthrough_Instruction_Panel.png")),
      // The plank lies in the lower part of its picture, and the text inside its dashes.
      text_(panel_.add<Label>(
          {.at = {panel_.size().width / 2, kPlankMiddle}}, "",
          TextStyle{
              .font = "comicbd_0.ttf", .size = 30, .color = {193, 50, 2}, .outline = {kWhite, 3}, .box = {390, 36}})),
      spotlight_(shopLayer.add<Sprite>({.z = look.spotlightZ, .scale = 20, .opacity = 0}, "RoundHintImage.png")),
      ring_(spotlight_.add<Sprite>({.at = spotlight_.center(), .visible = false},
                                   "Common_WalkThrough_IndicationEffect.png")),
      dimmer_(darkenAllBut(shopLayer, spotlight_, look.dimmerZ)) {
    ring_.run(forever(rotateBy(30s, 360)));
}

void WalkthroughOverlay::show(Vec2 target, HintStep step, const std::string& text, bool blink) {
    hints_.HideHint();
    for (Node* node : std::initializer_list<Node*>{&spotlight_, &panel_, &dimmer_}) node->show();
    panel_.stopActions();
    switch (step) {
        case HintStep::First:
            spotlight_.setPosition(target);
            spotlight_.run(scaleTo(500ms, 1), [this, blink, text] {
                pointTheHand(blink);
                ring_.show();
                panel_.stopActions();
                text_.setText(text);
                panel_.run(moveTo(500ms, look_.panelShown, backOut));
            });
            break;
        case HintStep::Next:
            spotlight_.run(moveTo(look_.glide, target), [this, blink] { pointTheHand(blink); });
            panel_.run(
                moveTo(500ms, look_.panelAbove), [this, text] { text_.setText(text); },
                moveTo(1s, look_.panelShown, backOut));
            break;
        case HintStep::Wait:
            if (look_.jumpsToWait) {
                spotlight_.stopActions();
                spotlight_.setPosition(target);
            } else {
                spotlight_.run(moveTo(look_.glide, target));
            }
            text_.setText(text);
            panel_.setPosition(look_.panelShown);
            break;
    }
}

void WalkthroughOverlay::pointTheHand(bool blink) {
    if (!blink) return;
    hints_.BlinkHint(spotlight_.position(), 500ms, kForever);
    // Near the bottom edge the hand points from the side.
    if (spotlight_.position().y < 120) hints_.hand().setRotation(-90);
}

void WalkthroughOverlay::hide() {
    for (Node* node : std::initializer_list<Node*>{&spotlight_, &panel_, &dimmer_}) node->hide();
    hints_.HideHint();
}

bool WalkthroughOverlay::isMoving() const {
    return spotlight_.isBusy() && (!look_.waitsForPanelToo || panel_.isBusy());
}

}  // namespace parvola
