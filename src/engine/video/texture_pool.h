#pragma once

#include <SDL.h>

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
    struct Upload {
        std::weak_ptr<const Texture> source;
        /// The full size, then ever halved ones. None for a texture of one colour, which is cheaper to fill.
        std::vector<GpuTexture> levels;
        Color onlyColor = kClear;
        bool opaque = false;
    };

    explicit TexturePool(SDL_Renderer& renderer) : renderer_(renderer) {}

    /// With a threshold, the texture's shape for use as a stencil.
    const Upload& get(const std::shared_ptr<const Texture>& texture, std::optional<float> threshold);
    /// Frees the copies of textures that no longer exist.
    void sweep();

private:
    Upload upload(Image image) const;

    SDL_Renderer& renderer_;
    std::map<std::pair<const Texture*, std::optional<float>>, Upload> uploads_;
};

}  // namespace parvola
