#pragma once

#include <SDL.h>

#include <array>
#include <map>
#include <optional>

#include "engine/base/owned.h"
#include "engine/video/picture.h"

namespace parvola {

using GpuTexture = Owned<SDL_Texture, SDL_DestroyTexture>;

/// The renderer's copies of the textures in use.
class TexturePool {
public:
    /// The full size, then ever halved ones.
    static constexpr std::size_t kLevels = 3;

    struct Upload {
        std::weak_ptr<const Texture> source;
        /// Made when a draw first needs one, together with the smaller ones, so that the decoded pixels are freed at
        /// once. A level that could not be made holds null.
        std::array<std::optional<GpuTexture>, kLevels> levels;
        /// A texture of one colour is cheaper to fill, and has no levels.
        bool filled = false;
        Color onlyColor = kClear;
        bool opaque = false;

        /// The level, or the nearest that could be made; null for a fill.
        SDL_Texture* level(std::size_t wanted) const;
    };

    explicit TexturePool(SDL_Renderer& renderer) : renderer_(renderer) {}

    /// With a threshold, the texture's shape for use as a stencil. `level` is the one about to be drawn.
    const Upload& get(const std::shared_ptr<const Texture>& texture, std::optional<float> threshold, std::size_t level);
    /// Frees the copies of textures that no longer exist, and gives the memory of decoded pixels back to the system.
    void sweep();

private:
    using Key = std::pair<const Texture*, std::optional<float>>;

    void make(Upload& upload, const Texture& texture, std::optional<float> threshold, std::size_t level);

    SDL_Renderer& renderer_;
    std::map<Key, Upload> uploads_;
    std::size_t decodedBytes_ = 0;
};

}  // namespace parvola
