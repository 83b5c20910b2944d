#pragma once

#include <SDL.h>

#include <array>
#include <map>
#include <optional>
#include <vector>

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
    /// Notes a level that the next frame draws, for `makeWanted`.
    void want(const std::shared_ptr<const Texture>& texture, std::optional<float> threshold, std::size_t level);
    /// Makes the wanted levels that are still missing, decoding several pictures at once.
    void makeWanted();
    /// Frees the copies of textures that no longer exist, and gives the memory of decoded pixels back to the system.
    void sweep();

private:
    using Key = std::pair<const Texture*, std::optional<float>>;
    /// The pixels of a texture's levels, from the first one wanted down to the smallest.
    struct Decoded {
        std::size_t firstLevel = 0;
        std::vector<Image> levels;
        bool filled = false;
        Color onlyColor = kClear;
        bool opaque = false;
        std::size_t bytes = 0;
    };
    struct Wanted {
        std::shared_ptr<const Texture> texture;
        std::optional<float> threshold;
        std::size_t level = 0;
    };

    Upload& entry(const std::shared_ptr<const Texture>& texture, std::optional<float> threshold);
    static Decoded decode(const Texture& texture, std::optional<float> threshold, std::size_t level);
    void upload(Upload& upload, Decoded decoded);

    SDL_Renderer& renderer_;
    std::map<Key, Upload> uploads_;
    std::map<Key, Wanted> wanted_;
    std::size_t decodedBytes_ = 0;
};

}  // namespace parvola
