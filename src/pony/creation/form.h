#pragma once

#include <string_view>

#include "core/choice_icons.h"
#include "core/ui.h"

namespace tw {

/// The labels and buttons of the creation screen for one frame. Its lengths are in layout units: the GUI scale `A`,
/// or less in a window so narrow that the keyboard would not fit.
class Form {
public:
    Form(Game& owner, Canvas& onto);

    /// A point of the layout, in window pixels.
    Vec2 in_window(Vec2 at) const { return at * unit; }
    Vec2 pointer() const { return game.input.pointer() / unit; }
    Hit hit(Vec2 centre, double radius) const { return s_meet(game, in_window(centre), radius * unit / game.A); }

    void picture(const Sheet& sheet, int frame, Vec2 at, Scale scale = 1, Colour tint = colours::white) const;
    /// Centred white words over a shadow.
    void label(std::string_view words, Vec2 at, double size, double fit = 0) const;
    double width_of(std::string_view words, double size) const;

    /// Draws a button as large as its hit circle; true when a pointer button is released on it.
    bool button(ChoiceIcon icon, Vec2 centre, double radius) const;

    Game& game;
    Canvas& canvas;
    const double unit;
    const double right, bottom;  ///< The window's far edges.
    const Vec2 middle;
};

}  // namespace tw
