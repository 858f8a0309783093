#include <limits>
#include <optional>
#include <utility>

#include "app/camera.h"
#include "app/hud.h"
#include "app/hud_buttons.h"
#include "app/room_table.h"
#include "core/travel.h"
#include "pony/pony.h"
#include "pony/soul.h"

namespace tw {
namespace {

using enum Room;

constexpr double no_limit = std::numeric_limits<double>::infinity();

/// A stretch of x, its ends left out.
struct Zone {
    double from = 0, to = 0;

    bool contains(double x) const { return from < x && x < to; }
};

constexpr Zone nowhere{}, anywhere{-no_limit, no_limit};

constexpr Zone below(double x) {
    return {-no_limit, x};
}
constexpr Zone above(double x) {
    return {x, no_limit};
}
constexpr Zone facing(Vec2 stall) {
    return {stall.x - 64, stall.x + 64};
}

struct Exit {
    Room from, to;
    HudIcon icon;
    Zone pony_zone;
    Zone camera_zone;                          ///< Counts when no pony is followed.
    std::optional<Vec2> stall = std::nullopt;  ///< The pony must be within 256 pixels of it.
    double column = grid::R1;
};

constexpr Exit exits[]{
    {room_game, room_street, HudIcon::door, below(2130), below(2637), {}, grid::centre},

    {room_street, room_game, HudIcon::home, below(2360), below(2616)},
    {room_street, room_beach, HudIcon::beach, above(5079), above(5079)},
    {room_street, room_cwork, HudIcon::cave, {2616, 3128}, nowhere},
    {room_street, room_work, HudIcon::work, {2616, 3128}, nowhere, {}, grid::R2},
    {room_street, room_shop, HudIcon::food, anywhere, facing(food_stall), food_stall},
    {room_street, room_hatshop, HudIcon::hat_shop, anywhere, facing(hat_stall), hat_stall},
    {room_street, room_barbershop, HudIcon::barbershop, anywhere, facing(barber_stall), barber_stall},

    {room_beach, room_street, HudIcon::street, below(2360), below(2616)},
    {room_beach, room_underwater, HudIcon::dive, {4800, 5200}, nowhere},
    {room_beach, room_icecream, HudIcon::ice_cream, {3100, 3700}, nowhere},
    {room_beach, room_clothshop, HudIcon::clothes_shop, {2600, 3100}, nowhere},

    {room_barbershop, room_street, HudIcon::street, below(2360), below(2616)},
};

bool offered_to(const Exit& exit, const o_pony& pony) {
    if (exit.from == room_game && pony.isAnimated) return false;
    if (exit.to == room_shop && !pony.is_ragdoll) return false;
    return exit.pony_zone.contains(pony.pos.x) && (!exit.stall || distance(pony.pos, *exit.stall) < 256);
}

/// In a wide window the camera stops short of the zones at the room's ends, so resting at its stop counts as well.
bool offered_to_camera(const Exit& exit, const Game& game) {
    const Zone& zone = exit.camera_zone;
    const CameraRange range = camera_range(game);
    return zone.contains(game.camera.x) || (zone.from == -no_limit && game.camera.x <= range.left + 1) ||
           (zone.to == no_limit && game.camera.x >= range.right - 1);
}

void take_along(o_pony& pony, Location destination) {
    pony.pony_layer = destination;
    pony.save_request.set(15);
    // At home it turns up where it stood in the street, which is by the door.
    if (o_pony_soul* soul = pony.soul_ref.get(); soul && destination != Location::home) soul->customPosition = true;
}

void leave(Game& game, Room destination, o_pony* pony) {
    if (const auto location = location_of(destination); location && pony) take_along(*pony, *location);

    const bool has_own_way_in = destination == room_shop || destination == room_icecream || destination == room_work;
    if (has_own_way_in) {
        game.change_room(destination);
    } else {
        travel(game, destination);
    }
}

}  // namespace

void run_travel_buttons(Game& game, Canvas& canvas) {
    o_pony* const pony = game.pony_captured.get();
    // Once the player is on the way out, only the same exit again acts, and it sets off anew.
    const std::optional<Room> under_way = travel_destination(game);
    std::optional<double> taken_column;
    for (const Exit& exit : exits) {
        if (!game.in(exit.from) || !(pony ? offered_to(exit, *pony) : offered_to_camera(exit, game))) continue;
        // In a very wide window the camera's stop faces a stall. The way out of the room comes first.
        if (std::exchange(taken_column, exit.column) == exit.column) continue;
        if (hud_button_pressed(game, canvas, exit.icon, {exit.column, grid::bottom_row}) &&
            under_way.value_or(exit.to) == exit.to) {
            leave(game, exit.to, pony);
        }
    }
}

}  // namespace tw
