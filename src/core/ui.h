#pragma once

#include <string_view>

#include "core/game.h"

namespace tw {

/// How the pointer stands to a control. Its edge counts as outside.
enum class Hit { outside, hover, held, released };

/// A circle in window pixels, and the left button. Never answers `released`.
Hit SHSel(const Game& game, Vec2 centre, double radius);
/// A rectangle in window pixels, and the left button. Never answers `released`.
Hit SHSelR(const Game& game, const Rect& area);
/// A circle whose radius is multiplied by the GUI scale `A`, and any button.
Hit s_meet(const Game& game, Vec2 centre, double radius);
/// The same between any two points.
Hit s_meetadv(const Game& game, Vec2 point, Vec2 centre, double radius);

struct RoundButton {
    const Sheet& sheet;
    int frame;
    Vec2 centre;
    double scale;
    double hover_scale;
    Colour tint = colours::white;
    double radius = 32;  ///< In window pixels, whatever the window's size.
};

/// Draws a button; true on the frame in which the left button goes down on it.
bool pressed(const Game& game, Canvas& canvas, const RoundButton& button);

/// The tint of a button that switches a mode.
constexpr Colour mode_tint(bool on) {
    return on ? colours::yellow : colours::white;
}

/// The size of the main font at scale 1, in pixels.
inline constexpr double font4 = 44;

/// A label with a drop shadow, in the main font at half of `size`, its middle at the given height.
/// With `fit`, a longer text shrinks to that width.
void DTT(Canvas& canvas, Vec2 at, std::string_view text, Colour colour, Align align, double size, double fit = 0);
/// The same shadow under a text of any style.
void DT(Canvas& canvas, Vec2 at, std::string_view text, const TextStyle& style);

bool is_mobile(const Game& game);

/// A gauge: a glass tube in a cream case. The tube's backing has the given colour, and the part of it that is filled,
/// with its own colour, lies under the glass.
void draw_gauge(Canvas& canvas, const Rect& tube, Colour backing, const Rect& filled, Colour filling);

}  // namespace tw
