#pragma once

#include "house/fixture.h"
#include "house/fixture_kinds.h"

namespace tw {

/// The near side of the bath, which comes to the front to cover a bather. The bath makes it and takes it away.
class o_home_bath_backlayer final : public Object {
public:
    o_home_bath_backlayer(Game& owner, Vec2 at, Fixture& bath) : Object(owner, at), mybath(&bath) {
        depth = resting_depth;
    }

    void on_step() override {
        if (const Fixture* bath = mybath.get()) depth = bath->zanyato ? covering_depth : resting_depth;
    }
    void on_draw(Canvas& canvas) override {
        if (const Fixture* bath = mybath.get()) draw_bath_near_side(canvas, bath->model, bath->pos);
    }

private:
    static constexpr int resting_depth = 100;
    static constexpr int covering_depth = -100;

    Handle<Fixture> mybath;
};

}  // namespace tw
