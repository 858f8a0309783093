/*
 * Shows one slot's offsets and scale as a line of text, then lets the keyboard change them. The
 * text is drawn before the keys are handled, so a change shows on the next draw.
 */
#include "core/setpos.h"

#include <fmt/core.h>

#include "core/depths.h"

namespace tw {

obj_setpos::obj_setpos(Game& owner, Vec2 at) : Object(owner, at) {
    depth = depths::panel;
}

void obj_setpos::on_gui(Canvas& canvas) {
    canvas.text(fmt::format("x[{0}]: {1:.2f}, y[{0}]: {2:.2f}, s[{0}]: {3:.2f}, Step: {4:.2f}, Mode: {5}", current_idx,
                            xoffset[current_idx], yoffset[current_idx], soffset[current_idx], step,
                            mode == Mode::move ? "Move" : "Scale"),
                {game.CW, 10}, {.size = 18, .align = Align::centre, .valign = VAlign::top, .outline = 2});

    const Input& keys = game.input;
    const double stride = step;  // a change of the step counts from the next frame
    if (keys.pressed(Key::m)) mode = mode == Mode::move ? Mode::scale : Mode::move;
    if (keys.pressed(Key::n)) current_idx = (current_idx + 1) % slots;

    // One press moves the step by 1 or by 0.01: from 0.1 to 1.1 when moving, to 0.11 when scaling.
    const double notch = mode == Mode::move ? 1 : 0.01;
    if (keys.pressed(Key::g)) step += notch;
    if (keys.pressed(Key::h)) step -= notch;

    // Bound after M and N are handled, so W and S already act on the new mode and slot.
    double& vertical = (mode == Mode::move ? yoffset : soffset)[current_idx];
    if (keys.held(Key::w)) vertical -= stride;
    if (keys.held(Key::s)) vertical += stride;
    if (keys.held(Key::a)) xoffset[current_idx] -= stride;
    if (keys.held(Key::d)) xoffset[current_idx] += stride;
}

}  // namespace tw
