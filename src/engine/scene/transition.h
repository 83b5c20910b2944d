#pragma once

#include "engine/base/seconds.h"

namespace parvola {

class Canvas;

/// How one scene gives way to the next: a curtain closes over the old one and opens on the new one.
struct Transition {
    Seconds duration{};
    /// Draws the curtain, from open (0) to shut (1).
    void (*drawCurtain)(Canvas&, float shut) = nullptr;
};

Transition fadeThroughBlack(Seconds duration);
/// An iris.
Transition roundFade(Seconds duration);

}  // namespace parvola
