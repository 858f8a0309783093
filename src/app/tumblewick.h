#pragma once

#include <memory>

#include "core/game.h"

namespace tw {

/// The game, started in its first room, and started anew after every reset.
class Tumblewick {
public:
    Tumblewick(const Platform& platform, Vec2 window);

    /// False once the game has ended.
    bool run_frame();

    Game& game() { return *game_; }

private:
    void launch(Vec2 window);

    Platform platform_;
    std::unique_ptr<Game> game_;
};

}  // namespace tw
