#pragma once

#include <memory>

namespace parvola {

template <auto release>
struct ReleaseWith {
    void operator()(auto* object) const { release(object); }
};

/// Owns an object of a C library: `Owned<SDL_Surface, SDL_FreeSurface>`.
template <class T, auto release>
using Owned = std::unique_ptr<T, ReleaseWith<release>>;

}  // namespace parvola
