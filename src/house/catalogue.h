#pragma once

#include <string>

#include "core/game.h"

// The furniture that can be owned. A category is any piece but the tv.

namespace tw {

int models_offered(Piece category);
/// Its place in the whole catalogue, which is also the frame of its icon.
int catalogue_number(Piece category, int model);
/// In coins.
int fur_price(Piece category, int model);
/// Such as "Bed 'Cloud Nine'", in the player's language.
std::string s_furnames(const Game& game, Piece category, int model);

}  // namespace tw
