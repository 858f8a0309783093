/*
 * Packs pictures into shared textures by laying them side by side on shelves, which are stacked
 * down the newest page. Adding a picture finds or opens a shelf, uploads the pixels and returns
 * where they lie as fractions of the page. Clearing forgets the shelves but can keep the textures,
 * which are then filled again from the first one on.
 */
#include "platform/sdl/atlas.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace tw {
namespace {

constexpr int white_size = 4;  // in the top left corner of every page

}  // namespace

Owned<SDL_Texture> make_texture(SDL_Renderer* renderer, int width, int height) {
    auto texture =
        own(SDL_CreateTexture(renderer, pixel_format, SDL_TEXTUREACCESS_STATIC, width, height), "make a texture");
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

Atlas::Atlas(SDL_Renderer* renderer, int spare_pages) : renderer_(renderer) {
    for (int page = 0; page < spare_pages; ++page) add_page();
    // Adding the pages counted them as in use; this resets the count and keeps the textures as
    // spares.
    clear(spare_pages);
}

// The picture must be at least one pixel each way, because its edge pixels are read directly.
Patch Atlas::add(const SDL_Surface& picture) {
    // The picture's edge is repeated once all round, so that smoothing never reaches a neighbour.
    const int width = picture.w + 2, height = picture.h + 2;
    std::vector<std::uint32_t> padded;
    padded.reserve(static_cast<std::size_t>(width) * height);
    for (int y = -1; y <= picture.h; ++y) {
        const auto* row = static_cast<const std::uint32_t*>(picture.pixels) +
                          std::ptrdiff_t{std::clamp(y, 0, picture.h - 1)} * (picture.pitch / 4);
        padded.push_back(row[0]);
        padded.insert(padded.end(), row, row + picture.w);
        padded.push_back(row[picture.w - 1]);
    }

    Shelf& shelf = shelf_for(width, height);
    const SDL_Rect place{shelf.filled, shelf.top, width, height};
    shelf.filled += width;
    SDL_UpdateTexture(shelf.page, &place, padded.data(), width * 4);
    // Leaves the border out, so the patch covers just the picture.
    const Rect inside{place.x + 1.0, place.y + 1.0, place.x + width - 1.0, place.y + height - 1.0};
    return {shelf.page, inside.scaled(1.0 / page_size)};
}

Patch Atlas::white(SDL_Texture* preferred) {
    if (in_use_ == 0) add_page();
    const bool is_page = std::ranges::any_of(pages_, [&](const auto& page) { return page.get() == preferred; });
    // The middle of the white square, two pixels in from the page's corner, so smoothing blends
    // white with white.
    constexpr double middle = white_size / 2.0 / page_size;
    return {is_page ? preferred : pages_.front().get(), {middle, middle, middle, middle}};
}

// Patches handed out earlier must be dropped too: their texture may be destroyed here, or their
// place given to another picture.
void Atlas::clear(int pages_kept) {
    shelves_.clear();
    in_use_ = 0;
    if (std::ssize(pages_) > pages_kept) pages_.resize(static_cast<std::size_t>(std::max(pages_kept, 0)));
}

void Atlas::add_page() {
    // Only a new texture needs its white corner painted. Shelves start below it, so it survives
    // when a spare page is used again.
    if (in_use_ == std::ssize(pages_)) {
        pages_.push_back(make_texture(renderer_, page_size, page_size));
        std::array<std::uint32_t, std::size_t{white_size} * white_size> white{};
        white.fill(0xffffffff);
        const SDL_Rect corner{0, 0, white_size, white_size};
        SDL_UpdateTexture(pages_.back().get(), &corner, white.data(), white_size * 4);
    }
    ++in_use_;
    free_top_ = white_size;
}

Atlas::Shelf& Atlas::shelf_for(int width, int height) {
    for (Shelf& shelf : shelves_) {
        // The upper limit stops low pictures from wasting tall shelves: a height of 20 accepts
        // shelves from 20 to 38.
        const bool snug = height <= shelf.height && shelf.height <= height * 3 / 2 + 8;
        if (snug && shelf.filled + width <= page_size) return shelf;
    }
    // Rounding up to a multiple of 8, as from 21 to 24, lets pictures of nearly equal height share
    // a shelf.
    height = (height + 7) / 8 * 8;
    if (in_use_ == 0 || free_top_ + height > page_size) add_page();
    shelves_.push_back({pages_[static_cast<std::size_t>(in_use_ - 1)].get(), free_top_, height, 0});
    free_top_ += height;
    return shelves_.back();
}

}  // namespace tw
