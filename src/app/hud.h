#pragma once

#include "core/game.h"

namespace tw {

/// The counters and buttons over the world rooms. Each button is drawn, tested and acted on in the same pass.
class Hud final : public Object {
public:
    Hud(Game& owner, Vec2 at);

    void on_gui(Canvas& canvas) override;

private:
    void run_main_hud(Canvas& canvas);
    void drag_camera();

    double drag_x = 0;       ///< The room point that the pointer took hold of in camera mode.
    double slidePowerX = 0;  ///< How far the camera has yet to slide after a fling.
};

/// The exits that the followed pony, or else the camera, is near.
void run_travel_buttons(Game& game, Canvas& canvas);
/// The row of buttons that replaces the HUD while a pony is in focus mode.
void run_action_bar(Game& game, Canvas& canvas);

}  // namespace tw
