#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "platform/runtime/draw_list.h"
#include "platform/sdl/pictures.h"

namespace tw {

/// Turns a draw list into triangles, and sends each run of them that shares a texture to the renderer as one batch.
class Presenter {
public:
    Presenter(SDL_Renderer* renderer, const std::string& assets, const Typeface& typeface);

    /// Fills the renderer's whole target, and gives the number of batches that it took.
    int paint(const DrawList& list);

private:
    /// Where a sprite's frame lands on the screen: `origin + across * x + down * y` for a point of its sheet.
    struct Placement {
        Vec2 origin, across, down;
        std::array<Vec2, 4> corners(const Rect& box) const;
    };
    Placement place(const SpriteDraw& sprite) const;
    /// The sprite's frame at the size at which it is shown; none when it is off the screen.
    const Picture* picture_of(const SpriteDraw& sprite, const Placement& placed);

    void paint(const SpriteDraw& sprite);
    void paint(const BoxDraw& box);
    void paint(const GradientDraw& gradient);
    void paint(const LineDraw& line);
    void paint(const TriangleDraw& triangle);
    void paint(const TextDraw& text);
    void paint_letters(const SetText& text, double rim, SDL_Color colour);

    Vec2 to_screen(Vec2 point) const { return (point - layer_corner_) * layer_scale_; }
    void quad(const Patch& patch, const std::array<Vec2, 4>& corners, SDL_Color colour, bool blend = true);
    void polygon(std::span<const Vec2> corners, const Paint& paint);
    void use(SDL_Texture* texture, bool blend);
    void vertex(Vec2 at, Vec2 uv, SDL_Color colour);
    void end_batch();
    /// Hands the frame's batches to the renderer, and gives their number.
    int send();

    SDL_Renderer* renderer_;
    const Typeface& typeface_;
    Pictures pictures_;

    Rect screen_;
    Vec2 layer_corner_;
    double layer_scale_ = 1;

    /// A run of the frame's triangles that share a texture and a blend.
    struct Batch {
        SDL_Texture* texture;
        bool blend;
        int first, count;  // in `indices_`
    };
    SDL_Texture* texture_ = nullptr;  // of the batch being laid out
    bool blend_ = true;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<Batch> batches_;
};

}  // namespace tw
