#include "engine/video/texture_pool.h"

#include <malloc.h>

#include <algorithm>

#include "engine/base/log.h"

namespace parvola {
namespace {

/// The allocator keeps freed memory for the next frames' needs, which would hold on to every large decode too.
constexpr std::size_t kDecodedBytesBeforeTrimming = 16 << 20;

}  // namespace

SDL_Texture* TexturePool::Upload::level(std::size_t wanted) const {
    for (std::size_t distance = 0; distance < kLevels; ++distance) {
        for (const std::size_t nearby : {wanted - distance, wanted + distance}) {
            if (nearby >= kLevels) continue;
            if (const auto& made = levels.at(nearby); made && *made) return made->get();
        }
    }
    return nullptr;
}

const TexturePool::Upload& TexturePool::get(const std::shared_ptr<const Texture>& texture,
                                            std::optional<float> threshold, std::size_t level) {
    Upload& known = uploads_[{texture.get(), threshold}];
    if (known.source.expired()) {
        known = {.source = texture};
        if (const auto color = texture->onlyColor) {
            known.filled = true;
            known.onlyColor = threshold ? (static_cast<float>(color->a) > *threshold * 255 ? kWhite : kClear) : *color;
            known.opaque = known.onlyColor.a == 255;
        }
    }
    if (!known.filled && !known.levels.at(level)) make(known, *texture, threshold, level);
    return known;
}

void TexturePool::sweep() {
    std::erase_if(uploads_, [](const auto& entry) { return entry.second.source.expired(); });
    if (decodedBytes_ >= kDecodedBytesBeforeTrimming) {
        malloc_trim(0);
        decodedBytes_ = 0;
    }
}

void TexturePool::make(Upload& upload, const Texture& texture, std::optional<float> threshold, std::size_t level) {
    Image image = threshold ? texture.makeImage().thresholded(*threshold) : texture.makeImage();
    decodedBytes_ += image.pixels.size() * sizeof(Color);
    if (image.pixels.empty()) {
        upload.filled = true;
        return;
    }
    const Color first = image.pixels.front();
    upload.opaque = std::ranges::all_of(image.pixels, [](Color pixel) { return pixel.a == 255; });
    if (std::ranges::all_of(image.pixels, [first](Color pixel) { return pixel == first; })) {
        upload.filled = true;
        upload.onlyColor = first;
        return;
    }

    // The smaller levels come from the same decoding, so that a draw further away never decodes the picture again.
    for (std::size_t halvings = 0; halvings < level; ++halvings) image = image.halved();
    for (std::size_t made = level; made < kLevels; ++made) {
        if (made > level) image = image.halved();
        if (upload.levels.at(made)) continue;
        GpuTexture texture{
            SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image.width, image.height)};
        if (texture) {
            SDL_UpdateTexture(texture.get(), nullptr, image.pixels.data(), image.width * 4);
            SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
        } else {
            logWarning("cannot make a texture of {} x {}: {}", image.width, image.height, SDL_GetError());
        }
        upload.levels.at(made) = std::move(texture);
    }
}

}  // namespace parvola
