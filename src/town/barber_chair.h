#pragma once

#include "pony/surroundings.h"

namespace tw {

/// The barbershop's chair, on which a pony sits as on any other.
class o_barber_chair final : public Furniture {
public:
    o_barber_chair(Game& owner, Vec2 at);

    void on_draw(Canvas& canvas) override;
    void on_gui(Canvas&) override { game.onBarberChair = zanyato; }
    void on_room_end() override { game.onBarberChair = false; }

private:
    int model_ = game.random.whole(0, 1);
};

/// While the barber's chair is occupied, steps through its pony's mane styles and colours, free of charge.
/// The chair makes it: the one lies behind the pony, and the other over what the pony says.
class BarberPanel final : public Object {
public:
    BarberPanel(Game& owner, Vec2 chair);

    void on_gui(Canvas& canvas) override;

private:
    void run_rows(Canvas& canvas, o_pony& pony);

    int c_haircnt = 0;  ///< The preset colour applied last.
};

}  // namespace tw
