#pragma once

#include "core/game.h"

namespace tw {

// Both play one of the sound's variants, picked at random. While sounds are switched off nothing is heard, but the
// sound still counts as playing for its length, so that what waits for it keeps the same pace either way.

void SND_play_global(Game& game, const Sound& sound, double pitch = 1);

/// From where the caller is: at full volume within 256 pixels of the camera target, fading over `extra_range` more.
void SND_play_pony(const Object& caller, const Sound& sound, double extra_range, double pitch);

/// A run of a sound's variants.
struct Variants {
    int first = 0;
    int count = 1;
};

/// The same, picking only among these.
void SND_play_pony(const Object& caller, const Sound& sound, double extra_range, double pitch, Variants among);

}  // namespace tw
