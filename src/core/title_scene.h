#pragma once

#include "core/game.h"

namespace tw {

/// The game's name and the ponies at play in front of the main menu's meadow, all kept inside the window.
void draw_title(const Game& game, Canvas& canvas);

}  // namespace tw
