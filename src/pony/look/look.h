#pragma once

#include "pony/look/rig.h"
#include "pony/pony.h"

// The pieces of a pony's two draw handlers, which are in draw.cpp.

namespace tw {

/// Every layer of the pony, from its shadow to its hat. It changes nothing.
void paint_pony(Canvas& canvas, const o_pony& pony, const Rig& rig);
/// The eyes, the nose and the mouth.
void paint_face(Canvas& canvas, const o_pony& pony, const Rig& rig);

/// Pins a loose item that is within reach into each front hoof.
void hold_items(const o_pony& pony, const Rig& rig);

/// While the pony is carried, marks the furniture nearby on which it can be put down.
void mark_seats(Canvas& canvas, o_pony& pony);
/// The needs and the focus button above the followed pony. Also ends focus mode once it is no longer followed.
void offer_focus(Canvas& canvas, o_pony& pony);
void show_death_countdown(Canvas& canvas, const o_pony& pony);

/// The frame of the diving helmet for a pony that looks this way, or of its brass and rim alone.
constexpr int diving_helmet(bool turned_away, bool without_glass = false) {
    return 2 * without_glass + turned_away;
}
/// On the window, over the dive's veil: the brass and rim of the pony's diving helmet, which show where it is.
/// Gives the place of the helmet's valve on top, in window pixels.
Vec2 show_helmet_over_veil(Canvas& canvas, const o_pony& pony);

// On the window, in focus mode.
void show_needs_panel(Canvas& canvas, const o_pony& pony);
void offer_nappy_button(Canvas& canvas, o_pony& pony);

void obey_developer_keys(Canvas& canvas, o_pony& pony);

}  // namespace tw
