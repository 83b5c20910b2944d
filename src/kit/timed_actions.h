#pragma once

#include <string>

#include "engine/scene/action.h"

namespace parvola {

/// Lasts `duration` and then shows the picture on its sprite. Once begun, the change comes even if the sequence
/// around it is stopped by tag, and it keeps the sprite busy for a tenth of a second beyond.
Action FxImageChange(std::string picture, Seconds duration = 0s);

/// Plays a sound and cuts it at the end of `duration`. A loop also ends when the action is stopped early.
Action FxSoundAction(std::string file, Seconds duration, bool loops = false);

Action FxZorderLocal(int z);
Action FxTagChange(int tag);

}  // namespace parvola
