/*
 * Decodes UTF-8 text, breaks it into lines and gives each line a pen position around an anchor
 * point. Widths are measured in ems and turned into pixels only once the final size is known.
 * Lines are broken at the style's full size, before any shrinking to fit, so shrinking never
 * changes where they break.
 */
#include "platform/runtime/typesetting.h"

#include <algorithm>
#include <bit>

namespace tw {
namespace {

constexpr double natural_line_height = 1.2;  // ems
constexpr double cap_height = 0.76;          // ems

double ems(std::u32string_view letters, const FontMetrics& font) {
    double width = 0;
    for (const char32_t letter : letters) width += font.advance(letter);
    return width;
}

std::vector<SetText::Line> break_lines(const std::u32string& text, double wrap_ems, const FontMetrics& font) {
    std::vector<SetText::Line> lines(1);
    double width = 0;
    for (const char32_t letter : text) {
        if (letter == U'#' || letter == U'\n') {
            lines.emplace_back();
            width = 0;
            continue;
        }
        std::u32string& line = lines.back().letters;
        line += letter;
        width += font.advance(letter);
        if (wrap_ems <= 0 || width <= wrap_ems || letter == U' ') continue;

        // Only the last word moves down, and the space before it is dropped. A word with no space
        // to break at stays whole and overruns the limit.
        const std::size_t space = line.rfind(U' ');
        if (space == std::u32string::npos || space == 0) continue;
        std::u32string word = line.substr(space + 1);
        line.resize(space);
        width = ems(word, font);
        lines.push_back({std::move(word), {}});
    }
    return lines;
}

}  // namespace

SetText set_text(std::string_view text, Vec2 at, const TextStyle& style, const FontMetrics& font) {
    SetText result{break_lines(decode_utf8(text), style.wrap / style.size, font), style.size, {}};

    double widest = 0;
    for (const SetText::Line& line : result.lines) widest = std::max(widest, ems(line.letters, font));
    // With a widest line of 10 ems at size 24, the text is 240 pixels wide; a fit of 120 gives
    // 0.5, so size 12.
    const double shrink = style.fit > 0 && widest * style.size > style.fit ? style.fit / (widest * style.size) : 1;
    result.size *= shrink;

    const double line_height = (style.line_height > 0 ? style.line_height : natural_line_height * style.size) * shrink;
    const double height = line_height * static_cast<double>(result.lines.size());
    // The enum values 0, 1 and 2, halved, shift the line left by none, half or all of its width.
    const auto left_of = [&](double width) { return at.x - width * result.size * static_cast<int>(style.align) / 2; };
    const double top = at.y - height * static_cast<int>(style.valign) / 2;
    result.box = {left_of(widest), top, left_of(widest) + widest * result.size, top + height};

    // Centres the capitals in the line: at size 100 the line is 120 high and the capitals 76, so
    // the baseline lies 98 down, with 22 clear above and below.
    double baseline = top + (line_height + cap_height * result.size) / 2;
    for (SetText::Line& line : result.lines) {
        line.pen = {left_of(ems(line.letters, font)), baseline};
        baseline += line_height;
    }
    return result;
}

std::u32string decode_utf8(std::string_view text) {
    std::u32string letters;
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    for (std::size_t i = 0; i < text.size();) {
        const int length = std::countl_one(byte(i));
        char32_t letter = byte(i++) & 0x7fU >> length;
        int read = 1;
        // Stops before a byte that does not continue the letter, so that byte is decoded afresh.
        // C3 A9 gives 3, then 3 << 6 | 29 hex, which is E9.
        for (; read < length && i < text.size() && std::countl_one(byte(i)) == 1; ++read) {
            letter = letter << 6 | (byte(i++) & 0x3fU);
        }
        letters += length == 0 || (length >= 2 && length <= 4 && read == length) ? letter : U'?';
    }
    return letters;
}

}  // namespace tw
