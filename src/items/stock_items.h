#pragma once

#include <optional>

#include "art/items.h"
#include "core/stock.h"
#include "pony/surroundings.h"

namespace tw {

class ItemBASE;

/// How a body is fitted to its picture.
enum class Shape {
    round,  ///< A circle, which rolls.
    block,  ///< A box, which lands as it is drawn.
    slim,   ///< A box that starts tilted, so that it falls over and is never left balancing on its tip.
};

/// What a kind of stock looks like, in the panels and the shops, and what it is once it lies in a room.
struct StockItem {
    Stock stock;
    const Sheet& sheet;
    int frame;
    double scale;  ///< In the room.
    Shape shape;
    std::optional<FoodClass> food_class = std::nullopt;
    double lift = 0;  ///< How far along the body's own up axis the picture hangs.

    /// What the picture covers in the room, measured from an upright body.
    constexpr Rect extent() const { return sheet.bounds(frame).scaled(scale).moved({0, -lift}); }
};

// clang-format off
inline constexpr PerStock<StockItem> stock_items{{{
    {Stock::food_apples,    art::SPFoodSprites, 3, 0.45, Shape::round, FoodClass::apple},
    {Stock::food_cake,      art::SPFoodSprites, 1, 0.5,  Shape::block, FoodClass::cherry},
    {Stock::food_carrot,    art::SPFoodSprites, 4, 0.5,  Shape::slim,  FoodClass::carrot},
    {Stock::food_cherry,    art::SPFoodSprites, 2, 0.5,  Shape::block, FoodClass::cake},
    {Stock::food_berry,     art::SPFoodSprites, 0, 0.5,  Shape::round, FoodClass::berry},
    {Stock::misc_soap,      art::soap,          0, 0.5,  Shape::block},
    {Stock::misc_brush,     art::brush,         0, 1,    Shape::slim},
    {Stock::misc_teat,      art::SPItemTeat,    0, 0.4,  Shape::round},
    {Stock::misc_nappy,     art::SPItemNappy,   0, 0.4,  Shape::block, std::nullopt, 64},
    {Stock::misc_milk,      art::SPItemWater,   0, 0.5,  Shape::block, std::nullopt, 16},
    {Stock::misc_pony,      art::egg,           0, 1,    Shape::round},
    {Stock::food_brokk,     art::SPFoodSprites, 5, 0.5,  Shape::round, FoodClass::brokk},
    {Stock::food_banan,     art::SPFoodSprites, 9, 0.5,  Shape::block, FoodClass::banan},
    {Stock::food_sliva,     art::SPFoodSprites, 7, 0.5,  Shape::round, FoodClass::sliva},
    {Stock::food_pear,      art::SPFoodSprites, 6, 0.5,  Shape::block, FoodClass::pear},
    {Stock::food_grape,     art::SPFoodSprites, 8, 0.5,  Shape::slim,  FoodClass::grape},
    {Stock::food_icecream1, art::ice_creams,    0, 0.5,  Shape::slim,  FoodClass::icecream},
    {Stock::food_icecream2, art::ice_creams,    1, 0.5,  Shape::slim,  FoodClass::icecream},
    {Stock::food_icecream3, art::ice_creams,    2, 0.5,  Shape::slim,  FoodClass::icecream},
}}};
// clang-format on

/// The frame of `SPItemWater` that is laid over the bottle.
inline constexpr int milk_layer = 2;

/// Draws a kind's picture as the panels and the shops show it: the bottle is full.
void draw_stock(Canvas& canvas, Stock stock, Vec2 at, const Look& look);

/// Moves one unit from the stock into the room. Null when there is none, and for the egg, which never lies in a room.
ItemBASE* take_from_stock(Game& game, Stock stock, Vec2 at);

}  // namespace tw
