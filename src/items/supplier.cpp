#include "items/supplier.h"

#include "items/crumbs.h"
#include "items/dropping.h"
#include "items/mouth_items.h"
#include "items/nappy.h"
#include "pony/pony.h"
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
    for (const o_pony_soul& soul : game.all<o_pony_soul>()) count_carried(soul, game.item_count);
    put_away_ = true;
}

// A pony in this room is newer than its soul, which took its state when the last room ended. One without a soul
// gives back what it has on when its room ends.
void ItemSupplier::count_into(PerStock<int>& counts) const {
    if (put_away_) return;
    for (const o_pony_soul& soul : game.all<o_pony_soul>()) {
        const o_pony* pony = soul.my_pony.get();
        count_carried(pony ? static_cast<const StateRecord&>(*pony) : soul, counts);
    }
    for (const o_pony& pony : game.all<o_pony>()) {
        if (!pony.soul_ref) count_carried(pony, counts);
    }
}

}  // namespace tw
