/*
 * Puts a handle on every section while its decorating mode is on, and outlines the selected one.
 * The handles hold no look of their own: a change goes straight into the section's `look`, which
 * outlives them.
 */
#include "house/edit_handle.h"

#include "art/house.h"
#include "core/depths.h"

namespace tw {
namespace {

constexpr Colour selection_cyan{0, 255, 255};

// Steps to the next choice, from the last back to 0, and saves at once.
void cycle_and_save(Game& game, int& choice, int choices) {
    choice = (choice + 1) % choices;
    SCR_SaveEnv(game);
}

// Can be called again and again: if one handle of the kind exists, the whole set is taken to exist
// and none is doubled.
template <class Kind>
void keep(Game& game, bool wanted) {
    if (!wanted) {
        game.destroy_all<Kind>();
    } else if (!game.exists<Kind>()) {
        for (o_wall& section : game.all<o_wall>()) game.create<Kind>(section.pos, section);
    }
}

}  // namespace

EditHandle::EditHandle(Game& owner, Vec2 at, o_wall& section) : Object(owner, at), section_(section) {
    depth = depths::house - 1;
}

void EditHandle::on_draw(Canvas& canvas) {
    // Selection is shared through `game.objectReference`, so at most one handle shows.
    if (game.objectReference != this) return;

    // A cyan ribbon edged in plum, with a soft shadow under it and a bead on each corner.
    constexpr double corner = 28, band = 15, bead_inset = 9;
    const Rect rim = outline().grown(-22);
    canvas.rounded(rim.moved({0, 5}), corner, {.colour = colours::plum, .alpha = 0.25, .stroke = band});
    canvas.rounded(rim, corner, {.colour = colours::plum, .stroke = band});
    canvas.rounded(rim.grown(-3), corner - 3, {.colour = selection_cyan, .stroke = 9});
    // Measured from the rim, so the beads sit just inside its rounded corners.
    const Rect beads = rim.grown(-bead_inset);
    for (const Vec2 at : {Vec2{beads.left, beads.top}, Vec2{beads.right, beads.top}, Vec2{beads.left, beads.bottom},
                          Vec2{beads.right, beads.bottom}}) {
        canvas.sprite(art::selection_pin, 0, at);
    }
}

void o_wallccol::next_wallpaper() {
    cycle_and_save(game, section_.look.current_wall, wallpaper_count);
}

void o_wallccol::next_overlay() {
    cycle_and_save(game, section_.look.current_pall, overlay_count);
}

void o_floorccol::next_pattern() {
    cycle_and_save(game, section_.look.current_floor, floor_pattern_count);
}

void keep_edit_handles(Game& game) {
    keep<o_wallccol>(game, game.isColorMode && game.isWallMode);
    keep<o_floorccol>(game, game.isColorMode && game.isFloorMode);
}

}  // namespace tw
