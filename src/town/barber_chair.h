#pragma once

#include "pony/surroundings.h"

namespace tw {

/// The barbershop's chair. While a pony sits on it, a panel steps through mane styles and colours, free of charge.
class o_barber_chair final : public Furniture {
public:
    o_barber_chair(Game& owner, Vec2 at);

    void on_draw(Canvas& canvas) override;
    void on_gui(Canvas& canvas) override;
    void on_room_end() override { game.onBarberChair = false; }

private:
    void run_panel(Canvas& canvas, o_pony& pony);

    int model_ = game.random.whole(0, 1);
    int c_haircnt = 0;  ///< The preset colour applied last.
};

}  // namespace tw
