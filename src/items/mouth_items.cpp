/*
 * Passes an item that is let go near a pony on to that pony as flags, along with the milk left in
 * a bottle, and removes the item itself.
 */
#include "items/mouth_items.h"

#include "core/play_sound.h"
#include "pony/pony.h"
#include "sounds.h"

namespace tw {

void MouthItem::on_begin_step() {
    if (!held() || !(game.input.released() || game.input.released(Key::right_button))) return;

    o_pony* pony = game.nearest<o_pony>(pos);
    // The reach grows with the pony: at a scale of 0.5, a distance of 128 is already too far.
    if (!pony || distance(pos, pony->pos) >= 256 * pony->Main_scale) return;
    if (pony->item_bottle_on || pony->item_soska_on || pony->Side || !wanted_by(*pony)) return;

    give_to(*pony);
    SND_play_pony(*this, sfx::pop, 128, game.random.real(1, 1.1));
    game.CurrentTaked = nullptr;
    destroy();
}

void ItemBottle::on_draw(Canvas& canvas) {
    draw_layer(canvas, kind.frame);
    draw_layer(canvas, milk_layer, emkost / full);
}

// A dead pony would never drink from it.
bool ItemBottle::wanted_by(const o_pony& pony) const {
    return !pony.DEAD;
}

void ItemBottle::give_to(o_pony& pony) {
    pony.item_bottle_emkost = emkost;
    pony.item_bottle_on = true;
}

void ItemSoska::give_to(o_pony& pony) {
    pony.item_soska_on = true;
}

}  // namespace tw
