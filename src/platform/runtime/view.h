#pragma once

#include "platform/runtime/geometry.h"

namespace tw {

/// The part of the room that fills the window.
struct View {
    Vec2 corner;      ///< The room point at the window's top left.
    double zoom = 1;  ///< Room pixels per window pixel.

    static constexpr View centred_on(Vec2 target, Vec2 window, double zoom) {
        return {target - window * (zoom / 2), zoom};
    }

    constexpr Vec2 to_room(Vec2 in_window) const { return corner + in_window * zoom; }
    constexpr Vec2 to_window(Vec2 in_room) const { return (in_room - corner) / zoom; }
};

}  // namespace tw
