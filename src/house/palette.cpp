/*
 * Lets the player pick something in the room and tint it from a row of paint pots. A pick selects
 * the thing and opens a palette bound to it; the palette then draws its swatches each frame and
 * paints its target when one is pressed. Picking differs by mode: wall mode takes only walls, the
 * other takes items, fixtures, floors and doors.
 */
#include "house/palette.h"

#include "art/house.h"
#include "core/depths.h"
#include "core/ui.h"
#include "house/door.h"
#include "house/edit_handle.h"
#include "house/fixture.h"

namespace tw {
namespace {

constexpr int swatches_per_row = 4;

/// The lower row stands clear of the coin counter.
Vec2 swatch_centre(const Game& game, int index) {
    // Index 5 is row 1, column 1: 96 units from the left and 58 above the bottom, where the upper
    // row is 122 above it.
    const int row = index / swatches_per_row, column = index % swatches_per_row;
    return {(32 + 64 * column) * game.AW, game.H - (122 - 64 * row) * game.AH};
}

/// Draws a swatch; true when it is pressed.
bool run_swatch(const Game& game, Canvas& canvas, Vec2 centre, Colour colour) {
    enum Layer { pot, paint, gleam };
    const Hit hit = SHSel(game, centre, 32);
    const double scale = 0.68 * game.AW * (hit == Hit::outside ? 1 : 1.1);
    canvas.sprite(art::paint_swatch, pot, centre, {.scale = scale});
    canvas.sprite(art::paint_swatch, paint, centre, {.scale = scale, .tint = colour});
    canvas.sprite(art::paint_swatch, gleam, centre, {.scale = scale});
    return hit == Hit::held && game.input.pressed();
}

// A target that is neither an edit handle nor a fixture is left as it was.
void paint(Object& target, Colour colour) {
    if (auto* handle = dynamic_cast<EditHandle*>(&target)) handle->paint(colour);
    if (auto* fixture = dynamic_cast<Fixture*>(&target)) fixture->color = colour;
}

/// The frontmost thing there, even one on which paint does not show.
Object* thing_at(Game& game, Vec2 point) {
    if (Object* item = game.at<LooseItem>(point)) return item;
    if (Object* fixture = game.at<Fixture>(point)) return fixture;
    if (Object* floor = game.at<o_floorccol>(point)) return floor;
    return game.at<o_home_door>(point);
}

Object* pressed_for_painting(Game& game) {
    const Vec2 point = game.pointer_in_room();
    // Held, not just pressed, so the pick follows the pointer while the button stays down.
    if (!game.isWallMode) return game.input.held() ? thing_at(game, point) : nullptr;

    const Rect palette_corner{0, game.H - 141, 264, game.H};
    // Without the corner test, a press meant for a swatch could choose the wall behind it.
    if (!game.input.pressed() || palette_corner.contains(game.input.pointer())) return nullptr;
    // A fixture shields the wall it stands against: pressing it picks nothing here.
    return game.at<Fixture>(point) ? nullptr : game.at<o_wallccol>(point);
}

}  // namespace

o_setcolor::o_setcolor(Game& owner, Vec2 at, Object& target) : Object(owner, at), cinst(&target) {
    depth = depths::under_hud;
}

void o_setcolor::on_gui(Canvas& canvas) {
    Object* target = cinst.get();
    if (!target) return;

    int index = 0;
    for (const Colour colour : swatch_colours) {
        // The index advances inside the call, so it keeps step with the colours even when the
        // swatch is not pressed.
        if (!run_swatch(game, canvas, swatch_centre(game, index++), colour)) continue;
        paint(*target, colour);
        // The same press must not go on to pick what lies behind the swatch, which the next swatch would then paint.
        game.input.clear_pointer();
    }
}

void pick_paint_target(Game& game) {
    if (Object* target = pressed_for_painting(game)) choose_paint_target(game, *target);
}

void choose_paint_target(Game& game, Object& target) {
    // Set before the early return, so that a thing which already has the palette is selected again
    // if the selection had moved elsewhere.
    game.objectReference = &target;
    // Picking repeats while the button is held; without this the palette would be rebuilt each
    // time.
    if (paint_target<Object>(game) == &target) return;
    game.destroy_all<o_setcolor>();
    game.create<o_setcolor>({}, target);
}

bool on_a_swatch(Game& game) {
    const o_setcolor* palette = game.first<o_setcolor>();
    // A palette whose target is gone draws nothing, so its swatches must not catch the pointer
    // either.
    if (!palette || !palette->cinst) return false;
    for (int index = 0; index < static_cast<int>(swatch_colours.size()); ++index) {
        // Uses the same centres and radius as run_swatch, and must change with it.
        if (SHSel(game, swatch_centre(game, index), 32) != Hit::outside) return true;
    }
    return false;
}

}  // namespace tw
