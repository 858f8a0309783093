#include "town/cave_things.h"

#include "art/work.h"

namespace tw {
namespace {

constexpr double bucket_scale = 0.3;

/// The body of each kind of bucket, in the units of its picture: as wide as its rim and from the rim's top to the foot,
/// outlines included. The handle catches nothing.
constexpr Rect bucket_bodies[bucket_count]{{-147, -145, 147, 145}, {-171, -149, 171, 145}, {-193, -153, 193, 145}};

/// Stones and diamonds are round enough to be caught as circles: from the middle to the outline is this far in the
/// units of their pictures. Their glow catches nothing.
constexpr double thing_radius = 88;

/// Taken anew in every step, so that a window made smaller does not leave the bucket below its edge.
double floor_level(const Game& game) {
    return game.H - 150 * game.AH;
}

}  // namespace

o_cw_bucket::o_cw_bucket(Game& owner, Vec2 /*at*/) : Object(owner, {owner.CW, floor_level(owner)}) {}

void o_cw_bucket::on_step() {
    pos = {std::clamp(game.input.pointer().x, 48.0, game.W - 48), floor_level(game)};
}

void o_cw_bucket::on_gui(Canvas& canvas) {
    const Rect body = box();
    canvas.rounded({body.left, body.bottom - 10, body.right, body.bottom + 8}, 9, {colours::black, 0.25});
    canvas.sprite(art::cave_bucket, game.cur_bucket, pos, {.scale = bucket_scale});
}

Rect o_cw_bucket::box() const {
    return bucket_bodies[game.cur_bucket].scaled(bucket_scale).moved(pos);
}

FallingThing::FallingThing(Game& owner, Vec2 at, const Sheet& sheet)
    : Object(owner, at),
      sheet_(sheet),
      vSpeed(game.random.whole(2, 5)),
      frame_(game.random.whole(0, sheet.frames() - 1)),
      scale_(game.random.real(0.3, 0.4)),
      angle_(game.random.whole(0, 360)) {}

void FallingThing::on_step() {
    pos.y += vSpeed;
    if (pos.y > game.H + 64) destroy();
}

void FallingThing::on_gui(Canvas& canvas) {
    canvas.sprite(sheet_, frame_, pos, {.scale = scale_, .angle = angle_});
}

Rect FallingThing::box() const {
    return Rect::around(pos, thing_radius * scale_, thing_radius * scale_);
}

bool FallingThing::touches(const Rect& area) const {
    return distance(area.clamp(pos), pos) < thing_radius * scale_;
}

o_cw_stone::o_cw_stone(Game& owner, Vec2 at) : FallingThing(owner, at, art::cave_stone) {}

o_cw_diamond::o_cw_diamond(Game& owner, Vec2 at) : FallingThing(owner, at, art::cave_diamond) {}

}  // namespace tw
