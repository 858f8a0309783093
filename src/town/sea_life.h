#pragma once

#include <array>

#include "core/game.h"

namespace tw {

/// A school of one to four fish, which swims straight on until the dive ends.
class o_fishes final : public Object {
public:
    /// `heading` is 1 for a school that swims right and -1 for one that swims left.
    o_fishes(Game& owner, Vec2 at, int heading);

    void on_step() override;
    void on_draw(Canvas& canvas) override;

private:
    int instances = game.random.whole(1, 4);  ///< How many fish there are,
    std::array<int, 4> instance_index{};      ///< and the look of each.
    int move_speed = game.random.whole(3, 6);
    int move_direction;
    int pulse_frame_ = 0;
};

/// A star that waits in the water, and pays one star to the pony that touches it.
class o_starobject final : public Object {
public:
    using Object::Object;

    void on_step() override;
    void on_draw(Canvas& canvas) override;
    Rect box() const override { return Rect::around(pos, 44, 44); }
};

}  // namespace tw
