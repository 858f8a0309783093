#pragma once

#include <vector>

#include "platform/runtime/geometry.h"
#include "platform/sdl/owned.h"

namespace tw {

/// A picture in video memory.
struct Patch {
    SDL_Texture* texture = nullptr;
    Rect uv;
};

/// Gathers small pictures and letters on shared pages as they are first needed, so that they draw in one batch.
class Atlas {
public:
    static constexpr int page_size = 1536;
    static constexpr int largest_side = 512;

    explicit Atlas(SDL_Renderer* renderer) : renderer_(renderer) {}

    /// The surface holds RGBA bytes.
    Patch add(const SDL_Surface& picture);
    /// A spot of plain white for shapes: on `preferred` if that is one of the pages, so as not to break its batch.
    Patch white(SDL_Texture* preferred);

    int pages() const { return static_cast<int>(pages_.size()); }
    void clear();

private:
    struct Shelf {
        SDL_Texture* page;
        int top, height, filled;
    };

    void add_page();
    Shelf& shelf_for(int width, int height);

    SDL_Renderer* renderer_;
    std::vector<Owned<SDL_Texture>> pages_;
    std::vector<Shelf> shelves_;
    int free_top_ = 0;  // of the last page
};

/// A smoothly scaled, blended RGBA texture.
Owned<SDL_Texture> make_texture(SDL_Renderer* renderer, int width, int height);

}  // namespace tw
