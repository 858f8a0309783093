#pragma once

/// The order of what is drawn; a larger depth lies further back. The GUI passes take input in the same order.
namespace tw::depths {

// In the room.
inline constexpr int backdrop = 1'000'000;
inline constexpr int house = 500'000;
inline constexpr int pictures = 100'000;
inline constexpr int furniture = 10'000;  ///< Also the props outdoors.
inline constexpr int posed_pony = 100;
inline constexpr int loose_pony = -5;
inline constexpr int focused_pony = -6;
inline constexpr int items = -10;
inline constexpr int effects = -50;

// On the window.
inline constexpr int tip = -800;        ///< It comes unasked, so it waits behind whatever the player has opened.
inline constexpr int under_hud = -900;  ///< The aqua veil, speech bubbles, and the palette, whose presses come first.
inline constexpr int hud = -1000;
inline constexpr int panel = -2000;
inline constexpr int covering_panel = -4000;  ///< Those that fill the window.
inline constexpr int fade = -5000;
inline constexpr int ad = -6000;

}  // namespace tw::depths
