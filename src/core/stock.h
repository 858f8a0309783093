#pragma once

#include <string_view>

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

struct StockKind {
    Stock stock;
    std::string_view key;  ///< Its key in the stats file.
    int new_game_count;
    Text label;
};

inline constexpr PerStock<StockKind> stock_kinds{{{
    {Stock::food_apples, "i_apples", 1, text::STR_item[5]},  {Stock::food_cake, "i_cake", 0, text::STR_item[6]},
    {Stock::food_carrot, "i_carrot", 0, text::STR_item[7]},  {Stock::food_cherry, "i_cherry", 1, text::STR_item[8]},
    {Stock::food_berry, "i_berry", 0, text::STR_item[9]},    {Stock::misc_soap, "i_soap", 0, text::STR_item[0]},
    {Stock::misc_brush, "i_brush", 0, text::STR_item[1]},    {Stock::misc_teat, "i_teat", 0, text::STR_item[2]},
    {Stock::misc_nappy, "i_nappy", 0, text::STR_item[3]},    {Stock::misc_milk, "i_milk", 1, text::STR_item[4]},
    {Stock::misc_pony, "i_pony", 0, text::STR_item[10]},     {Stock::food_brokk, "i_brokk", 0, text::STR_item[11]},
    {Stock::food_banan, "i_banan", 0, text::STR_item[12]},   {Stock::food_sliva, "i_sliva", 0, text::STR_item[13]},
    {Stock::food_pear, "i_pear", 0, text::STR_item[14]},     {Stock::food_grape, "i_grape", 0, text::STR_item[15]},
    {Stock::food_icecream1, "i_ice1", 0, text::STR_SHOP_I1}, {Stock::food_icecream2, "i_ice2", 0, text::STR_SHOP_I2},
    {Stock::food_icecream3, "i_ice3", 0, text::STR_SHOP_I3},
}}};

constexpr PerStock<int> new_game_stock() {
    PerStock<int> counts{};
    for (const StockKind& kind : stock_kinds) counts[kind.stock] = kind.new_game_count;
    return counts;
}

}  // namespace tw
