#pragma once

#include "core/game.h"

namespace tw {

/// What a pony without a nappy leaves on the floor. It is no item: nothing picks it up, and it ends with the room.
class ItemCrap final : public Object {
public:
    ItemCrap(Game& owner, Vec2 at, double scale, double spin);

    void on_contacts() override { pos = body_.position(); }
    void on_draw(Canvas& canvas) override;

private:
    int frame_;
    double scale_;
    Body body_;
};

}  // namespace tw
