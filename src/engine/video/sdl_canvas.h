#pragma once

#include <SDL.h>

#include <deque>

#include "engine/video/canvas.h"
#include "engine/video/texture_pool.h"

namespace parvola {

class SdlCanvas final : public Canvas {
public:
    explicit SdlCanvas(SDL_Renderer& renderer);

    /// Follows the window's size, lays the picture out in it and clears it.
    void beginFrame();
    /// Draws nothing, but makes the textures that `drawing` needs and that can be decoded side by side.
    void prepare(const std::function<void()>& drawing);
    /// The top-left corner of what has been drawn. Reading waits for the drawing to finish.
    Image read(int width, int height) const;

    /// The picture's own pixels, without the bars around it.
    Size pixelSize() const override { return frame_.size; }
    /// The whole window's.
    Size outputSize() const { return {width_, height_}; }
    void draw(const Picture& picture, const Transform& toWindow, const Brush& brush) override;
    void fill(std::span<const Vec2> convexShape, Color color) override;
    void drawWithin(const Rect& area, const std::function<void()>& drawContent) override;
    void drawThrough(const Stencil& stencil, const std::function<void()>& drawContent) override;

private:
    SDL_Rect pixelsCovering(const Rect& area) const;
    /// Draws `vertices_` as a fan.
    void submit(SDL_Texture* texture, SDL_BlendMode blend);
    void scissored(const SDL_Rect& box, const std::function<void()>& drawContent);
    /// Clears the present scissor box of a window-sized sheet, draws on it, and keeps it for `use`.
    void onScratchSheet(const std::function<void()>& drawContent, const std::function<void(SDL_Texture&)>& use);
    void layDown(SDL_Texture& sheet, SDL_BlendMode blend);

    SDL_Renderer& renderer_;
    TexturePool textures_;
    /// In pixels: the renderer's own limit, if it is lower than that of every picture.
    float longestSide_ = kLongestPictureSide;
    int width_ = 0;
    int height_ = 0;
    Rect frame_;
    Transform toPixels_;
    SDL_Rect scissor_{};
    std::optional<float> stencilThreshold_;  ///< set while a stencil is being drawn
    bool preparing_ = false;

    std::deque<GpuTexture> scratchSheets_;
    std::size_t sheetsInUse_ = 0;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace parvola
