#include "core/playfield.h"

namespace tw {
namespace {

constexpr double thickness = 800;      // whatever is forced into a block comes out on the near side
constexpr double rescue_depth = 2440;  // only a torso at the very bottom of the playfield reaches it

BodyPlan block_plan(const Rect& box, Vec2 origin, std::uint16_t layer = layers::solid) {
    return {.size = {box.width(), box.height()},
            .offset = box.centre() - origin,
            .layer = layer,
            .meets = layers::everything,
            .sensor = layer == layers::rescue};
}

/// A side block's body runs on, away from the room and into the floor and the ceiling, so that nothing gets behind it.
Rect backed(Rect wall) {
    if (wall.left < room_size.x / 2) {
        wall.left = 0;
    } else {
        wall.right = room_size.x * 2;
    }
    return {wall.left, -room_size.y, wall.right, room_size.y * 2};
}

}  // namespace

o_block_floor::o_block_floor(Game& owner, Vec2 at) : Object(owner, at), body_(game.physics, block_plan(box(), at), at) {
    if (is_ceiling()) return;
    const Rect deep_inside{0, rescue_depth, room_size.x, floor_surface + thickness};
    rescue_sensor_.emplace(game.physics, block_plan(deep_inside, at, layers::rescue), at);
}

Rect o_block_floor::box() const {
    const double top = is_ceiling() ? ceiling_surface - thickness : floor_surface;
    return {0, top, room_size.x, top + thickness};
}

o_block256::o_block256(Game& owner, Vec2 at)
    : Object(owner, at), body_(game.physics, block_plan(backed(box()), at), at) {}

}  // namespace tw
