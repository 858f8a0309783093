#pragma once

#include <cstdint>
#include <optional>

#include "core/location.h"

namespace tw {

enum class Room : std::uint8_t {
    // Passed once at every launch.
    room_gdpr,
    room_ini,
    // The world rooms, in the order of `Location`.
    room_game,  ///< The home.
    room_street,
    room_beach,
    room_barbershop,
    room_underwater,
    // The screen rooms, each run by one object that fills the window.
    room_menu,
    room_shop,
    room_icecream,
    room_work,
    room_cwork,  ///< The cave work.
    room_hatshop,
    room_clothshop,
};

inline constexpr int room_count = 14;

constexpr bool is_world_room(Room room) {
    return room >= Room::room_game && room <= Room::room_underwater;
}

/// The home, the street and the beach: the rooms that pay coins, fade in and show banners.
constexpr bool is_everyday_room(Room room) {
    return room >= Room::room_game && room <= Room::room_beach;
}

constexpr Room room_of(Location location) {
    return static_cast<Room>(static_cast<int>(Room::room_game) + static_cast<int>(location));
}

constexpr std::optional<Location> location_of(Room room) {
    if (!is_world_room(room)) return std::nullopt;
    return static_cast<Location>(static_cast<int>(room) - static_cast<int>(Room::room_game));
}

}  // namespace tw
