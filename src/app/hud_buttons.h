#pragma once

#include "art/hud.h"
#include "core/travel.h"
#include "core/ui.h"

namespace tw {

/// The frames of `SPHUD` that the HUD shows.
enum class HudIcon {
    close = 2,
    food = 3,
    main_menu = 4,
    hat_shop = 7,
    home = 8,
    cave = 9,
    move_furniture = 10,
    paint = 11,
    camera = 15,
    inventory = 16,
    door = 20,
    walls = 23,
    work = 26,
    furniture = 27,
    floors = 30,
    hats = 31,
    talk = 32,
    release = 33,
    floor_pattern = 34,
    wallpaper = 35,
    overlay = 36,
    beach = 37,
    street = 38,
    ice_cream = 39,
    barbershop = 40,
    dive = 41,
    clothes_shop = 42,
    clothes = 43,
};

/// A place on the HUD's grid, in the 800 by 500 design: x from the left, and y up from the bottom.
using HudPlace = Vec2;

namespace grid {
inline constexpr double L1 = 32, L2 = 128, centre = 400, R3 = 800 - 224, R2 = 800 - 128, R1 = 800 - 32;
inline constexpr double bottom_row = 32, second_row = 96;
}  // namespace grid

inline Vec2 in_window(const Game& game, HudPlace place) {
    return {place.x * game.AW, game.H - place.y * game.AH};
}

/// Draws a button of the grid, yellow while `on`; true when it is pressed, whatever else goes on.
inline bool hud_button_pressed(const Game& game, Canvas& canvas, HudIcon icon, HudPlace place, bool on = false,
                               double scale = 0.375) {
    return pressed(
        game, canvas,
        {art::SPHUD, static_cast<int>(icon), in_window(game, place), scale * game.AW, 0.4 * game.AW, mode_tint(on)});
}

/// The same for a button that waits while a travel is under way: the player is already on the way out of the room.
inline bool hud_button(Game& game, Canvas& canvas, HudIcon icon, HudPlace place, bool on = false,
                       double scale = 0.375) {
    return hud_button_pressed(game, canvas, icon, place, on, scale) && !travel_destination(game);
}

}  // namespace tw
