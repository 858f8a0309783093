#pragma once

#include <cstdint>

#include "core/game.h"

namespace tw {

// The geometry that the five world rooms share, in room pixels.

inline constexpr Vec2 room_size{8192, 4096};
/// Items and the parts of a ragdoll are kept inside this.
inline constexpr Rect playfield{1837, 1360, 7468, 2426};
/// Falling drops end here, and a torso below it rests on the floor.
inline constexpr double floor_line = 2300;
inline constexpr double floor_surface = 2345;
inline constexpr double ceiling_surface = 1330;

constexpr bool outside_room(Vec2 point) {
    return !Rect{0, 0, room_size.x, room_size.y}.contains(point);
}

/// What collides with what: see `BodyPlan::layer`.
namespace layers {
inline constexpr std::uint16_t solid = 1;   ///< The floor, the ceiling and the side blocks.
inline constexpr std::uint16_t rescue = 2;  ///< A sensor deep in the floor, which throws a sunken torso back up.
inline constexpr std::uint16_t pony = 4;
inline constexpr std::uint16_t item = 8;
inline constexpr std::uint16_t ball = 16;
inline constexpr std::uint16_t everything = 0xffff;
}  // namespace layers

/// The floor or, placed above the playfield's top, the ceiling. The scenery shows where they are.
class o_block_floor final : public Object {
public:
    o_block_floor(Game& owner, Vec2 at);

    Rect box() const override;

private:
    bool is_ceiling() const { return pos.y < playfield.top; }

    Body body_;
    std::optional<Body> rescue_sensor_;
};

/// An invisible wall at one end of the play area. It starts at its x and reaches from the ceiling to the floor.
class o_block256 final : public Object {
public:
    o_block256(Game& owner, Vec2 at);

    Rect box() const override { return {pos.x, ceiling_surface, pos.x + 256, floor_surface}; }

private:
    Body body_;
};

}  // namespace tw
