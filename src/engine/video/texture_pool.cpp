#include "engine/video/texture_pool.h"

#include <algorithm>

#include "engine/base/log.h"

namespace parvola {
namespace {

constexpr std::size_t kLevels = 3;

}  // namespace

const TexturePool::Upload& TexturePool::get(const std::shared_ptr<const Texture>& texture,
                                            std::optional<float> threshold) {
    Upload& known = uploads_[{texture.get(), threshold}];
    if (known.source.expired()) {
        known = upload(threshold ? texture->makeImage().thresholded(*threshold) : texture->makeImage());
        known.source = texture;
    }
    return known;
}

void TexturePool::sweep() {
    std::erase_if(uploads_, [](const auto& entry) { return entry.second.source.expired(); });
}

TexturePool::Upload TexturePool::upload(Image image) const {
    if (image.pixels.empty()) return {};
    const Color first = image.pixels.front();
    Upload made{.opaque = std::ranges::all_of(image.pixels, [](Color pixel) { return pixel.a == 255; })};
    if (std::ranges::all_of(image.pixels, [first](Color pixel) { return pixel == first; })) {
        made.onlyColor = first;
        return made;
    }

    while (made.levels.size() < kLevels) {
        if (!made.levels.empty()) image = image.halved();
        GpuTexture level{
            SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image.width, image.height)};
        if (!level) {
            logWarning("cannot make a texture of {} x {}: {}", image.width, image.height, SDL_GetError());
            break;
        }
        SDL_UpdateTexture(level.get(), nullptr, image.pixels.data(), image.width * 4);
        SDL_SetTextureScaleMode(level.get(), SDL_ScaleModeLinear);
        made.levels.push_back(std::move(level));
    }
    return made;
}

}  // namespace parvola
