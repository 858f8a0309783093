#pragma once

#include "core/playfield.h"
#include "items/care_item.h"

namespace tw {

/// Any of the thirteen foods; the family is named after the first. They differ only in their row of `stock_kinds`.
/// A pony finds a food by its `food_class`, and does the eating itself.
class ItemFoodApple final : public CareItem {
public:
    ItemFoodApple(Game& owner, Vec2 at, Stock stock = Stock::food_apples) : CareItem(owner, at, stock) {}

private:
    /// Only when a pony has it cornered against a wall.
    bool sinks() const override { return game.gap_to<o_block256>(box()) < 2; }
};

}  // namespace tw
