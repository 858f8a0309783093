#pragma once

#include <array>

#include "core/game.h"

namespace tw {

/// A developer's aid for finding positions and sizes by keyboard: put one in a room's layout, read its numbers into
/// whatever is being tuned, and copy them by hand. M switches the mode, N the slot, G and H the step; WASD move.
class obj_setpos final : public Object {
public:
    static constexpr std::size_t slots = 10;
    enum class Mode { move, scale };

    obj_setpos(Game& owner, Vec2 at);

    void on_gui(Canvas& canvas) override;

    std::array<double, slots> xoffset{}, yoffset{}, soffset{};
    std::size_t current_idx = 0;
    Mode mode = Mode::move;
    double step = 0.1;
};

}  // namespace tw
