/*
 * Builds the whole popup in its constructor, with a tab and a page for each value of `Page`, and
 * afterwards only moves, recolours and relabels what is there. Pages are not hidden but parked far
 * outside the screen, which also keeps their buttons out of reach of a tap. `onTap` offers each
 * tap to the tabs first and then to the buttons, and stops at the first that takes it. Switching
 * tabs goes through `ResetBtn`, which clears every tab and page before the new one is marked.
 */
#include "meta/connect_popup.h"

#include "kit/effects.h"
#include "kit/sounds.h"
#include "kit/texts.h"

namespace parvola {
namespace {

constexpr float kFarAway = 100000;
constexpr Color kOrange{197, 53, 0};
constexpr Color kRedOrange{197, 49, 0};
// Marks a tab chosen by a tap. `tapTab` skips tabs whose opacity is not `kOpaque`, so this must
// stay different from it.
constexpr int kChosenTab = 254;
constexpr Seconds kPressLock = 500ms;
constexpr auto kFont = "comicbd_0.ttf";
constexpr auto kPlainFont = "comic_0.ttf";

/// Outside the default language, every label of this popup is set in plain Arial.
TextStyle styled(TextStyle style) {
    // The language step comes first because it may change the font; only its result tells whether
    // the system font has to be replaced.
    style = inPlayersLanguage(std::move(style));
    if (style.font == kSystemFont) style.font = "Arial";
    return style;
}

Label& addText(Node& parent, Vec2 at, const std::string& text, TextStyle style) {
    // The text given is what `MultiLanguage` looks up, so changing a literal in this popup also
    // changes its lookup.
    return parent.add<Label>({.at = at}, MultiLanguage(text), styled(std::move(style)));
}

TextStyle outlined(TextStyle style) {
    style.outline = {.color = kWhite, .width = 3};
    return style;
}

TextStyle leftAligned(TextStyle style) {
    style.align = kAlignLeft;
    return style;
}

}  // namespace

ConnectWithFaceBook::ConnectWithFaceBook() : Popup("Quorrin : ConnectWithFaceBook", {.contentAnchor = {0.5f, 0.2f}}) {
    addCloseButton({917, 608});
    constexpr std::array kTabX{255.0f, 524.0f, 781.0f};
    constexpr std::array kTabTexts{"Messages", "Invites", "Supplies"};
    for (int page = 0; page < kPages; ++page) {
        const bool first = page == kMessages;
        auto& tab =
            content().add<Sprite>({.at = {kTabX.at(page), 646}}, first ? "CWF_HighlightBtn.png" : "CWF_SimpleBtn.png");
        tabs_.at(page) = &tab;
        tabLabels_.at(page) =
            &addText(tab, {91, 40}, kTabTexts.at(page),
                     {.font = kFont, .size = 30, .color = first ? kWhite : kOrange, .box = {152, 40}});
    }
    // The tabs are one row: a long word does not stand smaller than its neighbours.
    fitAsOne({tabLabels_.at(kMessages), tabLabels_.at(kInvites), tabLabels_.at(kSupplies)});
    content().add<Sprite>({.at = kWindowCenter}, "CWF_Popup.png");
    // All pages have to exist before the first tap: `ResetBtn` and `onTap` go through the stored
    // pointers without a null test.
    addFriendsPage(kMessages);
    addFriendsPage(kInvites);
    addSuppliesPage();
}

Layer& ConnectWithFaceBook::addPage(Page page) {
    // Messages is the page in view when the popup opens; the others start parked.
    auto& layer = content().add<Layer>({.at = page == kMessages ? Vec2{} : Vec2{kFarAway, kFarAway}});
    pages_.at(page) = &layer;
    return layer;
}

// Messages and Invites get the same content and differ only in their place and in the slot that
// keeps their button.
void ConnectWithFaceBook::addFriendsPage(Page page) {
    Layer& layer = addPage(page);
    layer.add<Sprite>({.at = {767, 367}}, "CWF_Message_TextAndCharacter.png");
    layer.add<Sprite>({.at = {405, 499}}, "CWF_Message_design.png");
    auto& button = layer.add<Sprite>({.at = {408, 267}}, "CWF_Message_FBBtn.png");
    facebook_.at(page == kMessages ? 0 : 1) = &button;
    addText(button, {175, 33}, "Connect with Facebook", {.font = kFont, .size = 22, .box = {257, 40}});
    addText(layer, {404, 540}, "Connect with Facebook",
            outlined({.font = kFont, .size = 35, .color = kRedOrange, .box = {411, 51}}));
    addText(layer, {382, 395}, "To send or receive supplies to or from your friends",
            {.font = kFont, .size = 33, .color = kOrange, .box = {445, 96}});
}

void ConnectWithFaceBook::addSuppliesPage() {
    Layer& layer = addPage(kSupplies);
    layer.add<Sprite>({.at = {213, 502}}, "CWF_FBSymbol.png");
    layer.add<Sprite>({.at = {213, 404}}, "CWF_FBSymbol.png");
    const auto line = [&layer](Vec2 at, const char* text, TextStyle style) {
        auto& label = addText(layer, at, text, leftAligned(std::move(style)));
        // Anchored at the middle of the left edge, so `at` is where the line starts, and all four
        // lines share x = 301 whatever their length.
        label.setAnchor({0, 0.5f});
    };
    line({301, 522}, "Request Supplies", outlined({.font = kFont, .size = 28, .color = kRedOrange, .box = {438, 45}}));
    line({301, 485}, "Ask your friend to send you supplies!",
         {.font = kPlainFont, .size = 26, .color = kOrange, .box = {450, 50}});
    line({301, 422}, "Send Supplies", outlined({.font = kFont, .size = 28, .color = kRedOrange, .box = {438, 45}}));
    line({301, 384}, "Your friend need supplies!",
         {.font = kPlainFont, .size = 26, .color = kOrange, .box = {438, 45}});
    for (std::size_t k = 0; k < send_.size(); ++k) {
        // Button 0 stands at y = 496 beside "Request Supplies", button 1 at 397 beside "Send
        // Supplies".
        auto& button = layer.add<Sprite>({.at = {825, k == 0 ? 496.0f : 397.0f}}, "CWF_Send.png");
        send_.at(k) = &button;
        sendLabels_.at(k) = &addText(button, {76, 28}, "Send", {.font = kFont, .size = 22, .box = {132, 30}});
    }
}

void ConnectWithFaceBook::Start_Vocal() {
    dimmer().run(fadeIn(300ms));
    // Starts with no height and a little narrow, then springs to full size.
    content().setScale({0.6f, 0});
    content().run(scaleTo(500ms, 1, backOut));
}

void ConnectWithFaceBook::closeTapSound() { ButtonSound(); }

void ConnectWithFaceBook::close() {
    // Input goes off first, so no tap reaches the popup during the 800 ms until it is removed: 400
    // of waiting, then 400 of shrinking. The dimmer has faded by 450.
    disableInput();
    dimmer().run(fadeOut(450ms));
    content().run(wait(400ms), scaleTo(400ms, 0, backIn), [this] { removeFromParent(); });
}

// Puts every tab and page into the unchosen state, the current one included. Restoring the opacity
// is what lets a tab chosen earlier be tapped again. Afterwards no page is in view until the
// caller places one.
void ConnectWithFaceBook::ResetBtn() {
    ButtonSound();
    for (int page = 0; page < kPages; ++page) {
        tabs_.at(page)->setPicture("CWF_SimpleBtn.png");
        tabs_.at(page)->setOpacity(kOpaque);
        pages_.at(page)->setPosition({kFarAway, kFarAway});
        tabLabels_.at(page)->setColor(kOrange);
    }
}

void ConnectWithFaceBook::onTap(Vec2 at) {
    if (tapTab(at)) return;
    // The buttons of all pages are tested, whichever is in view; the parked ones lie about 100000
    // units away.
    for (Sprite* button : facebook_) {
        if (tapFeedback(button, at)) return;
    }
    for (std::size_t k = 0; k < send_.size(); ++k) {
        if (tapFeedback(send_.at(k), at)) {
            // Not looked up: the word is the same in every language.
            sendLabels_.at(k)->setText("Request");
            return;
        }
    }
}

bool ConnectWithFaceBook::tapTab(Vec2 at) {
    for (int page = 0; page < kPages; ++page) {
        Sprite& tab = *tabs_.at(page);
        if (!tab.contains(at) || tab.opacity() != kOpaque) continue;
        Touch_Method(kPressLock);
        // Must run before the lines below, as it would wipe out the marks they set. It also plays
        // the tap sound.
        ResetBtn();
        tab.setOpacity(kChosenTab);
        tab.setPicture("CWF_HighlightBtn.png");
        pages_.at(page)->setPosition({});
        tabLabels_.at(page)->setColor(kWhite);
        return true;
    }
    return false;
}

// Returns whether the button took the tap, which tells `onTap` to stop looking.
bool ConnectWithFaceBook::tapFeedback(Sprite* button, Vec2 at) {
    if (!button->contains(at)) return false;
    Touch_Method(kPressLock);
    ButtonSound();
    TapEffect(*button);
    return true;
}

}  // namespace parvola
