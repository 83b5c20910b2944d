/*
 * Makes the ready actions that move, scale, turn, fade and tint a node, mostly as tweens. Start
 * values are read when an action begins, and the poses are worked out from them, not from the last
 * frame's result, so rounding does not pile up. Actions with a fixed target overwrite what others
 * do to the same property, while `jumpBy` makes room for other movement. The poses hold the node
 * by reference, so it has to outlive them.
 */
#include "engine/scene/actions.h"

#include <cmath>

#include "engine/scene/node.h"

namespace parvola {
namespace {

Vec2 between(Vec2 from, Vec2 to, float t) { return {std::lerp(from.x, to.x, t), std::lerp(from.y, to.y, t)}; }

/// Rounds towards the start: opacities are states, so the target must not be reached before the end.
std::uint8_t between(int from, int to, float t) {
    // The cast drops the fraction: from 255 to 0, a `t` of 0.999 gives 255 - 254 = 1, and 0 comes
    // only at 1. A `t` outside 0 to 1 could wrap the byte.
    return static_cast<std::uint8_t>(from + static_cast<int>(static_cast<float>(to - from) * t));
}

Vec2 lift(Hops hops, float t) {
    // The phase runs from 0 to 1 within each hop, and the parabola peaks at its middle: with 2
    // hops of height 30, `t` = 0.25 gives a lift of 30. At `t` = 1 the phase is back at 0, so the
    // node lands on its target.
    const float phase = std::fmod(t * static_cast<float>(hops.count), 1.0f);
    return {0, 4 * hops.height * phase * (1 - phase)};
}

}  // namespace

// Relies on a default `Hops` giving no lift.
Action moveTo(Seconds duration, Vec2 target, Ease ease) { return jumpTo(duration, target, {}, ease); }

Action moveBy(Seconds duration, Vec2 offset, Ease ease) { return jumpBy(duration, offset, {}, ease); }

Action jumpTo(Seconds duration, Vec2 target, Hops hops, Ease ease) {
    return tween(duration, ease, [=](Node& node) {
        return [=, &node, start = node.position()](float t) {
            node.setPosition(between(start, target, t) + lift(hops, t));
        };
    });
}

Action jumpBy(Seconds duration, Vec2 offset, Hops hops, Ease ease) {
    return tween(duration, ease, [=](Node& node) {
        return [=, &node, start = node.position(), leftAt = node.position()](float t) mutable {
            // Whatever else moved the node since the last pose is added to the start. If this left
            // it at {50, 0} and it now stands at {50, 8}, the start rises by 8, so two such
            // actions can run together and both count.
            start = start + (node.position() - leftAt);
            leftAt = start + offset * t + lift(hops, t);
            node.setPosition(leftAt);
        };
    });
}

Action curveTo(Seconds duration, Vec2 firstControl, Vec2 secondControl, Vec2 target) {
    return tween(duration, linear, [=](Node& node) {
        return [=, &node, start = node.position()](float t) {
            // Repeated blending gives the point on a cubic Bézier curve; both halves share this
            // middle point.
            const Vec2 middle = between(firstControl, secondControl, t);
            node.setPosition(between(between(between(start, firstControl, t), middle, t),
                                     between(middle, between(secondControl, target, t), t), t));
        };
    });
}

Action scaleTo(Seconds duration, Scale target, Ease ease) {
    return tween(duration, ease, [=](Node& node) {
        return [=, &node, start = node.scales()](float t) {
            node.setScale({std::lerp(start.x, target.x, t), std::lerp(start.y, target.y, t)});
        };
    });
}

Action rotateTo(Seconds duration, float degrees, Ease ease) {
    return tween(duration, ease, [=](Node& node) {
        return [=, &node, start = node.rotation()](float t) { node.setRotation(std::lerp(start, degrees, t)); };
    });
}

Action rotateBy(Seconds duration, float degrees, Ease ease) {
    // The target depends on the rotation when the turn comes, so each repeat turns the node
    // further. It is then fixed: two of these at once do not add up.
    return lazily([=](Node& node) { return rotateTo(duration, node.rotation() + degrees, ease); });
}

Action fadeTo(Seconds duration, int opacity) {
    return tween(duration, linear, [=](Node& node) {
        return [=, &node, start = node.opacity()](float t) { node.setOpacity(between(start, opacity, t)); };
    });
}

Action fadeIn(Seconds duration) { return fadeTo(duration, kOpaque); }

Action fadeOut(Seconds duration) { return fadeTo(duration, 0); }

Action tintTo(Seconds duration, Color target) {
    return tween(duration, linear, [=](Node& node) {
        return [=, &node, start = node.color()](float t) {
            // The target's alpha is ignored; the colour set here has the default of 255.
            node.setColor(
                {between(start.r, target.r, t), between(start.g, target.g, t), between(start.b, target.b, t)});
        };
    });
}

Action place(Vec2 position) {
    return instant([position](Node& node) { node.setPosition(position); });
}

Action appear() { return instant(&Node::show); }

Action vanish() { return instant(&Node::hide); }

Action removeSelf() { return instant(&Node::removeFromParent); }

}  // namespace parvola
