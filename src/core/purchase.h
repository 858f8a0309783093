#pragma once

#include <functional>

#include "core/game.h"

namespace tw {

/// Sells something that the environment file keeps, if `balance` covers the price and `owned` is not yet set.
/// `save_it` writes the flag there. What is bought reaches the disk before its payment, which follows at once, so a
/// crash between the two can at worst give it away and never takes the price for nothing. While the disk refuses the
/// file, nothing is sold. Answers whether the sale went through.
bool sell_for_keeps(Game& game, int& balance, int price, bool& owned, const std::function<void()>& save_it);

}  // namespace tw
