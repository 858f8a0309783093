#pragma once

#include "core/game.h"

namespace tw {

/// A second base for what the environment file keeps of the home: a fixture or a section of the house.
class HomePart {
public:
    virtual ~HomePart() = default;

    /// Fills in its own entry of the layout.
    virtual void store(HomeLayout& home) const = 0;
    /// Takes its own entry back.
    virtual void restore(const HomeLayout& home) = 0;
    /// Called once every part has taken its entry back, for what depends on where the others stand.
    virtual void settle() {}
};

// The environment file's scripts, run on whatever parts of the home exist in this room.

/// During a reset it writes the environment of a new game.
void SCR_SaveEnv(Game& game);
void SCR_LoadEnv(Game& game);
void SCR_LoadWalls(Game& game);

}  // namespace tw
