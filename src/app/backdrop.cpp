#include "app/backdrop.h"

#include "core/depths.h"
#include "core/playfield.h"

namespace tw {
namespace {

void draw_sunset_and_silhouette(const Game& game, Canvas& canvas) {
    canvas.gradient(game.visible_area().grown(32), {131, 145, 214}, {244, 136, 54});

    constexpr Paint black{colours::black};
    canvas.rectangle({0, 1912, room_size.x, room_size.y}, black);
    canvas.rectangle({1800, 1400, 7460, room_size.y}, black);
    canvas.triangle({1473, 1715}, {1796, 1246}, {7554, 1246}, black);
    canvas.triangle({7720, 1715}, {1473, 1715}, {7554, 1246}, black);
}

}  // namespace

Backdrop::Backdrop(Game& owner, Vec2 at) : Object(owner, at) {
    lasting = true;
    depth = depths::backdrop;
}

void Backdrop::on_draw(Canvas& canvas) {
    canvas.set_background(is_world_room(game.room()) ? colours::plum : colours::black);
    if (game.in(Room::room_game)) {
        if (game.game_quailty == Quality::high) draw_sunset_and_silhouette(game, canvas);
        // WIRE(walls): sections and edit handles
    } else if (is_world_room(game.room())) {
        // WIRE(outdoors): the strips
    }
}

}  // namespace tw
