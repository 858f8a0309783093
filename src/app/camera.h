#pragma once

#include "core/game.h"

namespace tw {

/// How far the camera target may go to the left and to the right in a world room.
struct CameraRange {
    double left, right;
};

CameraRange camera_range(const Game& game);

/// Once a step: picks the pony to follow, moves the target, and sets the zoom.
void step_camera(Game& game);
/// Centres the view on the target. A screen room maps one to one onto the window.
void aim_view(Game& game);

}  // namespace tw
