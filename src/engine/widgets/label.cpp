/*
 * Keeps a text and its style together with the layout and lettering made from them: a change of
 * text or style typesets again, and painting just places the finished picture.
 */
#include "engine/widgets/label.h"

#include "engine/video/canvas.h"

namespace parvola {

Label::Label(std::string text, TextStyle style) : text_(std::move(text)), style_(std::move(style)) {
    setAnchor({0.5f, 0.5f});
    typeset();
}

void Label::setText(std::string_view text) {
    if (text == text_) return;
    text_ = text;
    typeset();
}

Label& Label::restyle(TextStyle style) {
    if (style.font.empty()) {
        style.font = style_.font;
        style.size = style_.size;
    }
    style_ = std::move(style);
    typeset();
    return *this;
}

void Label::typeset() {
    // The order matters: the lettering is made from the new layout, and the size is taken from it
    // too.
    layout_ = layOut(text_, style_);
    lettering_ = letteringOf(layout_, style_);
    setSize(layout_.size);
}

void Label::paint(Canvas& canvas, const Transform& toWindow) const {
    canvas.draw(lettering_.picture, toWindow * Transform::placing(lettering_.corner), {tint()});
}

}  // namespace parvola
