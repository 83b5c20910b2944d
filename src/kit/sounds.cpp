/*
 * Stores each clip's handle in `globals.TagSFX`, so that the next call can cut it through
 * `stopPrevious`.
 */
#include "kit/sounds.h"

#include "bridge/demo_class.h"
#include "state/globals.h"

namespace parvola {

Seconds PlaySFX(const std::string& file, bool stopPrevious, Seconds extraDelay) {
    if (stopPrevious) audio().stopEffect(globals.TagSFX);
    globals.TagSFX = audio().playEffect(file);
    return demoClass::GetSoundDuration(file) + extraDelay;
}

}  // namespace parvola
