#pragma once

#include <cstdint>
#include <random>

namespace parvola {

/// The game's one source of chance. It also serves the standard algorithms, such as `std::ranges::shuffle`.
class Random : public std::mt19937 {
public:
    explicit Random(std::uint32_t seed) : std::mt19937(seed) {}

    std::uint32_t next() { return static_cast<std::uint32_t>((*this)()); }
    /// From 0 to `count` - 1.
    int below(int count) { return static_cast<int>(next() % static_cast<std::uint32_t>(count)); }
    bool coinFlip() { return below(2) == 1; }
};

Random& rng();

}  // namespace parvola
