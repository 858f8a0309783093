#pragma once

#include "platform/runtime/canvas.h"
#include "pony/look/rig.h"

namespace tw {

/// A tint multiplies, so black would swallow every line of a layer. The darkest colours are raised to charcoal.
constexpr Colour showing_lines(Colour colour) {
    const int raise = std::max(0, 60 - std::max({colour.r, colour.g, colour.b}));
    const auto raised = [&](int channel) { return static_cast<std::uint8_t>(channel + raise); };
    return {raised(colour.r), raised(colour.g), raised(colour.b)};
}

/// Draws a pony's layers on their mounts, at one size and in one tint.
struct Brush {
    Canvas& canvas;
    Scale size;
    Colour tint = colours::white;

    Brush tinted(Colour colour) const { return {canvas, size, showing_lines(colour)}; }
    Brush scaled(Scale by) const { return {canvas, {size.x * by.x, size.y * by.y}, tint}; }

    void draw(const Sheet& sheet, int frame, const Mount& on) const {
        canvas.sprite(sheet, frame, on.at,
                      {.scale = {on.mirrored ? -size.x : size.x, size.y}, .angle = on.angle, .tint = tint});
    }
    void draw(const Sheet& sheet, int frame, const MountPair& on) const {
        for (const Mount& mount : on) draw(sheet, frame, mount);
    }

    /// Frame 0, which is the fill, and then the frame with the lines.
    void draw_lined(const Sheet& sheet, int lines, const Mount& on) const {
        draw(sheet, 0, on);
        draw(sheet, lines, on);
    }
    void draw_lined(const Sheet& sheet, int lines, const MountPair& on) const {
        for (const Mount& mount : on) draw_lined(sheet, lines, mount);
    }
};

}  // namespace tw
