/*
 * Links the stock counts to what is seen of them: pictures of a kind, and items placed in a room.
 * Taking lowers the count and then creates the item, so one call moves exactly one unit.
 */
#include "items/stock_items.h"

#include "items/food.h"
#include "items/mouth_items.h"
#include "items/nappy.h"
#include "items/scrubbers.h"

namespace tw {
namespace {

ItemBASE& create_item(Game& game, Stock stock, Vec2 at) {
    switch (stock) {
        case Stock::misc_soap:
            return game.create<ItemSoap>(at);
        case Stock::misc_brush:
            return game.create<ItemBrush>(at);
        case Stock::misc_teat:
            return game.create<ItemSoska>(at);
        case Stock::misc_nappy:
            return game.create<ItemNappy>(at);
        case Stock::misc_milk:
            return game.create<ItemBottle>(at);
        // Kinds without a case of their own become this item, which receives the stock value to
        // tell them apart.
        default:
            return game.create<ItemFoodApple>(at, stock);
    }
}

}  // namespace

void draw_stock(Canvas& canvas, Stock stock, Vec2 at, const Look& look) {
    const StockKind& item = stock_kinds[stock];
    canvas.sprite(item.sheet, item.frame, at, look);
    if (stock == Stock::misc_milk) canvas.sprite(item.sheet, milk_layer, at, look);
}

ItemBASE* take_from_stock(Game& game, Stock stock, Vec2 at) {
    if (game.item_count[stock] <= 0 || stock == Stock::misc_pony) return nullptr;
    --game.item_count[stock];
    return &create_item(game, stock, at);
}

}  // namespace tw
