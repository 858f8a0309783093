#pragma once

#include "core/game.h"
#include "pony/state_record.h"

namespace tw {

/// What lasts of a pony while the player is elsewhere. There is one soul for each pony file. It builds the pony in
/// the room where it lives, takes its state back when that room ends, and writes its file.
class o_pony_soul final : public Object, public StateRecord {
public:
    /// Whoever makes a soul then calls `embody`: it gets no room start in the room where it is made.
    o_pony_soul(Game& owner, Vec2 place, const PonyRecord& record);
    /// A soul with only a made-up name, for its maker to fill in.
    o_pony_soul(Game& owner, Vec2 place);

    void on_room_start() override;
    void on_room_end() override;

    /// Builds the pony, if this is its room, and turns the camera on it.
    void embody();

    Handle<o_pony> my_pony;
    Vec2 last_place;              ///< Where the pony is next built.
    bool customPosition = false;  ///< The pony is travelling, and enters the next room at the arrival point.

private:
    void capture(const o_pony& pony);
    void save();
};

/// Makes and embodies a soul for every pony file.
void summon_souls(Game& game);

}  // namespace tw
