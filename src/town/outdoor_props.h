#pragma once

#include "pony/surroundings.h"

namespace tw {

/// Something that stands in the street and is only looked at. The HUD offers what the stalls sell.
class StreetProp : public Object {
public:
    StreetProp(Game& owner, Vec2 at, const Sheet& sheet, double scale = 1);

    void on_draw(Canvas& canvas) override { canvas.sprite(sheet_, 0, pos, {.scale = scale_}); }

private:
    const Sheet& sheet_;
    double scale_;
};

/// The way into the barbershop.
struct o_campfur final : StreetProp {
    o_campfur(Game& owner, Vec2 at);
};

struct o_campfood final : StreetProp {
    o_campfood(Game& owner, Vec2 at);
};

struct o_camphat final : StreetProp {
    o_camphat(Game& owner, Vec2 at);
};

struct o_slide final : StreetProp {
    o_slide(Game& owner, Vec2 at);
};

/// A lounger, on which a pony sits as on any chair.
class o_beach_chair final : public Furniture {
public:
    o_beach_chair(Game& owner, Vec2 at, int model);

    void on_draw(Canvas& canvas) override;

private:
    int model_;
};

/// A light ball that ponies and thrown items knock about.
class o_ball final : public Object {
public:
    o_ball(Game& owner, Vec2 at);

    void on_contacts() override { pos = body_.position(); }
    void on_draw(Canvas& canvas) override;

private:
    Body body_;
};

}  // namespace tw
