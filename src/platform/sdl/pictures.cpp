#include "platform/sdl/pictures.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <utility>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace tw {
namespace {

constexpr int most_atlas_pages = 3;
constexpr int atlas_pages_made_at_start = 2;  // what the home with a crowd of ponies needs
constexpr int frames_kept_unused = 60;
constexpr double largest_enlargement = 1.08;  // of a level, before the next one up is taken instead

Owned<SDL_Surface> in_pixel_format(Owned<SDL_Surface> surface) {
    if (surface->format->format == pixel_format) return surface;
    return own(SDL_ConvertSurfaceFormat(surface.get(), pixel_format, 0), "convert a picture");
}

/// Grows the shape in a picture's alpha by `reach` pixels all round, with an edge as smooth as the shape's own.
void grow(SDL_Surface& picture, double reach) {
    struct Offset {
        int x, y;
        double weight;
    };
    std::vector<Offset> offsets;  // nearest first, so that a pixel deep in the shape is settled at once
    const int most = static_cast<int>(std::ceil(reach)) + 1;
    for (int y = -most; y <= most; ++y) {
        for (int x = -most; x <= most; ++x) {
            const double weight = std::clamp(reach + 1 - std::hypot(x, y), 0.0, 1.0);
            if (weight > 0) offsets.push_back({x, y, weight});
        }
    }
    std::ranges::sort(offsets, std::ranges::greater{}, &Offset::weight);

    auto* const bytes = static_cast<std::uint8_t*>(picture.pixels);
    const auto alpha_at = [&](int x, int y) -> std::uint8_t& { return bytes[y * picture.pitch + x * 4 + 3]; };
    std::vector<std::uint8_t> shape(static_cast<std::size_t>(picture.w) * picture.h);
    for (int y = 0; y < picture.h; ++y) {
        for (int x = 0; x < picture.w; ++x) shape[static_cast<std::size_t>(y) * picture.w + x] = alpha_at(x, y);
    }
    for (int y = 0; y < picture.h; ++y) {
        for (int x = 0; x < picture.w; ++x) {
            double best = 0;
            for (const Offset& offset : offsets) {
                if (offset.weight * 255 <= best) break;
                const int from_x = x + offset.x, from_y = y + offset.y;
                if (from_x < 0 || from_y < 0 || from_x >= picture.w || from_y >= picture.h) continue;
                best = std::max(best, offset.weight * shape[static_cast<std::size_t>(from_y) * picture.w + from_x]);
            }
            alpha_at(x, y) = static_cast<std::uint8_t>(std::lround(best));
        }
    }
}

}  // namespace

Pictures::Pictures(SDL_Renderer* renderer, std::string assets, const Typeface& typeface)
    : renderer_(renderer),
      assets_(std::move(assets)),
      typeface_(typeface),
      atlas_(renderer, atlas_pages_made_at_start) {
#ifdef __GLIBC__
    // Otherwise the allocator learns from the first backdrop to keep blocks of that size, and never gives them back.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
}

void Pictures::tidy(int era) {
    ++clock_;
    if (std::exchange(era_, era) != era || atlas_.pages() > most_atlas_pages) {
        large_.clear();
        sheets_.clear();
        letters_.clear();
        atlas_.clear(most_atlas_pages);
        // The renderer holds on to the last page drawn from until it draws something else. Drawing a point outside the
        // window lets it go now, so that what the last room drew from is given back before the next room is loaded.
        SDL_RenderDrawPoint(renderer_, -1, -1);
        SDL_RenderFlush(renderer_);
    }
    std::erase_if(large_, [&](Image* image) {
        if (clock_ - image->last_drawn < frames_kept_unused) return false;
        image->own_texture.reset();
        image->picture.patch = {};
        return true;
    });
}

const Picture& Pictures::frame(const Sheet& sheet, int frame, double scale) {
    std::vector<Level>& levels = sheets_[&sheet];
    if (levels.empty()) levels = read_index(sheet);

    std::size_t level = 0;
    while (level + 1 < levels.size() && levels[level + 1].scale * largest_enlargement >= scale) ++level;
    Image& image = levels[level].frames.at(static_cast<std::size_t>(frame));
    if (image.bytes > 0 && !image.picture.patch.texture) load(sheet, image);
    image.last_drawn = clock_;
    return image.picture;
}

const Picture& Pictures::letter(char32_t letter, int size, double rim) {
    const auto quarters = static_cast<std::uint64_t>(std::clamp(std::lround(rim * 4), 0L, 0xffffL));
    const auto [entry, is_new] =
        letters_.try_emplace(std::uint64_t{letter} << 32 | static_cast<std::uint64_t>(size) << 16 | quarters);
    if (!is_new) return entry->second;

    const auto [made, corner] = typeface_.render(letter, size);
    if (!made) return entry->second;
    const Owned<SDL_Surface> ink = in_pixel_format(Owned<SDL_Surface>(made));
    // A clear margin keeps the edges of the letter smooth, and leaves room for its rim.
    const double reach = static_cast<double>(quarters) / 4;
    const int margin = 1 + static_cast<int>(std::ceil(reach));
    const auto padded = own(
        SDL_CreateRGBSurfaceWithFormat(0, ink->w + 2 * margin, ink->h + 2 * margin, 32, pixel_format), "draw a letter");
    SDL_FillRect(padded.get(), nullptr, SDL_MapRGBA(padded->format, 255, 255, 255, 0));
    SDL_SetSurfaceBlendMode(ink.get(), SDL_BLENDMODE_NONE);
    SDL_Rect inside{margin, margin, ink->w, ink->h};
    SDL_BlitSurface(ink.get(), nullptr, padded.get(), &inside);
    if (quarters > 0) grow(*padded, reach);
    const double edge = margin;
    return entry->second = {atlas_.add(*padded), Rect{-edge, -edge, ink->w + edge, ink->h + edge}.moved(corner)};
}

std::string Pictures::path_of(const Sheet& sheet) const {
    return assets_ + "/art/" + std::string(sheet.name) + ".sheet";
}

std::vector<Pictures::Level> Pictures::read_index(const Sheet& sheet) const {
    std::ifstream file(path_of(sheet), std::ios::binary);
    std::string line;
    std::getline(file, line);
    const auto index = nlohmann::json::parse(line, nullptr, false);
    if (!index.is_object()) throw std::runtime_error("the game's assets are missing: cannot read " + path_of(sheet));

    std::vector<Level> levels;
    for (const auto& level : index.at("levels")) {
        levels.push_back({level.at("scale"), {}});
        for (const auto& frame : level.at("frames")) {
            Image& image = levels.back().frames.emplace_back();
            if (frame.is_null()) continue;
            const std::array<double, 4> box = frame.at("box");
            image.picture = {{}, {box[0], box[1], box[2], box[3]}, frame.at("opaque")};
            image.offset = line.size() + 1 + frame.at("offset").get<std::size_t>();
            image.bytes = frame.at("bytes");
        }
    }
    return levels;
}

void Pictures::load(const Sheet& sheet, Image& image) {
    std::vector<char> png(image.bytes);
    std::ifstream file(path_of(sheet), std::ios::binary);
    file.seekg(static_cast<std::streamoff>(image.offset)).read(png.data(), std::ssize(png));
    const Owned<SDL_Surface> surface =
        in_pixel_format(own(IMG_LoadTyped_RW(SDL_RWFromConstMem(png.data(), static_cast<int>(png.size())), 1, "PNG"),
                            "read " + path_of(sheet)));

    if (std::max(surface->w, surface->h) <= Atlas::largest_side) {
        image.picture.patch = atlas_.add(*surface);
        image.picture.opaque = false;  // its page blends
        return;
    }
    image.own_texture = make_texture(renderer_, surface->w, surface->h);
    SDL_UpdateTexture(image.own_texture.get(), nullptr, surface->pixels, surface->pitch);
    image.picture.patch = {image.own_texture.get(), {0, 0, 1, 1}};
    large_.push_back(&image);
}

}  // namespace tw
