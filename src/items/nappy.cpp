/*
 * Puts a held nappy on a pony; without ponies the gap is infinite, so `nearest` is only
 * dereferenced when there is one.
 */
#include "items/nappy.h"

#include "pony/pony.h"

namespace tw {

void ItemNappy::on_end_step() {
    if (!Item_taked || gap_to_pony() >= 24) return;

    o_pony& pony = *game.nearest<o_pony>(pos);
    if (pony.item_pampers_on) return;
    pony.item_pampers_on = true;
    destroy();
}

}  // namespace tw
