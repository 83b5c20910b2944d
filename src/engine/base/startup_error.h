#pragma once

#include <stdexcept>

namespace parvola {

/// The game cannot start. The text is one line that tells the player what to do.
struct StartupError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace parvola
