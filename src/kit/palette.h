#pragma once

#include "engine/base/color.h"

namespace parvola {

/// The dark red of the words on the game's cream boards and plates.
constexpr Color kBoardInk{119, 16, 16};

}  // namespace parvola
