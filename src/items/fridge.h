#pragma once

#include "core/panel.h"

namespace tw {

/// The open fridge: a shelf for each of five foods and the milk. Letting go over a shelf puts one into the player's
/// hand and closes it. Nothing in the room can be carried meanwhile.
class o_refrigerator final : public Panel {
public:
    o_refrigerator(Game& owner, Vec2 at);

    void on_step() override;
    void on_gui(Canvas& canvas) override;

private:
    void draw_backdrop(Canvas& canvas) const;
    void run_shelves(Canvas& canvas);
    void run_close_button(Canvas& canvas);
    void take(Stock stock);

    double items_sin = 0;  ///< The phase of the pictures' wobble.
};

}  // namespace tw
