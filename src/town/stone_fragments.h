#pragma once

#include <array>

#include "core/game.h"

namespace tw {

/// What flies off broken stones: three bursts of four fragments, used in turn, so that three breaks can fly at once.
class StoneFragments {
public:
    explicit StoneFragments(const Game& game) : EM_g(0.8 * game.A) {}

    /// Throws the next burst from a point of the window.
    void launch(Game& game, Vec2 from);
    void move_and_draw(const Game& game, Canvas& canvas, Colour tint);

private:
    struct Fragment {
        Vec2 pos, speed;
        double angle = 0;
    };
    struct Burst {
        std::array<Fragment, 4> fragments;
        bool flying = false;
    };

    std::array<Burst, 3> bursts_;
    std::size_t cur_emm = 0;  ///< The burst that the last break used.
    double EM_g;              ///< Gravity.
};

}  // namespace tw
