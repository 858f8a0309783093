/*
 * Measures and renders the letters of a single font file with SDL_ttf. The font is opened twice:
 * one copy stays at a large fixed size for advance(), while the other takes on whatever size
 * render() is asked for. Measuring therefore never depends on what was drawn last. Both methods
 * are const but change the shared state behind `fonts_`.
 */
#include "platform/sdl/typeface.h"

#include <SDL_ttf.h>

#include <stdexcept>
#include <unordered_map>

namespace tw {
namespace {

constexpr int measuring_size = 500;  // large, because advances come in whole pixels

struct Library {
    Library() { TTF_Init(); }
    ~Library() { TTF_Quit(); }
};

using Font = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

Font open_font(const std::string& path) {
    Font font{TTF_OpenFont(path.c_str(), measuring_size), TTF_CloseFont};
    if (!font) throw std::runtime_error("the game's assets are missing: cannot open " + path);
    TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
    return font;
}

}  // namespace

struct Typeface::Fonts {
    explicit Fonts(const std::string& path) : measuring(open_font(path)), drawing(open_font(path)) {}

    // Declared before the fonts, so that SDL_ttf starts before they are opened and ends after they
    // are closed.
    Library library;
    Font measuring, drawing;
    int drawing_size = measuring_size;
    std::unordered_map<char32_t, double> advances;
};

Typeface::Typeface(const std::string& assets) : fonts_(std::make_unique<Fonts>(assets + "/font.ttf")) {}

Typeface::~Typeface() = default;

double Typeface::advance(char32_t letter) const {
    const auto [entry, is_new] = fonts_->advances.try_emplace(letter);
    if (is_new) {
        int advance = 0;
        TTF_GlyphMetrics32(fonts_->measuring.get(), letter, nullptr, nullptr, nullptr, nullptr, &advance);
        // In ems, so one entry serves every size: 277 pixels at 500 give 0.554. A letter without
        // metrics keeps an advance of 0.
        entry->second = static_cast<double>(advance) / measuring_size;
    }
    return entry->second;
}

Typeface::Glyph Typeface::render(char32_t letter, int size) const {
    TTF_Font* const font = fonts_->drawing.get();
    // Changing the size throws away the glyphs that SDL_ttf has cached, so it is done only when
    // needed.
    if (size != fonts_->drawing_size) TTF_SetFontSize(font, fonts_->drawing_size = size);

    // A letter that reaches 3 pixels left of the pen has its corner at -3; one that rises to 34
    // over an ascent of 30 has it at -34.
    int left = 0, top = 0;
    TTF_GlyphMetrics32(font, letter, &left, nullptr, nullptr, &top, nullptr);
    // The surface is one line tall and starts at the pen, unless the letter reaches beyond that.
    return {TTF_RenderGlyph32_Blended(font, letter, {255, 255, 255, 255}),
            {static_cast<double>(std::min(left, 0)), static_cast<double>(-std::max(TTF_FontAscent(font), top))}};
}

}  // namespace tw
