#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/colour.h"
#include "platform/runtime/geometry.h"

namespace tw {

enum class Align { left, centre, right };
enum class VAlign { top, middle, bottom };

/// How a text is set. All lengths are in the pixels of the layer that it is drawn in.
struct TextStyle {
    double size = 24;  ///< The font's em; capitals stand about three quarters of it tall.
    Colour colour = colours::white;
    double alpha = 1;
    Align align = Align::left;
    VAlign valign = VAlign::middle;
    double wrap = 0;         ///< Lines longer than this break at a space; 0 for never.
    double fit = 0;          ///< The whole text shrinks until it is no wider than this; 0 for never.
    double line_height = 0;  ///< 0 for the font's own.
    double outline = 0;      ///< The width of a rim that keeps it readable on any picture.
    Colour outline_colour = colours::plum;
};

/// The one thing that setting text needs to know of the font.
class FontMetrics {
public:
    virtual ~FontMetrics() = default;

    /// How far a letter moves the pen, in ems.
    virtual double advance(char32_t letter) const = 0;
};

/// A text broken into lines and put in place.
struct SetText {
    struct Line {
        std::u32string letters;
        Vec2 pen;  ///< The left end of its baseline.
    };

    std::vector<Line> lines;
    double size = 0;  ///< After any shrinking to fit.
    Rect box;
};

/// "#" breaks the line.
SetText set_text(std::string_view text, Vec2 at, const TextStyle& style, const FontMetrics& font);

/// Whatever is not UTF-8 comes out as "?".
std::u32string decode_utf8(std::string_view text);

}  // namespace tw
