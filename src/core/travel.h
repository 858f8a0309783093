#pragma once

#include <optional>

#include "core/game.h"

namespace tw {

/// Fades to black and changes the room a second later. Another travel within that second takes its place.
void travel(Game& game, Room destination);

/// Where the travel under way leads, from its start to its room change; none when there is none.
std::optional<Room> travel_destination(Game& game);

/// Before `isStarted`, goes to the saved location, or where a pony lives. From then on, records the world room that
/// the game is in.
void resume_or_record_location(Game& game);

}  // namespace tw
