#pragma once

#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/scene/action.h"

// The stock actions. Each reads its start value when its turn comes and ends exactly on its target.
// Those named "By" add to whatever else moves the node meanwhile.

namespace parvola {

Action moveTo(Seconds duration, Vec2 target, Ease ease = linear);
Action moveBy(Seconds duration, Vec2 offset, Ease ease = linear);

struct Hops {
    float height = 0;
    int count = 1;
};

Action jumpTo(Seconds duration, Vec2 target, Hops hops, Ease ease = linear);
Action jumpBy(Seconds duration, Vec2 offset, Hops hops, Ease ease = linear);
/// Along a cubic Bezier curve.
Action curveTo(Seconds duration, Vec2 firstControl, Vec2 secondControl, Vec2 target);

Action scaleTo(Seconds duration, Scale target, Ease ease = linear);
Action rotateTo(Seconds duration, float degrees, Ease ease = linear);
Action rotateBy(Seconds duration, float degrees, Ease ease = linear);

Action fadeTo(Seconds duration, int opacity);
Action fadeIn(Seconds duration);
Action fadeOut(Seconds duration);
Action tintTo(Seconds duration, Color target);

Action place(Vec2 position);
Action appear();
Action vanish();
Action removeSelf();

}  // namespace parvola
