#pragma once

#include "core/game.h"

namespace tw {

/// Runs the underwater outing: it sends fish and stars, shows the air, and returns to the beach when that is spent.
class o_underwater final : public Object {
public:
    o_underwater(Game& owner, Vec2 at);

    void on_gui(Canvas& canvas) override;

private:
    void spawn();
    void breathe();
    void draw_air(Canvas& canvas) const;
    void draw_bubbles(Canvas& canvas, Vec2 valve, double size) const;

    double remaining_air = 100;  ///< In percent.
    Handle<o_pony> pony_inst;    ///< The diver.
    bool isCreated = false;      ///< The fade that ends the dive has been started.
    int bubble_clock_ = 0;       // frames drawn, which move the bubbles that rise from each helmet

    Timer next_spawn_{this, [this] { spawn(); }};
    Timer next_breath_{this, [this] { breathe(); }};
    Timer surface_{this, [this] { game.change_room(Room::room_beach); }};
};

}  // namespace tw
