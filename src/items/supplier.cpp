#include "items/supplier.h"

#include "items/crumbs.h"
#include "items/dropping.h"
#include "items/mouth_items.h"
#include "items/nappy.h"
#include "pony/soul.h"

namespace tw {

LooseItem& ItemSupplier::make_bottle(Vec2 at, double emkost) {
    return game.create<ItemBottle>(at, emkost);
}

LooseItem& ItemSupplier::make_teat(Vec2 at) {
    return game.create<ItemSoska>(at);
}

LooseItem& ItemSupplier::make_nappy(Vec2 at) {
    return game.create<ItemNappy>(at);
}

void ItemSupplier::make_dropping(Vec2 at, double scale, double spin) {
    game.create<ItemCrap>(at, scale, spin);
}

void ItemSupplier::make_crumbs(Vec2 at, FoodClass food, bool spat_out) {
    game.create<ItemFoodEmitter>(at, food, spat_out);
}

// A pony's file does not say what it has in its mouth or wears, so on quitting those go back to the stock. The souls,
// which are younger, have already taken their ponies' state; the controller, which is older, has yet to save.
void ItemSupplier::on_room_end() {
    if (!game.quitting()) return;
    for (const o_pony_soul& soul : game.all<o_pony_soul>()) {
        if (soul.item_bottle_on) ++game.item_count[Stock::misc_milk];
        if (soul.item_soska_on) ++game.item_count[Stock::misc_teat];
        if (soul.item_pampers_on) ++game.item_count[Stock::misc_nappy];
    }
}

}  // namespace tw
