/*
 * Binds two constant tables of goods to two shops: each constructor only hands `ItemShop` two
 * pieces of art, its table and a room, and adds no behaviour of its own.
 */
#include "art/shops.h"
#include "town/item_shop.h"

namespace tw {
namespace {

// clang-format off
constexpr ShopRow groceries[]{
    {Stock::misc_soap, 150, 0.7},
    {Stock::misc_brush, 200, 0.9, {24, 24}},
    {Stock::misc_teat, 75, 0.7, {-8, -8}},
    {Stock::misc_nappy, 300, 0.4, {-32, -32}},
    {Stock::misc_milk, 20, 0.5, {-8, -8}},
    {Stock::misc_pony, 400, 1},
    {Stock::food_apples, 15, 0.8},
    {Stock::food_cake, 60, 0.7},
    {Stock::food_carrot, 10, 0.8},
    {Stock::food_cherry, 5, 0.9},
    {Stock::food_berry, 3, 0.9},
    {Stock::food_brokk, 3, 0.9},
    {Stock::food_banan, 10, 0.7},
    {Stock::food_sliva, 25, 0.9},
    {Stock::food_pear, 33, 0.9},
    {Stock::food_grape, 65, 0.7},
};

// These rows leave out the trailing pair, as some of the groceries do, so it keeps its default.
constexpr ShopRow ice_creams[]{
    {Stock::food_icecream1, 15, 1},
    {Stock::food_icecream2, 30, 1},
    {Stock::food_icecream3, 50, 1},
};
// clang-format on

}  // namespace

o_game_shop::o_game_shop(Game& owner, Vec2 at)
    : ItemShop(owner, at, {art::bg_foodmag, art::way_to_grocery, groceries, Room::room_street}) {}

o_beach_shop::o_beach_shop(Game& owner, Vec2 at)
    : ItemShop(owner, at, {art::spr_bg_icecream, art::way_to_ice_cream, ice_creams, Room::room_beach}) {}

}  // namespace tw
