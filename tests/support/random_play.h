#pragma once

#include <cstdint>
#include <string>

namespace tw {

struct RandomPlayResult {
    std::string fault;  ///< Empty when all went well.
    std::int64_t frames = 0;
    std::size_t rooms_visited = 0;
    std::string fingerprint;  ///< The state at the end, and every file.
};

/// Plays like a toddler for about so many frames: taps, drags, keys, resizes, quits and crashes. The seed picks the
/// OS, the language, the saves to start from and every move. After each frame the game's state must be sound, and at
/// the end the pointer alone must find the way back to the main menu.
RandomPlayResult play_at_random(std::uint64_t seed, std::int64_t frames);

}  // namespace tw
