#pragma once

namespace parvola {

/// The loading step of every start. On the first run it also writes all that a new game begins with.
void LoadFirstTimeAllData();

}  // namespace parvola
