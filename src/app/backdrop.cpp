#include "app/backdrop.h"

#include "art/backdrops.h"
#include "core/depths.h"
#include "core/playfield.h"
#include "house/edit_handle.h"

namespace tw {
namespace {

void draw_sunset_and_silhouette(const Game& game, Canvas& canvas) {
    // Away from its two ends the house hides all of this, and filling the window is the dearest thing in a frame.
    const Rect view = game.visible_area();
    if (house_hides(view)) return;

    canvas.gradient(view.grown(32), {131, 145, 214}, {244, 136, 54});

    constexpr Paint black{colours::black};
    canvas.rectangle({0, 1912, room_size.x, room_size.y}, black);
    canvas.rectangle({1800, 1400, 7460, room_size.y}, black);
    canvas.triangle({1473, 1715}, {1796, 1246}, {7554, 1246}, black);
    canvas.triangle({7720, 1715}, {1473, 1715}, {7554, 1246}, black);
}

/// The scenery of a room away from home: a row of strips, long enough for the widest window at the camera's stops.
struct Panorama {
    Room room;
    const Sheet& sheet;
    int frames[6];  ///< From left to right.
};

constexpr Panorama panoramas[]{
    {Room::room_street, art::spr_bg_street_tiles, {4, 0, 1, 2, 3, 5}},
    {Room::room_beach, art::spr_bg_beach, {4, 0, 1, 2, 3, 5}},
    {Room::room_barbershop, art::spr_bg_barber, {4, 0, 1, 2, 3, 5}},
    {Room::room_underwater, art::spr_bg_diving, {3, 0, 1, 2, 3, 0}},
};

void draw_panorama(const Game& game, Canvas& canvas, const Panorama& panorama) {
    constexpr double scale = 1.2, width = 873 * scale;
    const Rect view = game.visible_area();
    Vec2 corner{1848 - width, 1334};
    for (const int frame : panorama.frames) {
        const bool seen = corner.x < view.right && corner.x + width > view.left;
        if (seen) canvas.sprite(panorama.sheet, frame, corner, {.scale = scale});
        corner.x += width;
    }
}

}  // namespace

Backdrop::Backdrop(Game& owner, Vec2 at) : Object(owner, at) {
    lasting = true;
    depth = depths::backdrop;
}

void Backdrop::on_room_start() {
    if (game.in(Room::room_game)) build_house(game);
}

void Backdrop::on_draw(Canvas& canvas) {
    canvas.set_background(is_world_room(game.room()) ? colours::plum : colours::black);
    if (game.in(Room::room_game)) {
        if (game.game_quailty == Quality::high) draw_sunset_and_silhouette(game, canvas);
        keep_edit_handles(game);
    }
    for (const Panorama& panorama : panoramas) {
        if (game.in(panorama.room)) draw_panorama(game, canvas, panorama);
    }
}

}  // namespace tw
