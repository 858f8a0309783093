#pragma once

#include "core/game.h"

// What moves in the cave. The room is the window, so all of it lives in window pixels.

namespace tw {

class FallingThing;

/// The bucket, which follows the pointer along the floor.
class o_cw_bucket final : public Object {
public:
    o_cw_bucket(Game& owner, Vec2 at);

    void on_step() override;
    void on_gui(Canvas& canvas) override;
    /// Its body from the rim to the foot, which its shadow spans.
    Rect box() const override;
    /// Whether the drawing of the thing, without its glow, touches the drawn bucket, handle included.
    bool catches(const FallingThing& thing) const;

    int current_fill = 0;  ///< The places taken in this run.
};

/// Something that falls straight down from the roof, and is gone once it is below the window.
class FallingThing : public Object {
public:
    FallingThing(Game& owner, Vec2 at, const Sheet& sheet);

    void on_step() override;
    void on_gui(Canvas& canvas) override;
    Rect box() const override;
    /// From its middle to its outline: it is round enough to be taken for a circle.
    double reach() const;

private:
    const Sheet& sheet_;
    int vSpeed;
    int frame_;
    double scale_;
    double angle_;
};

class o_cw_stone final : public FallingThing {
public:
    o_cw_stone(Game& owner, Vec2 at);
};

class o_cw_diamond final : public FallingThing {
public:
    o_cw_diamond(Game& owner, Vec2 at);
};

}  // namespace tw
