#pragma once

#include <memory>
#include <string>

#include "platform/runtime/typesetting.h"

struct SDL_Surface;

namespace tw {

/// The game's one font. It needs no window.
class Typeface final : public FontMetrics {
public:
    /// A letter in white. The caller owns the surface, which is null for a letter without ink.
    struct Glyph {
        SDL_Surface* surface;
        Vec2 corner;  ///< Of the surface, from the pen.
    };

    /// Throws when the font is not among the assets.
    explicit Typeface(const std::string& assets);
    ~Typeface() override;

    double advance(char32_t letter) const override;
    Glyph render(char32_t letter, int size) const;

private:
    struct Fonts;
    std::unique_ptr<Fonts> fonts_;
};

}  // namespace tw
