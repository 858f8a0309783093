#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/runtime/sheet.h"
#include "platform/sdl/atlas.h"
#include "platform/sdl/typeface.h"

namespace tw {

/// A frame or a letter, ready to draw.
struct Picture {
    Patch patch;  ///< Without a texture when there is nothing to see.
    Rect box;     ///< From the origin or the pen, at scale 1.
    bool opaque = false;
};

/// Loads frames and letters into video memory when they are first drawn, at about the size at which they are shown.
class Pictures {
public:
    Pictures(SDL_Renderer* renderer, std::string assets, const Typeface& typeface);

    /// Call between frames. Lets go of everything when the era changes, and otherwise of what is long unused.
    void tidy(int era);

    /// `scale` is in screen pixels per unit of the sheet. Throws when the sheet's file is missing or damaged.
    const Picture& frame(const Sheet& sheet, int frame, double scale);
    /// With a `rim` above 0, in pixels of `size`, the letter's shape grown by that much, to be drawn beneath it.
    const Picture& letter(char32_t letter, int size, double rim = 0);
    Patch white(SDL_Texture* preferred) { return atlas_.white(preferred); }

private:
    struct Image {
        Picture picture;
        std::size_t offset = 0, bytes = 0;  // of its PNG in the sheet's file
        Owned<SDL_Texture> own_texture;     // for one that is too large for the atlas
        std::int64_t last_drawn = 0;
    };
    struct Level {
        double scale;
        std::vector<Image> frames;
    };

    std::string path_of(const Sheet& sheet) const;
    std::vector<Level> read_index(const Sheet& sheet) const;
    void load(const Sheet& sheet, Image& image);

    SDL_Renderer* renderer_;
    std::string assets_;
    const Typeface& typeface_;
    Atlas atlas_;
    std::unordered_map<const Sheet*, std::vector<Level>> sheets_;  // levels largest first
    std::unordered_map<std::uint64_t, Picture> letters_;
    std::vector<Image*> large_;
    std::int64_t clock_ = 0;
    int era_ = 0;
};

}  // namespace tw
