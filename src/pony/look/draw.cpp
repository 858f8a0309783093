/*
 * Draws a pony and moves on the state that belongs to its looks. on_draw first advances the veil,
 * the breath, the wings and the bottle, then builds one Rig and passes it to the painter, the
 * tears and the held items, so that they agree on where the head and the hooves are. Seat marks,
 * developer keys and the countdown or the offer of focus come last. on_gui adds its panel in focus
 * mode only.
 */
#include "core/depths.h"
#include "core/panel.h"
#include "core/play_sound.h"
#include "core/playfield.h"
#include "pony/look/look.h"
#include "pony/particles.h"
#include "sounds.h"

namespace tw {
namespace {

/// In focus mode, all that lies behind the pony fades towards white.
void veil_the_room(Canvas& canvas, o_pony& pony) {
    // A twentieth per draw, so the veil takes 20 draws to reach its full alpha of 0.75.
    const double strength = pony.interactive_mode_add + (pony.interactive_mode ? 0.05 : -0.05);
    pony.interactive_mode_add = std::clamp(strength, 0.0, 1.0);
    canvas.rectangle({0, 0, room_size.x, room_size.y}, {.alpha = 0.75 * pony.interactive_mode_add});
}

void breathe_and_flap(o_pony& pony) {
    pony.breath += 0.05;
    pony.Wing_frame += 0.5;
    // Runs from 0 to 7 in halves, which Painter cuts down to whole frames of a spread wing.
    if (pony.Wing_frame > 7) pony.Wing_frame = 0;
}

void suck_at_bottle(o_pony& pony) {
    Random& random = pony.game.random;
    // Seen from behind, the pony never counts as having had enough.
    const bool has_had_enough = !pony.Side && pony.pony_water >= 940;
    if (pony.item_bottle_emkost > 0 && !has_had_enough) pony.item_bottle_drink_sin += 0.3;
    if (random.one_in(61)) SND_play_pony(pony, sfx::suck, 128, random.real(1, 1.2));
}

void shed_tears(const o_pony& pony, const Rig& rig) {
    // Even from the front they spring from behind the head: some forty are in the air at once, and would bury the face.
    const int depth = pony.Side ? 10 : depths::loose_pony + 1;
    Random& random = pony.game.random;
    const double size = pony.Main_scale;
    for (const double cheek : {10, 170}) {
        // Each cheek sheds on about half of the draws, which makes one tear per draw on average.
        if (!random.one_in(2)) continue;
        const Vec2 spread{random.real(16 * size) - 8, random.real(16 * size) - 8};
        pony.game.create<o_part_cry>(rig.head.toward(150 * size, cheek).at + spread, size).depth = depth;
    }
}

}  // namespace

void o_pony::on_draw(Canvas& canvas) {
    veil_the_room(canvas, *this);
    breathe_and_flap(*this);
    if (item_bottle_on) suck_at_bottle(*this);

    const Rig rig(*this);
    drawn_head = rig.head;
    paint_pony(canvas, *this, rig);
    if (cry) shed_tears(*this, rig);
    hold_items(*this, rig);

    mark_seats(canvas, *this);
    obey_developer_keys(canvas, *this);
    if (DEAD) {
        show_death_countdown(canvas, *this);
    } else if (is_everyday_room(game.room())) {
        offer_focus(canvas, *this);
    }
}

void o_pony::on_gui(Canvas& canvas) {
    if (!interactive_mode || is_open(game, PanelKind::wardrobe)) return;
    show_needs_panel(canvas, *this);
    if (item_pampers_on) offer_nappy_button(canvas, *this);
}

}  // namespace tw
