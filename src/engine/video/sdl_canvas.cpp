/*
 * Draws pictures, fills and masked content with an SDL renderer. `beginFrame` must come first,
 * since it sets the transform to pixels and the outermost scissor box that the rest builds on.
 * Shapes gather in `vertices_` and leave through `submit` at once, so the buffers are empty
 * between draws. Scissor boxes and scratch sheets nest like stacks: each is restored once its
 * content has been drawn. During `prepare` the same drawing code runs, but `draw` then merely
 * tells the texture pool what it will need.
 */
#include "engine/video/sdl_canvas.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/video/letterbox.h"
#include "engine/video/resources.h"

namespace parvola {
namespace {

SDL_BlendMode blending(SDL_BlendFactor source, SDL_BlendFactor destination) {
    return SDL_ComposeCustomBlendMode(source, destination, SDL_BLENDOPERATION_ADD, source, destination,
                                      SDL_BLENDOPERATION_ADD);
}

// All colours are premultiplied.
const SDL_BlendMode kOver = blending(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA);
// Scales what is on the target by the source's alpha and adds nothing of the source: full alpha
// keeps a pixel, zero alpha clears it.
const SDL_BlendMode kKeepInside = blending(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA);
const SDL_BlendMode kKeepOutside = blending(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA);

/// A smaller level is taken once more texels than this fall on one pixel; filtering would skip some.
constexpr float kMostTexelsPerPixel = 2.5f;

SDL_Vertex vertex(Vec2 pixel, Color color, Vec2 texel = {}) {
    return {{pixel.x, pixel.y}, {color.r, color.g, color.b, color.a}, {texel.x, texel.y}};
}

Color product(Color one, Color other) {
    return {Color::times(one.r, other.r), Color::times(one.g, other.g), Color::times(one.b, other.b),
            Color::times(one.a, other.a)};
}

// The longer axis decides, so that a picture squeezed in one direction stays sharp in the other.
// At 6 texels per pixel, one halving leaves 3, still above 2.5, and a second leaves 1.5, which
// gives level 2; at 4, level 1 is enough.
std::size_t fittingLevel(const Transform& toPixels) {
    float texelsPerPixel = kPixelsPerUnit / std::max(distance({}, toPixels.xAxis), distance({}, toPixels.yAxis));
    std::size_t level = 0;
    for (; texelsPerPixel > kMostTexelsPerPixel && level + 1 < TexturePool::kLevels; ++level) texelsPerPixel /= 2;
    return level;
}

}  // namespace

SdlCanvas::SdlCanvas(SDL_Renderer& renderer) : renderer_(renderer), textures_(renderer) {
    SDL_RendererInfo info{};
    // A renderer may report zero for a limit it does not know; the default length stays in that
    // case.
    if (SDL_GetRendererInfo(&renderer_, &info) == 0 && info.max_texture_width > 0 && info.max_texture_height > 0) {
        longestSide_ =
            static_cast<float>(std::min({info.max_texture_width, info.max_texture_height, kLongestPictureSide}));
    }
}

void SdlCanvas::beginFrame() {
    const Size before = outputSize();
    SDL_GetRendererOutputSize(&renderer_, &width_, &height_);
    const Size now = outputSize();
    // Scratch sheets have the size of the window, so a new size makes them useless.
    if (now != before) scratchSheets_.clear();
    const Letterbox letterbox{now};
    frame_ = letterbox.frame();
    toPixels_ = letterbox.toPixels();
    scissor_ = {static_cast<int>(frame_.origin.x), static_cast<int>(frame_.origin.y),
                static_cast<int>(frame_.size.width), static_cast<int>(frame_.size.height)};
    textures_.sweep();

    // The bars too: nothing is ever drawn on them.
    SDL_RenderSetClipRect(&renderer_, nullptr);
    SDL_SetRenderDrawColor(&renderer_, 0, 0, 0, 255);
    SDL_RenderClear(&renderer_);
    SDL_RenderSetClipRect(&renderer_, &scissor_);
}

void SdlCanvas::prepare(const std::function<void()>& drawing) {
    preparing_ = true;
    drawing();
    preparing_ = false;
    // Waits for the whole pass, so that several requests for one texture have been merged before
    // decoding starts.
    textures_.makeWanted();
}

Image SdlCanvas::read(int width, int height) const {
    Image image{width, height};
    const SDL_Rect box{0, 0, width, height};
    SDL_RenderReadPixels(&renderer_, &box, SDL_PIXELFORMAT_RGBA32, image.pixels.data(), width * 4);
    return image;
}

void SdlCanvas::draw(const Picture& picture, const Transform& toWindow, const Brush& brush) {
    // Opacity does not count while a stencil is drawn, so even a fully transparent tint still
    // shapes it.
    if (!picture.texture || (brush.tint.a == 0 && !stencilThreshold_)) return;
    if (!toWindow(Rect{{}, picture.size()}).intersected({{}, kWindowSize}).size.hasArea()) return;

    const Size& whole = picture.texture->size;
    if (std::max(whole.width, whole.height) * kPixelsPerUnit > longestSide_) {
        // Drawn as missing, rather than decoded for nothing.
        resources().reportBroken(picture.name);
        return;
    }

    const Transform toPixels = toPixels_ * toWindow;
    const std::size_t level = fittingLevel(toPixels);
    if (preparing_) {
        // Other textures are left for the real draw, where `get` makes them on this thread.
        if (picture.texture->makesOnAnyThread) textures_.want(picture.texture, stencilThreshold_, level);
        return;
    }
    const TexturePool::Upload& upload = textures_.get(picture.texture, stencilThreshold_, level);
    SDL_Texture* texture = upload.level(level);

    Color color = stencilThreshold_ ? kWhite : brush.tint.premultiplied();
    // Without a texture the quad is filled with the picture's one colour, tinted. If no level
    // could be made, that colour is the clear default and nothing shows.
    if (!texture) color = product(color, upload.onlyColor);
    // With zero alpha, `kOver` keeps all of the target and adds the source to it, which makes a
    // plain sum.
    if (brush.additive) color.a = 0;  // light that covers nothing

    for (const Vec2 fraction : brush.part) {
        // Fractions and texel rows run in opposite directions, hence the flip. For an area 30 by
        // 40 at (10, 20) on a page of 100 by 100, the fraction (0, 0) gives texel (10, 60), or
        // (0.1, 0.6) after the division.
        const Vec2 texel = picture.area.origin + picture.size().at({fraction.x, 1 - fraction.y});
        vertices_.push_back(
            vertex(toPixels(picture.size().at(fraction)), color, {texel.x / whole.width, texel.y / whole.height}));
    }
    // Blending can be skipped only if neither the texture nor the tint lets anything through.
    submit(texture, upload.opaque && color.a == 255 ? SDL_BLENDMODE_NONE : kOver);
}

void SdlCanvas::fill(std::span<const Vec2> convexShape, Color color) {
    if (preparing_) return;
    for (const Vec2 corner : convexShape) vertices_.push_back(vertex(toPixels_(corner), color.premultiplied()));
    submit(nullptr, kOver);
}

void SdlCanvas::submit(SDL_Texture* texture, SDL_BlendMode blend) {
    const int count = static_cast<int>(vertices_.size());
    // Four corners give the triangles 0 1 2 and 0 2 3. This covers the shape properly only if it
    // is convex; fewer than three corners give no triangle, and nothing is drawn.
    for (int i = 2; i < count; ++i) indices_.insert(indices_.end(), {0, i - 1, i});
    if (texture) {
        SDL_SetTextureBlendMode(texture, blend);
    } else {
        // Geometry without a texture takes its blend mode from the renderer.
        SDL_SetRenderDrawBlendMode(&renderer_, blend);
    }
    if (!indices_.empty()) {
        SDL_RenderGeometry(&renderer_, texture, vertices_.data(), count, indices_.data(),
                           static_cast<int>(indices_.size()));
    }
    vertices_.clear();
    indices_.clear();
}

SDL_Rect SdlCanvas::pixelsCovering(const Rect& area) const {
    const Rect box = toPixels_(area.intersected({{}, kWindowSize}));
    if (!box.size.hasArea()) return {};
    const auto left = static_cast<int>(box.origin.x);
    const auto upper = static_cast<int>(box.origin.y);
    return {left, upper, static_cast<int>(std::ceil(box.right())) - left,
            static_cast<int>(std::ceil(box.top())) - upper};
}

void SdlCanvas::drawWithin(const Rect& area, const std::function<void()>& drawContent) {
    scissored(pixelsCovering(area), drawContent);
}

void SdlCanvas::scissored(const SDL_Rect& box, const std::function<void()>& drawContent) {
    SDL_Rect inner;
    // Content that lies wholly outside the present box is not even called.
    if (!SDL_IntersectRect(&scissor_, &box, &inner)) return;
    const SDL_Rect outer = std::exchange(scissor_, inner);
    SDL_RenderSetClipRect(&renderer_, &scissor_);
    drawContent();
    scissor_ = outer;
    SDL_RenderSetClipRect(&renderer_, &scissor_);
}

void SdlCanvas::drawThrough(const Stencil& stencil, const std::function<void()>& drawContent) {
    // Masking takes several passes, so it is kept to the stencil's box. What lies around that needs none.
    const SDL_Rect box = pixelsCovering(stencil.bounds);
    // The four strips do not overlap, so no content is blended twice. They may reach past the
    // window, as `scissored` cuts them. An empty box at the origin leaves the second strip
    // covering everything, and the content is drawn once, unmasked.
    if (stencil.inverted) {
        scissored({0, 0, width_, box.y}, drawContent);
        scissored({0, box.y + box.h, width_, height_}, drawContent);
        scissored({0, box.y, box.x, box.h}, drawContent);
        scissored({box.x + box.w, box.y, width_, box.h}, drawContent);
    }
    const auto drawShape = [&] {
        // The previous value returns afterwards, since a stencil may itself contain masked
        // content.
        const auto outer = std::exchange(stencilThreshold_, stencil.threshold);
        stencil.draw();
        stencilThreshold_ = outer;
    };
    // The shape still has to run under its threshold, so that the pool is asked for the
    // thresholded variant.
    if (preparing_) {
        drawShape();
        drawContent();
        return;
    }
    // The content gets a sheet of its own because the mask scales all that is on its target;
    // applied directly, it would also erase what was drawn there before.
    const auto drawMasked = [&] {
        drawContent();
        onScratchSheet(drawShape,
                       [&](SDL_Texture& shape) { layDown(shape, stencil.inverted ? kKeepOutside : kKeepInside); });
    };
    scissored(box, [&] { onScratchSheet(drawMasked, [&](SDL_Texture& masked) { layDown(masked, kOver); }); });
}

void SdlCanvas::onScratchSheet(const std::function<void()>& drawContent, const std::function<void(SDL_Texture&)>& use) {
    // `sheetsInUse_` is the nesting depth. A sheet is created when the depth first needs it and is
    // then reused.
    if (sheetsInUse_ == scratchSheets_.size()) {
        scratchSheets_.emplace_back(
            SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width_, height_));
    }
    SDL_Texture* sheet = scratchSheets_[sheetsInUse_].get();
    if (!sheet) return;
    const auto aimAt = [this](SDL_Texture* target) {
        SDL_SetRenderTarget(&renderer_, target);
        // The window's rows run the other way from a sheet's, and SDL works the box out anew only when it changes.
        SDL_RenderSetClipRect(&renderer_, nullptr);
        SDL_RenderSetClipRect(&renderer_, &scissor_);
    };

    SDL_Texture* outerTarget = SDL_GetRenderTarget(&renderer_);
    ++sheetsInUse_;
    aimAt(sheet);
    // Without blending, the transparent fill replaces old pixels instead of leaving them. Filling
    // just the scissor box spares the rest of the sheet, and `submit` sets its own blend mode
    // later.
    SDL_SetRenderDrawBlendMode(&renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(&renderer_, 0, 0, 0, 0);
    SDL_RenderFillRect(&renderer_, &scissor_);
    drawContent();
    // The outer target must be back before `use` copies the sheet onto it. The sheet counts as in
    // use until then, so that nothing nested can take it.
    aimAt(outerTarget);
    use(*sheet);
    --sheetsInUse_;
}

void SdlCanvas::layDown(SDL_Texture& sheet, SDL_BlendMode blend) {
    SDL_SetTextureBlendMode(&sheet, blend);
    // Sheet and window share pixel coordinates, so one box serves for both. Outside it the sheet
    // may hold leftovers.
    SDL_RenderCopy(&renderer_, &sheet, &scissor_, &scissor_);
}

}  // namespace parvola
