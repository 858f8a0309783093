/*
 * Places and draws the things that stand outdoors. The stalls and the slide differ only in the
 * sheet and scale they pass to `StreetProp`, while the lounger draws the frame its model picks.
 * The ball is moved by its physics body: `on_contacts` copies the body's position into `pos`, and
 * `on_draw` places both the ball and its shadow by that.
 */
#include "town/outdoor_props.h"

#include "art/outdoors.h"
#include "core/depths.h"
#include "core/playfield.h"

namespace tw {
namespace {

constexpr BodyPlan ball_plan{.radius = 38,
                             .mass = 0.03,
                             .restitution = 0.7,
                             .linear_damping = 0.4,
                             .angular_damping = 1,
                             .layer = layers::ball,
                             .meets = layers::solid | layers::pony | layers::item};

constexpr int ball_frame = 0, shadow_frame = 1;
constexpr double shadow_reach = 500;  // the height at which the ball's shadow has faded away

}  // namespace

// Keeps a reference to the sheet, so the sheet must outlive the prop.
StreetProp::StreetProp(Game& owner, Vec2 at, const Sheet& sheet, double scale)
    : Object(owner, at), sheet_(sheet), scale_(scale) {
    depth = depths::furniture;
}

o_campfur::o_campfur(Game& owner, Vec2 at) : StreetProp(owner, at, art::barber_stall) {}
o_campfood::o_campfood(Game& owner, Vec2 at) : StreetProp(owner, at, art::food_stall, 1.2) {}
o_camphat::o_camphat(Game& owner, Vec2 at) : StreetProp(owner, at, art::hat_stall) {}
o_slide::o_slide(Game& owner, Vec2 at) : StreetProp(owner, at, art::slide) {}

o_beach_chair::o_beach_chair(Game& owner, Vec2 at, int model) : Furniture(owner, at, Seat::chair), model_(model) {
    depth = depths::furniture;
}

void o_beach_chair::on_draw(Canvas& canvas) {
    canvas.sprite(art::lounger, model_, pos);
}

o_ball::o_ball(Game& owner, Vec2 at) : Object(owner, at), body_(game.physics, ball_plan, at) {}

void o_ball::on_draw(Canvas& canvas) {
    // Clamped at 0 so that a ball pressed into the floor cannot push the shadow's alpha above 1.
    // At 250 above its rest the alpha is 1 - 250 / 500 = 0.5.
    const double height = std::max(0.0, floor_surface - ball_plan.radius - pos.y);
    canvas.sprite(art::beach_ball, shadow_frame, {pos.x, floor_surface}, {.alpha = 1 - height / shadow_reach});
    canvas.sprite(art::beach_ball, ball_frame, pos, {.angle = -body_.rotation()});
}

}  // namespace tw
