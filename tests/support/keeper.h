#pragma once

#include <utility>

#include "pony/chat.h"
#include "pony/pony.h"
#include "support/play.h"

namespace tw {

/// A game with one pony, which has landed, faces the player and is silent. The street has no furniture in the way.
struct Keeper : Play {
    explicit Keeper(PonyRecord record = test_pony(), std::uint64_t seed = 1, Location where = Location::street)
        : Play({.seed = seed}) {
        record.pony_layer = where;
        file = add_pony_file(std::move(record));
        start_in(room_of(where));
        pony().Side = false;
        pony().Side_timelast = 1'000'000;
        frames_unposed(60);
        game().destroy_all<o_chat>();
    }

    /// Plays on without letting the pony lie down.
    void frames_unposed(int count) {
        for (; count > 0; --count) {
            o_pony& loose = pony();
            const Pose last_pose = loose.Animation;
            const bool side = loose.Side;
            frames();
            if (std::exchange(loose.is_ragdoll, true)) continue;
            loose.Animation = last_pose;
            loose.Side = side;
        }
    }

    void put_on(const o_pony& which, const Furniture& seat) {
        grab(which);
        carry_to(seat.pos + Vec2{0, -100});
        release();
        frames();
    }

    std::string file;
};

}  // namespace tw
