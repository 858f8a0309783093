#include "town/cave_things.h"

#include <array>
#include <limits>
#include <numbers>
#include <optional>
#include <vector>

#include "art/work.h"

namespace tw {
namespace {

constexpr double bucket_scale = 0.3;

/// How each kind of bucket is drawn, in the units of its picture: the origin is the middle of the body and y grows
/// downward. The lines given here are the middles of the outlines, which reach `outline` further out.
struct BucketDrawing {
    Vec2 rim_centre;
    Vec2 rim_radii;                 ///< of the rim's ellipse
    Vec2 side_top;                  ///< where the right side leaves the rim; the left side is its mirror
    Vec2 foot;                      ///< where the right side meets the foot's curve
    double foot_dip;                ///< the y of the foot curve's middle control point, on the middle line
    std::array<Vec2, 4> handle;     ///< the handle's curve, from its left end to its right
    double handle_reach;            ///< half the handle's drawn width, outline included
    std::optional<Rect> grip = {};  ///< a grip on the handle, its corners rounded by `grip_corner`
};

constexpr double outline = 5;
constexpr double grip_corner = 18;

/// The wooden pail narrows from a rim 284 wide to a foot 216 wide under a rope handle; the enamel pail stands on a
/// rounded foot ring under a wire handle with a grip; the gold pail's handle is a string of pearls 48 across.
constexpr BucketDrawing bucket_drawings[bucket_count]{
    {{0, -100}, {142, 40}, {140, -100}, {108, 120}, 164, {{{-132, -100}, {-130, -270}, {130, -270}, {132, -100}}}, 16},
    {{0, -102},
     {166, 42},
     {158, -100},
     {118, 130},
     168,
     {{{-156, -100}, {-160, -280}, {160, -280}, {156, -100}}},
     12,
     Rect{-48, -254, 48, -216}},
    {{0, -104}, {188, 44}, {178, -100}, {144, 120}, 170, {{{-172, -104}, {-170, -284}, {170, -284}, {172, -104}}}, 24},
};

/// A convex outline, or a line or a point, thickened by `reach` on every side.
struct Solid {
    std::vector<Vec2> corners;  ///< in turning order
    double reach;
};

double distance_to_line(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 along = b - a;
    const double length_squared = along.x * along.x + along.y * along.y;
    if (length_squared == 0) return distance(p, a);
    const double t = std::clamp(((p.x - a.x) * along.x + (p.y - a.y) * along.y) / length_squared, 0.0, 1.0);
    return distance(p, a + along * t);
}

double distance_to(const Solid& solid, Vec2 p) {
    const std::vector<Vec2>& corners = solid.corners;
    double nearest = std::numeric_limits<double>::infinity();
    int left_turns = 0, right_turns = 0;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec2 a = corners[i], b = corners[(i + 1) % corners.size()];
        nearest = std::min(nearest, distance_to_line(p, a, b));
        const double turn = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        left_turns += turn < 0;
        right_turns += turn > 0;
    }
    const bool inside = corners.size() > 2 && (left_turns == 0 || right_turns == 0);
    return inside ? 0 : nearest;
}

Vec2 on_curve(const std::array<Vec2, 4>& c, double t) {
    const double u = 1 - t;
    return c[0] * (u * u * u) + c[1] * (3 * u * u * t) + c[2] * (3 * u * t * t) + c[3] * (t * t * t);
}

/// What of the bucket catches: its rim, its body down to the foot, and its handle.
std::vector<Solid> catching_solids(const BucketDrawing& drawn) {
    constexpr int steps = 24;
    std::vector<Solid> solids;

    Solid rim{{}, outline};
    for (int i = 0; i < steps; ++i) {
        const double angle = 2 * std::numbers::pi * i / steps;
        rim.corners.push_back(drawn.rim_centre +
                              Vec2{drawn.rim_radii.x * std::cos(angle), drawn.rim_radii.y * std::sin(angle)});
    }
    solids.push_back(std::move(rim));

    const auto mirror = [](Vec2 p) { return Vec2{-p.x, p.y}; };
    Solid body{{drawn.side_top, drawn.foot}, outline};
    for (int i = 1; i < steps; ++i) {
        const double t = 1.0 * i / steps, u = 1 - t;  // along the foot's curve, from right to left
        body.corners.push_back(drawn.foot * (u * u) + Vec2{0, drawn.foot_dip} * (2 * u * t) +
                               mirror(drawn.foot) * (t * t));
    }
    body.corners.push_back(mirror(drawn.foot));
    body.corners.push_back(mirror(drawn.side_top));
    solids.push_back(std::move(body));

    for (int i = 0; i < steps; ++i) {
        solids.push_back({{on_curve(drawn.handle, 1.0 * i / steps), on_curve(drawn.handle, 1.0 * (i + 1) / steps)},
                          drawn.handle_reach});
    }
    if (const auto& grip = drawn.grip) {
        const Rect inner = grip->grown(-grip_corner);
        solids.push_back({{{inner.left, inner.top},
                           {inner.right, inner.top},
                           {inner.right, inner.bottom},
                           {inner.left, inner.bottom}},
                          grip_corner + outline});
    }
    return solids;
}

const std::vector<Solid>& catching_solids(int kind) {
    static const std::array<std::vector<Solid>, bucket_count> all = [] {
        std::array<std::vector<Solid>, bucket_count> solids;
        for (int each = 0; each < bucket_count; ++each) solids[each] = catching_solids(bucket_drawings[each]);
        return solids;
    }();
    return all[kind];
}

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
    const BucketDrawing& drawn = bucket_drawings[game.cur_bucket];
    const double foot_bottom = (drawn.foot.y + drawn.foot_dip) / 2;
    const Rect body{-drawn.rim_radii.x, drawn.rim_centre.y - drawn.rim_radii.y, drawn.rim_radii.x, foot_bottom};
    return body.grown(outline).scaled(bucket_scale).moved(pos);
}

bool o_cw_bucket::catches(const FallingThing& thing) const {
    const Vec2 at = (thing.pos - pos) / bucket_scale;
    const double reach = thing.reach() / bucket_scale;
    return std::ranges::any_of(catching_solids(game.cur_bucket),
                               [&](const Solid& solid) { return distance_to(solid, at) < reach + solid.reach; });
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
    return Rect::around(pos, reach(), reach());
}

double FallingThing::reach() const {
    return thing_radius * scale_;
}

o_cw_stone::o_cw_stone(Game& owner, Vec2 at) : FallingThing(owner, at, art::cave_stone) {}

o_cw_diamond::o_cw_diamond(Game& owner, Vec2 at) : FallingThing(owner, at, art::cave_diamond) {}

}  // namespace tw
