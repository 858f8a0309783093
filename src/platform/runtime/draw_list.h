#pragma once

#include <array>
#include <string>
#include <variant>
#include <vector>

#include "platform/runtime/colour.h"
#include "platform/runtime/sheet.h"
#include "platform/runtime/typesetting.h"
#include "platform/runtime/view.h"

namespace tw {

/// One number scales both axes; a negative one mirrors.
struct Scale {
    double x = 1, y = 1;

    constexpr Scale() = default;
    constexpr Scale(double both) : x(both), y(both) {}
    constexpr Scale(double across, double down) : x(across), y(down) {}
};

/// How a sprite is drawn.
struct Look {
    Scale scale;
    double angle = 0;  ///< Degrees counter-clockwise.
    Colour tint = colours::white;
    double alpha = 1;
};

/// How a shape is drawn.
struct Paint {
    Colour colour = colours::white;
    double alpha = 1;
    double stroke = 0;  ///< Draws only a rim this wide, just inside the edge; 0 fills the shape.
};

struct SpriteDraw {
    const Sheet* sheet;
    int frame;
    Vec2 at;
    Look look;
};

/// With a large enough corner radius, a square is a circle.
struct BoxDraw {
    Rect box;
    double corner_radius;
    Paint paint;
};

struct GradientDraw {
    Rect box;
    Colour top, bottom;
};

struct LineDraw {
    Vec2 from, to;
    double width;
    Paint paint;
};

struct TriangleDraw {
    std::array<Vec2, 3> corners;
    Paint paint;
};

struct TextDraw {
    std::string text;
    Vec2 at;
    TextStyle style;
};

using Draw = std::variant<SpriteDraw, BoxDraw, GradientDraw, LineDraw, TriangleDraw, TextDraw>;

/// The picture of one frame, back to front: a window presents it, and a test reads it.
struct DrawList {
    Vec2 window;
    View view;
    Colour background;
    int texture_era = 0;      ///< When it changes, the textures of earlier frames are let go.
    std::vector<Draw> world;  ///< In room pixels.
    std::vector<Draw> gui;    ///< In window pixels.
};

}  // namespace tw
