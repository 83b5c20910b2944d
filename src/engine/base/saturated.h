#pragma once

#include <algorithm>
#include <climits>

namespace parvola {

/// A sum worked out in a wider type, brought back into an int at its nearest end. Saved numbers can be anything.
constexpr int saturated(long long wide) { return static_cast<int>(std::clamp<long long>(wide, INT_MIN, INT_MAX)); }

}  // namespace parvola
