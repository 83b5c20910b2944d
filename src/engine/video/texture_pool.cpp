/*
 * Turns textures into GPU copies at several sizes and keeps them by texture and stencil threshold.
 * A draw calls `get`, which decodes on the spot if its level is missing; `want` followed by
 * `makeWanted` does that work ahead of time on several threads. Decoding touches no state of the
 * pool, while uploading stays on the calling thread. Entries hold their texture weakly, and
 * `sweep` removes those whose texture is gone.
 */
#include "engine/video/texture_pool.h"

#include <malloc.h>

#include <algorithm>
#include <deque>
#include <future>
#include <thread>

#include "engine/base/log.h"

namespace parvola {
namespace {

/// The allocator keeps freed memory for the next frames' needs, which would hold on to every large decode too.
constexpr std::size_t kDecodedBytesBeforeTrimming = 16 << 20;
/// Pictures are decoded side by side up to this many bytes of pixels, so that a new scene costs little memory more.
constexpr std::size_t kMostBytesDecodingAtOnce = 48 << 20;

// The decoded size at full resolution, known without decoding.
std::size_t bytesOf(const Texture& texture) {
    return static_cast<std::size_t>(texture.size.width * kPixelsPerUnit) *
           static_cast<std::size_t>(texture.size.height * kPixelsPerUnit) * sizeof(Color);
}

}  // namespace

SDL_Texture* TexturePool::Upload::level(std::size_t wanted) const {
    for (std::size_t distance = 0; distance < kLevels; ++distance) {
        // Tries the larger neighbour before the smaller: for level 1 the order is 1, 0, 2. Below
        // zero the unsigned difference wraps to a huge number, which the range check skips.
        for (const std::size_t nearby : {wanted - distance, wanted + distance}) {
            if (nearby >= kLevels) continue;
            if (const auto& made = levels.at(nearby); made && *made) return made->get();
        }
    }
    return nullptr;
}

TexturePool::Upload& TexturePool::entry(const std::shared_ptr<const Texture>& texture, std::optional<float> threshold) {
    Upload& known = uploads_[{texture.get(), threshold}];
    // True for a new entry, and also for an old one whose texture was freed and whose address now
    // belongs to another texture. Both start afresh.
    if (known.source.expired()) {
        known = {.source = texture};
        if (const auto color = texture->onlyColor) {
            known.filled = true;
            // A stencil is either fully there or not at all. At a threshold of 0.5 the limit is
            // 127.5, so an alpha of 128 gives white and 127 gives clear.
            known.onlyColor = threshold ? (static_cast<float>(color->a) > *threshold * 255 ? kWhite : kClear) : *color;
            known.opaque = known.onlyColor.a == 255;
        }
    }
    return known;
}

const TexturePool::Upload& TexturePool::get(const std::shared_ptr<const Texture>& texture,
                                            std::optional<float> threshold, std::size_t level) {
    Upload& known = entry(texture, threshold);
    // A level that failed before is present but null, so it is not decoded again at every draw.
    if (!known.filled && !known.levels.at(level)) upload(known, decode(*texture, threshold, level));
    return known;
}

void TexturePool::want(const std::shared_ptr<const Texture>& texture, std::optional<float> threshold,
                       std::size_t level) {
    const Upload& known = entry(texture, threshold);
    if (known.filled || known.levels.at(level)) return;
    const auto [found, isNew] = wanted_.try_emplace({texture.get(), threshold}, Wanted{texture, threshold, level});
    // A decode also yields all smaller levels, so the lowest number serves every request: 2 and
    // then 0 become 0.
    if (!isNew) found->second.level = std::min(found->second.level, level);
}

void TexturePool::makeWanted() {
    std::vector<Wanted> wanted;
    wanted.reserve(wanted_.size());
    // The jobs below point into this vector, so it must not grow or be reordered once they run.
    for (auto& [key, one] : wanted_) wanted.push_back(std::move(one));
    wanted_.clear();
    // The largest first, so that the small ones fill in beside them.
    std::ranges::sort(wanted, std::greater{}, [](const Wanted& one) { return bytesOf(*one.texture); });

    struct Job {
        const Wanted* wanted;
        std::future<Decoded> decoded;
    };
    // The count of hardware threads may be reported as zero.
    const std::size_t workers = std::max(1U, std::thread::hardware_concurrency());
    std::deque<Job> running;
    std::size_t bytesDecoding = 0;
    for (auto next = wanted.begin(); next != wanted.end() || !running.empty();) {
        while (next != wanted.end() && running.size() < workers &&
               (running.empty() || bytesDecoding + bytesOf(*next->texture) <= kMostBytesDecodingAtOnce)) {
            bytesDecoding += bytesOf(*next->texture);
            running.push_back({&*next, std::async(std::launch::async, [&one = *next] {
                                   return decode(*one.texture, one.threshold, one.level);
                               })});
            ++next;
        }
        auto done = std::ranges::find_if(running, [](const Job& job) {
            return job.decoded.wait_for(std::chrono::seconds{}) == std::future_status::ready;
        });
        if (done == running.end()) {
            // Waits briefly instead of spinning, but not until this job ends, since another may
            // finish sooner and make room.
            running.front().decoded.wait_for(std::chrono::milliseconds{1});
            continue;
        }
        const Wanted& one = *done->wanted;
        // SDL's renderer is not meant for use from several threads, so the workers only decode.
        upload(entry(one.texture, one.threshold), done->decoded.get());
        bytesDecoding -= bytesOf(*one.texture);
        running.erase(done);
    }
}

void TexturePool::sweep() {
    std::erase_if(uploads_, [](const auto& entry) { return entry.second.source.expired(); });
    if (decodedBytes_ >= kDecodedBytesBeforeTrimming) {
        malloc_trim(0);
        decodedBytes_ = 0;
    }
}

TexturePool::Decoded TexturePool::decode(const Texture& texture, std::optional<float> threshold, std::size_t level) {
    Image image = threshold ? texture.makeImage().thresholded(*threshold) : texture.makeImage();
    Decoded decoded{.firstLevel = level, .bytes = image.pixels.size() * sizeof(Color)};
    // An image that could not be decoded becomes a clear fill, which also keeps it from being
    // tried again. The code below relies on there being a first pixel.
    if (image.pixels.empty()) {
        decoded.filled = true;
        return decoded;
    }
    const Color first = image.pixels.front();
    decoded.opaque = std::ranges::all_of(image.pixels, [](Color pixel) { return pixel.a == 255; });
    if (std::ranges::all_of(image.pixels, [first](Color pixel) { return pixel == first; })) {
        decoded.filled = true;
        decoded.onlyColor = first;
        return decoded;
    }

    // The smaller levels come from the same decoding, so that a draw further away never decodes the picture again.
    for (std::size_t halvings = 0; halvings < level; ++halvings) image = image.halved();
    for (std::size_t made = level; made < kLevels; ++made) {
        // The smaller image has to be made before the move takes the pixels away. Starting at
        // level 1, the list ends up holding levels 1 and 2.
        Image smaller = made + 1 < kLevels ? image.halved() : Image{};
        decoded.levels.push_back(std::move(image));
        image = std::move(smaller);
    }
    return decoded;
}

void TexturePool::upload(Upload& upload, Decoded decoded) {
    decodedBytes_ += decoded.bytes;
    upload.filled = decoded.filled;
    upload.onlyColor = decoded.onlyColor;
    upload.opaque = decoded.opaque;
    if (decoded.filled) return;
    for (std::size_t made = decoded.firstLevel; made < kLevels; ++made) {
        Image& image = decoded.levels.at(made - decoded.firstLevel);
        // If level 1 was made earlier and level 0 is wanted now, only level 0 is created.
        if (upload.levels.at(made)) continue;
        GpuTexture texture{
            SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image.width, image.height)};
        if (texture) {
            SDL_UpdateTexture(texture.get(), nullptr, image.pixels.data(), image.width * 4);
            SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
        } else {
            logWarning("cannot make a texture of {} x {}: {}", image.width, image.height, SDL_GetError());
        }
        // Stored even when null, which marks the level as tried.
        upload.levels.at(made) = std::move(texture);
        // Frees these pixels before the next level is copied, which keeps the peak of memory low.
        image = {};
    }
}

}  // namespace parvola
