#pragma once

#include "core/game.h"

namespace tw {

// Where the street's three stalls stand. The travel buttons show near them.
inline constexpr Vec2 barber_stall{3476, 2148};
inline constexpr Vec2 food_stall{4096, 2148};
inline constexpr Vec2 hat_stall{4716, 2148};

/// Fills a room that has just been entered, before any room start handler runs.
void run_creation_code(Game& game, Room room);

}  // namespace tw
