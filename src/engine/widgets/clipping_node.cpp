/*
 * Draws a node's children through a stencil node, handing the canvas the stencil's shape together
 * with a box in window coordinates that limits the masking.
 */
#include "engine/widgets/clipping_node.h"

#include "engine/video/canvas.h"

namespace parvola {
namespace {

Rect boundsWithChildren(const Node& node, const Transform& toWindow) {
    // A hidden node leaves out its whole subtree.
    if (!node.isVisible()) return {};
    Rect bounds = toWindow(Rect{{}, node.size()});
    for (const auto& child : node.children()) {
        bounds = bounds.united(boundsWithChildren(*child, toWindow * child->toParent()));
    }
    return bounds;
}

}  // namespace

void ClippingNode::draw(Canvas& canvas, const Transform& toWindow) const {
    const Transform stencilToWindow = toWindow * stencil_->toParent();
    const Stencil stencil{.draw = [&] { stencil_->draw(canvas, stencilToWindow); },
                          .bounds = boundsWithChildren(*stencil_, stencilToWindow),
                          .threshold = threshold_,
                          .inverted = keep_ == Keep::Outside};
    // The qualified call draws this node's ordinary content; an unqualified one would recurse into
    // this override.
    canvas.drawThrough(stencil, [&] { Node::draw(canvas, toWindow); });
}

}  // namespace parvola
