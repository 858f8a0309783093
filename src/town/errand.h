#pragma once

#include "core/game.h"

// What the item shops and the workshop have in common.

namespace tw {

/// The cart that leads the bars, and what it carries.
enum class Cart { groceries, gems };

/// The way there or back: three bars that fill the lanes of a track across the window as `percent` goes to 100, led
/// by a cart that rolls along the top of the track, under a caption.
void draw_walk_bars(const Game& game, Canvas& canvas, double percent, const Paint& paint, const Text& caption,
                    Cart cart);

/// The dark strip along the bottom of the window, with the coin balance on it.
void draw_coin_footer(const Game& game, Canvas& canvas);

}  // namespace tw
