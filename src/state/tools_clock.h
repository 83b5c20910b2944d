#pragma once

namespace parvola {

/// Saves the countdown to the next free tools together with the time of day.
void saveToolsClock();

}  // namespace parvola
