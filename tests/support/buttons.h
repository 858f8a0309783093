#pragma once

// The frames of the buttons that several tests press, where the game has no public name for them.

namespace tw {

// Of `SPHUD`.
inline constexpr int previous_button = 0, next_button = 1, focus_button = 17;
// Of `spr_msmall`.
inline constexpr int settings_button = 0, exit_button = 1, community_button = 2, privacy_button = 3;
// Of `cave_button`.
inline constexpr int cave_start = 0, cave_exit = 1, cave_repair = 2, cave_back = 3;

}  // namespace tw
