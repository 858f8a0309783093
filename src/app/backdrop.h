#pragma once

#include "core/game.h"

namespace tw {

/// The backmost layer of every world room: the sky and the house at home, a painted panorama elsewhere.
class Backdrop final : public Object {
public:
    Backdrop(Game& owner, Vec2 at);

    void on_room_start() override;
    void on_draw(Canvas& canvas) override;
};

}  // namespace tw
