#pragma once

#include "engine/scene/node.h"
#include "engine/widgets/typesetting.h"

namespace parvola {

/// A text, placed by its centre:
/// `add<Label>({.at = {512, 561}}, "Store", TextStyle{.font = "comicbd_0.ttf", .size = 40, .box = {139, 50}})`.
class Label : public Node {
public:
    Label(std::string text, TextStyle style);

    const std::string& text() const { return text_; }
    /// The same text again costs nothing.
    void setText(std::string_view text);
    const TextStyle& style() const { return style_; }
    /// A style that names no font keeps the label's font and size: `restyle({.color = kBlack, .box = {69, 26}})`.
    Label& restyle(TextStyle style);
    const TextLayout& layout() const { return layout_; }

private:
    void paint(Canvas& canvas, const Transform& toWindow) const override;
    void typeset();

    std::string text_;
    TextStyle style_;
    TextLayout layout_;
    Lettering lettering_;
};

}  // namespace parvola
