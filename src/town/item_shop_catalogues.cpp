#include "art/items.h"
#include "art/shops.h"
#include "town/item_shop.h"

namespace tw {
namespace {

constexpr ShopRow groceries[]{
    {Stock::misc_soap, 150, art::soap, 0, 0.7},
    {Stock::misc_brush, 200, art::brush, 0, 0.9, {24, 24}},
    {Stock::misc_teat, 75, art::SPItemTeat, 0, 0.7, {-8, -8}},
    {Stock::misc_nappy, 300, art::SPItemNappy, 0, 0.4, {-32, -32}},
    {Stock::misc_milk, 20, art::SPItemWater, 0, 0.5, {-8, -8}},
    {Stock::misc_pony, 400, art::egg, 0, 1},
    {Stock::food_apples, 15, art::SPFoodSprites, 3, 0.8},
    {Stock::food_cake, 60, art::SPFoodSprites, 1, 0.7},
    {Stock::food_carrot, 10, art::SPFoodSprites, 4, 0.8},
    {Stock::food_cherry, 5, art::SPFoodSprites, 2, 0.9},
    {Stock::food_berry, 3, art::SPFoodSprites, 0, 0.9},
    {Stock::food_brokk, 3, art::SPFoodSprites, 5, 0.9},
    {Stock::food_banan, 10, art::SPFoodSprites, 9, 0.7},
    {Stock::food_sliva, 25, art::SPFoodSprites, 7, 0.9},
    {Stock::food_pear, 33, art::SPFoodSprites, 6, 0.9},
    {Stock::food_grape, 65, art::SPFoodSprites, 8, 0.7},
};

constexpr ShopRow ice_creams[]{
    {Stock::food_icecream1, 15, art::ice_creams, 0, 1},
    {Stock::food_icecream2, 30, art::ice_creams, 1, 1},
    {Stock::food_icecream3, 50, art::ice_creams, 2, 1},
};

}  // namespace

o_game_shop::o_game_shop(Game& owner, Vec2 at) : ItemShop(owner, at, {art::bg_foodmag, groceries, Room::room_street}) {}

o_beach_shop::o_beach_shop(Game& owner, Vec2 at)
    : ItemShop(owner, at, {art::spr_bg_icecream, ice_creams, Room::room_beach}) {}

}  // namespace tw
