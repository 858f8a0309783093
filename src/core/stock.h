#pragma once

#include <algorithm>
#include <optional>
#include <string_view>

#include "art/items.h"
#include "core/enum_array.h"
#include "core/texts/items.h"

namespace tw {

/// The kinds of thing that the player can hold in stock, in the order of the inventory's rows.
enum class Stock {
    food_apples,
    food_cake,  ///< Despite its name, the berries.
    food_carrot,
    food_cherry,  ///< Despite its name, the cake.
    food_berry,   ///< The strawberry.
    misc_soap,
    misc_brush,
    misc_teat,
    misc_nappy,
    misc_milk,
    misc_pony,   ///< The egg from which a new pony hatches.
    food_brokk,  ///< Broccoli.
    food_banan,
    food_sliva,  ///< The plum.
    food_pear,
    food_grape,
    food_icecream1,
    food_icecream2,
    food_icecream3,
};

inline constexpr int stock_count = 19;

/// A table with one entry for each kind of stock.
template <class T>
using PerStock = EnumArray<Stock, T, stock_count>;

/// What a food is to the pony that eats it.
enum class FoodClass { apple, cake, carrot, cherry, berry, grape, pear, sliva, banan, brokk, icecream };

/// How a body is fitted to its picture once the thing lies in a room.
enum class Shape {
    round,  ///< A circle, which rolls.
    block,  ///< A box, which lands as it is drawn.
    slim,   ///< A box that starts tilted, so that it falls over and is never left balancing on its tip.
};

/// One kind of stock: how it is saved, named and drawn, in the panels and the shops, and what it is in a room.
struct StockKind {
    Stock stock;
    std::string_view key;  ///< Its key in the stats file.
    int stats_line;        ///< Where its key stands among the stock's in the stats file, which has its own order.
    int new_game_count;
    Text label;
    const Sheet& sheet;
    int frame;
    double scale;  ///< In the room.
    Shape shape;
    std::optional<FoodClass> food_class = std::nullopt;  ///< Set for the foods, the only kinds that a pony eats.
    double lift = 0;                                     ///< How far along the body's own up axis the picture hangs.

    /// What the picture covers in the room, measured from an upright body.
    constexpr Rect extent() const { return sheet.bounds(frame).scaled(scale).moved({0, -lift}); }
};

// clang-format off
inline constexpr PerStock<StockKind> stock_kinds{{{
    {Stock::food_apples,    "i_apples", 0,  1, text::STR_item[5],  art::SPFoodSprites, 3, 0.45, Shape::round, FoodClass::apple},
    {Stock::food_cake,      "i_cake",   1,  0, text::STR_item[6],  art::SPFoodSprites, 1, 0.5,  Shape::block, FoodClass::cherry},
    {Stock::food_carrot,    "i_carrot", 2,  0, text::STR_item[7],  art::SPFoodSprites, 4, 0.5,  Shape::slim,  FoodClass::carrot},
    {Stock::food_cherry,    "i_cherry", 3,  1, text::STR_item[8],  art::SPFoodSprites, 2, 0.5,  Shape::block, FoodClass::cake},
    {Stock::food_berry,     "i_berry",  4,  0, text::STR_item[9],  art::SPFoodSprites, 0, 0.5,  Shape::round, FoodClass::berry},
    {Stock::misc_soap,      "i_soap",   13, 0, text::STR_item[0],  art::soap,          0, 0.5,  Shape::block},
    {Stock::misc_brush,     "i_brush",  14, 0, text::STR_item[1],  art::brush,         0, 1,    Shape::slim},
    {Stock::misc_teat,      "i_teat",   15, 0, text::STR_item[2],  art::SPItemTeat,    0, 0.4,  Shape::round},
    {Stock::misc_nappy,     "i_nappy",  16, 0, text::STR_item[3],  art::SPItemNappy,   0, 0.4,  Shape::block, std::nullopt, 64},
    {Stock::misc_milk,      "i_milk",   17, 1, text::STR_item[4],  art::SPItemWater,   0, 0.5,  Shape::block, std::nullopt, 16},
    {Stock::misc_pony,      "i_pony",   18, 0, text::STR_item[10], art::egg,           0, 1,    Shape::round},
    {Stock::food_brokk,     "i_brokk",  9,  0, text::STR_item[11], art::SPFoodSprites, 5, 0.5,  Shape::round, FoodClass::brokk},
    {Stock::food_banan,     "i_banan",  8,  0, text::STR_item[12], art::SPFoodSprites, 9, 0.5,  Shape::block, FoodClass::banan},
    {Stock::food_sliva,     "i_sliva",  7,  0, text::STR_item[13], art::SPFoodSprites, 7, 0.5,  Shape::round, FoodClass::sliva},
    {Stock::food_pear,      "i_pear",   6,  0, text::STR_item[14], art::SPFoodSprites, 6, 0.5,  Shape::block, FoodClass::pear},
    {Stock::food_grape,     "i_grape",  5,  0, text::STR_item[15], art::SPFoodSprites, 8, 0.5,  Shape::slim,  FoodClass::grape},
    {Stock::food_icecream1, "i_ice1",   10, 0, text::STR_SHOP_I1,  art::ice_creams,    0, 0.5,  Shape::slim,  FoodClass::icecream},
    {Stock::food_icecream2, "i_ice2",   11, 0, text::STR_SHOP_I2,  art::ice_creams,    1, 0.5,  Shape::slim,  FoodClass::icecream},
    {Stock::food_icecream3, "i_ice3",   12, 0, text::STR_SHOP_I3,  art::ice_creams,    2, 0.5,  Shape::slim,  FoodClass::icecream},
}}};
// clang-format on

static_assert(
    [] {
        for (std::size_t row = 0; row < stock_kinds.size(); ++row)
            if (static_cast<std::size_t>(stock_kinds[row].stock) != row) return false;
        return true;
    }(),
    "the rows are in the order of Stock");

static_assert(
    [] {
        std::array<bool, stock_count> taken{};
        for (const StockKind& kind : stock_kinds) {
            if (kind.stats_line < 0 || kind.stats_line >= stock_count) return false;
            taken[static_cast<std::size_t>(kind.stats_line)] = true;
        }
        for (const bool line : taken)
            if (!line) return false;
        return true;
    }(),
    "each kind has a line of its own in the stats file");

static_assert(std::ranges::all_of(stock_kinds, [](const StockKind& kind) { return kind.frame < kind.sheet.frames(); }),
              "each kind's picture is in its sheet");

constexpr PerStock<int> new_game_stock() {
    PerStock<int> counts{};
    for (const StockKind& kind : stock_kinds) counts[kind.stock] = kind.new_game_count;
    return counts;
}

}  // namespace tw
