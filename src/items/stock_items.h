#pragma once

#include "core/stock.h"
#include "pony/surroundings.h"

namespace tw {

class ItemBASE;

/// The frame of `SPItemWater` that is laid over the bottle.
inline constexpr int milk_layer = 2;

/// Draws a kind's picture as the panels and the shops show it: the bottle is full.
void draw_stock(Canvas& canvas, Stock stock, Vec2 at, const Look& look);

/// Moves one unit from the stock into the room. Null when there is none, and for the egg, which never lies in a room.
ItemBASE* take_from_stock(Game& game, Stock stock, Vec2 at);

}  // namespace tw
