#include "house/edit_handle.h"

#include "core/depths.h"

namespace tw {
namespace {

constexpr Colour selection_cyan{0, 255, 255};

void cycle_and_save(Game& game, int& choice, int choices) {
    choice = (choice + 1) % choices;
    SCR_SaveEnv(game);
}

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
    if (game.objectReference != this) return;

    const Rect rim = outline().grown(-22);
    canvas.rounded(rim, 28, {.colour = colours::plum, .stroke = 13});
    canvas.rounded(rim.grown(-3), 25, {.colour = selection_cyan, .stroke = 7});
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
