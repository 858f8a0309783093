#pragma once

#include "art/furniture.h"
#include "core/depths.h"
#include "core/game.h"

namespace tw {

/// The front door. It is only a picture: the way out is a button of the HUD.
class o_home_door final : public Object {
public:
    static constexpr Vec2 place{1975, 2110};  ///< By the house's outer wall.
    static constexpr Rect outline{-104, -420, 104, 0};

    o_home_door(Game& owner, Vec2 at) : Object(owner, at) { depth = depths::pictures; }

    Rect box() const override { return outline.moved(pos); }
    void on_draw(Canvas& canvas) override { canvas.sprite(art::front_door, 0, pos); }
};

}  // namespace tw
