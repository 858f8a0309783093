#pragma once

#include <vector>

#include "platform/runtime/geometry.h"
#include "platform/sdl/owned.h"

namespace tw {

/// How pictures are laid out in memory: blue, green, red, alpha. It is the order that the software renderer keeps, so
/// uploading takes a plain copy, and drawing is quicker.
inline constexpr Uint32 pixel_format = SDL_PIXELFORMAT_BGRA32;

/// A picture in video memory.
struct Patch {
    SDL_Texture* texture = nullptr;
    Rect uv;
};

/// Gathers small pictures and letters on shared pages as they are first needed, so that they draw in one batch.
class Atlas {
public:
    static constexpr int page_size = 2048;
    static constexpr int largest_side = 512;

    /// Makes `spare_pages` pages at once: making one later would cost the frame that needs it about a frame's time.
    Atlas(SDL_Renderer* renderer, int spare_pages);

    /// The surface is in `pixel_format`.
    Patch add(const SDL_Surface& picture);
    /// A spot of plain white for shapes: on `preferred` if that is one of the pages, so as not to break its batch.
    Patch white(SDL_Texture* preferred);

    /// The pages that hold pictures.
    int pages() const { return in_use_; }
    /// Forgets every picture. Up to `pages_kept` pages are kept for the pictures to come, since a new page takes
    /// about a frame to make.
    void clear(int pages_kept);

private:
    struct Shelf {
        SDL_Texture* page;
        int top, height, filled;
    };

    void add_page();
    Shelf& shelf_for(int width, int height);

    SDL_Renderer* renderer_;
    std::vector<Owned<SDL_Texture>> pages_;  // the first `in_use_` hold pictures, the others are spare
    int in_use_ = 0;
    std::vector<Shelf> shelves_;
    int free_top_ = 0;  // of the last page
};

/// A smoothly scaled, blended texture in `pixel_format`.
Owned<SDL_Texture> make_texture(SDL_Renderer* renderer, int width, int height);

}  // namespace tw
