#include "core/travel.h"

#include <algorithm>
#include <vector>

#include "core/fades.h"
#include "core/saves/pony_file.h"

namespace tw {
namespace {

/// A travel under way. It arrives even when the room has meanwhile changed by other means.
class Journey final : public Object {
public:
    Journey(Game& owner, Vec2 at, Room destination) : Object(owner, at), moveLocation(destination) {
        lasting = true;
        arrival_.set(seconds(1));
    }

    // It lasts until the room has changed, so that nothing asks for another room in the frame of its arrival.
    void on_room_end() override {
        if (arrived_) destroy();
    }

    const Room moveLocation;

private:
    void arrive() {
        game.change_room(moveLocation);
        arrived_ = true;
    }

    bool arrived_ = false;

    Timer arrival_{this, [this] { arrive(); }};
};

/// Where Play resumes: where the player left, if a pony lives there; otherwise where one lives, so that the player
/// never looks for a pony in an empty room nor dives without one; with no pony at all, the home, where one is made.
Location resume_location(SaveArea& area) {
    const Location left = saved_location(area);
    const std::vector<Location> lived_in = stored_pony_locations(area);
    if (lived_in.empty()) return Location::home;
    return std::ranges::find(lived_in, left) != lived_in.end() ? left : lived_in.front();
}

}  // namespace

void travel(Game& game, Room destination) {
    game.create<part_blackend>();
    game.destroy_all<Journey>();
    game.create<Journey>({}, destination);
}

std::optional<Room> travel_destination(Game& game) {
    const Journey* journey = game.first<Journey>();
    if (!journey) return std::nullopt;
    return journey->moveLocation;
}

void resume_or_record_location(Game& game) {
    if (!game.isStarted) {
        game.change_room(room_of(resume_location(game.saves)));
        game.isStarted = true;
    } else if (const auto location = location_of(game.room())) {
        SCR_SaveRoomIndex(game.saves, *location);
    }
}

}  // namespace tw
