#include "app/camera.h"

#include "core/panel.h"
#include "core/playfield.h"
#include "core/ui.h"
#include "house/door.h"
#include "house/fixture.h"
#include "pony/pony.h"

namespace tw {
namespace {

constexpr double least_floor_shown = 75;

struct Framing {
    double r_offset;      // of the target, from half the room's height
    double view_scale_b;  // the zoom in a window 1000 pixels tall
};

Framing framing_of(Room room) {
    if (room == Room::room_game) return {-98, 1};
    return is_world_room(room) ? Framing{-108, 1.13} : Framing{0, 1};
}

void ease_towards(Game& game, double x, double steps) {
    game.camera.x += (x - game.camera.x) / steps;
}

bool pointer_is_near_a_top_corner(const Game& game) {
    const auto within = [&](double radius, Vec2 spot) { return distance(game.input.pointer(), spot) <= radius; };
    return within(90, {game.W - 48, 48}) || within(90, {game.W - 96, 48}) || within(60, {64, 160}) ||
           within(60, {64, 48});
}

/// The right button picks the pony to follow, or none, and pans while it is held.
void use_right_button(Game& game) {
    const Vec2 pointer = game.pointer_in_room();
    o_pony* const nearest = game.nearest<o_pony>(pointer);
    o_pony* const picked = nearest && distance(pointer, nearest->pos) < 300 * nearest->Main_scale ? nearest : nullptr;
    game.mypony = nearest;

    if (picked && game.input.pressed(Key::right_button) && !is_mobile(game)) game.pony_captured = picked;
    if (game.input.held(Key::right_button) && !pointer_is_near_a_top_corner(game)) ease_towards(game, pointer.x, 20);
    if (game.input.released(Key::right_button)) game.pony_captured = picked;
}

void follow(Game& game) {
    if (game.isCameraMode) return;
    if (game.isMovementMode) {
        const Object* fixture = game.objectReference.get();
        // Not on the press itself: the last selection would pull the room from under a pointer that picks another.
        if (fixture && game.input.held() && !game.input.pressed()) ease_towards(game, fixture->pos.x, 25);
    } else if (const o_pony* pony = game.pony_captured.get(); pony && !game.input.held(Key::right_button)) {
        ease_towards(game, pony->pos.x, 10);
    }
}

void glide_to_open_fridge(Game& game) {
    const Object* fridge = find_fixture(game, Piece::fridge);
    if (!fridge || !is_open(game, PanelKind::fridge)) return;
    game.pony_captured = game.mypony = nullptr;
    if (!is_open(game, PanelKind::inventory)) ease_towards(game, fridge->pos.x, 10);
}

}  // namespace

CameraRange camera_range(const Game& game) {
    if (game.in(Room::room_game)) {
        // A tall, narrow window shows so little of the house that its stop would leave the front door out of sight.
        const double door_left = o_home_door::place.x + o_home_door::outline.left;
        return {std::min(2486.0, door_left + game.W * game.view_scale / 2), 6828};
    }
    const double spare = 609 * (1 - game.W / 1600);
    return {2562 - spare, 5329 + spare};
}

void step_camera(Game& game) {
    const Framing framing = framing_of(game.room());
    game.camera.y = room_size.y / 2 + framing.r_offset;
    game.view_scale = framing.view_scale_b + 1 - game.H / 1000;

    use_right_button(game);
    follow(game);
    glide_to_open_fridge(game);

    if (is_world_room(game.room())) {
        const CameraRange range = camera_range(game);
        game.camera.x = std::min(std::max(game.camera.x, range.left), range.right);  // the two may cross
    }
}

void aim_view(Game& game) {
    game.view = {};
    if (!is_world_room(game.room())) return;
    game.view = View::centred_on(game.camera, game.window, game.view_scale);
    // A short window would end above the floor and cut a resting pony in half.
    game.view.corner.y += std::max(0.0, floor_surface + least_floor_shown - game.visible_area().bottom);
}

}  // namespace tw
