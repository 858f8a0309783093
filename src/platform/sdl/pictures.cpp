#include "platform/sdl/pictures.h"

#include <SDL_image.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <utility>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace tw {
namespace {

constexpr int most_atlas_pages = 5;
constexpr int frames_kept_unused = 60;
constexpr double largest_enlargement = 1.08;  // of a level, before the next one up is taken instead

Owned<SDL_Surface> as_rgba(Owned<SDL_Surface> surface) {
    if (surface->format->format == SDL_PIXELFORMAT_RGBA32) return surface;
    return own(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0), "convert a picture");
}

}  // namespace

Pictures::Pictures(SDL_Renderer* renderer, std::string assets, const Typeface& typeface)
    : renderer_(renderer), assets_(std::move(assets)), typeface_(typeface), atlas_(renderer) {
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
        atlas_.clear();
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

const Picture& Pictures::letter(char32_t letter, int size) {
    const auto [entry, is_new] = letters_.try_emplace(std::uint64_t{letter} << 32 | static_cast<unsigned>(size));
    if (!is_new) return entry->second;

    const auto [made, corner] = typeface_.render(letter, size);
    if (!made) return entry->second;
    const Owned<SDL_Surface> ink = as_rgba(Owned<SDL_Surface>(made));
    // A clear margin keeps the edges of the letter smooth.
    const auto padded =
        own(SDL_CreateRGBSurfaceWithFormat(0, ink->w + 2, ink->h + 2, 32, SDL_PIXELFORMAT_RGBA32), "draw a letter");
    SDL_FillRect(padded.get(), nullptr, SDL_MapRGBA(padded->format, 255, 255, 255, 0));
    SDL_SetSurfaceBlendMode(ink.get(), SDL_BLENDMODE_NONE);
    SDL_Rect inside{1, 1, ink->w, ink->h};
    SDL_BlitSurface(ink.get(), nullptr, padded.get(), &inside);
    return entry->second = {atlas_.add(*padded), Rect{-1, -1, ink->w + 1.0, ink->h + 1.0}.moved(corner)};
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
        as_rgba(own(IMG_LoadTyped_RW(SDL_RWFromConstMem(png.data(), static_cast<int>(png.size())), 1, "PNG"),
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
