#pragma once

#include "engine/scene/node.h"

namespace parvola {

/// Draws its children only through a stencil: where the pictures of the stencil and of its children have more
/// alpha than the threshold, whatever their opacity. The stencil is placed like a child of this node, and may be
/// an ordinary node of the scene as well.
class ClippingNode : public Node {
public:
    enum class Keep { Inside, Outside };

    explicit ClippingNode(std::shared_ptr<Node> stencil, Keep keep = Keep::Inside, float alphaThreshold = 0.5f)
        : stencil_(std::move(stencil)), keep_(keep), threshold_(alphaThreshold) {}

    void draw(Canvas& canvas, const Transform& toWindow) const override;

private:
    std::shared_ptr<Node> stencil_;
    Keep keep_;
    float threshold_;
};

}  // namespace parvola
