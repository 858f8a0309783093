#include "house/hose.h"

#include <algorithm>

#include "art/house.h"
#include "core/depths.h"
#include "core/play_sound.h"
#include "core/playfield.h"
#include "pony/particles.h"
#include "sounds.h"

namespace tw {
namespace {

constexpr double link_length = 48;
constexpr double anchor_radius = 6, nozzle_radius = 13;
/// The hand lets go of a nozzle that is pulled this far from the anchor.
constexpr double leash = 300 + anchor_radius + nozzle_radius;
/// Nothing takes the nozzle further than this, not even a pony that is carried off with it.
constexpr double longest_stretch = leash + 12;

// The hose meets nothing, and is damped enough to stop swinging within a few seconds.
constexpr BodyPlan link_plan{.size = {12, link_length}, .mass = 0.02, .linear_damping = 2.5, .angular_damping = 12};
constexpr BodyPlan nozzle_plan{.radius = nozzle_radius, .mass = 0.1, .linear_damping = 2.5, .angular_damping = 8};

/// Draws a body back to within a distance of a point.
void tether(Body& body, Vec2 to, double longest) {
    const Vec2 reach = body.position() - to;
    if (reach.length() > longest) body.set_position(to + reach * (longest / reach.length()));
}

void keep_playing(Game& game, const Sound& water) {
    if (!game.audio.is_playing(water)) SND_play_global(game, water, 1.4);
}

}  // namespace

o_home_hoseHEAD::o_home_hoseHEAD(Game& owner, Vec2 at, Vec2 anchor)
    : ItemBASE(owner, at, nozzle_plan), anchor_(anchor) {}

void o_home_hoseHEAD::on_step() {
    if (answer_pointer()) {
        if (game.input.held()) {
            spray();
        } else {
            game.audio.stop(sfx::S_waterflow);
        }
        follow_pointer();
    }
    // The hinge lets the nozzle turn freely, so a soft spring brings it back to pointing down.
    body.set_spin(body.spin() - std::remainder(body.rotation(), 360) / 3);
}

void o_home_hoseHEAD::on_contacts() {
    tether(body, anchor_, longest_stretch);
    body.set_position(playfield.clamp(body.position()));
    ItemBASE::on_contacts();
}

void o_home_hoseHEAD::on_room_end() {
    game.audio.stop(sfx::S_waterflow);
}

void o_home_hoseHEAD::spray() {
    const double rotation = body.rotation();
    Body& drop = game.create<o_part_waterhose>(body.position() + polar(32, 270 - rotation)).body;
    drop.set_rotation(rotation);
    drop.fix_rotation();
    drop.apply_local_force({game.random.real(-4, 4), 16});

    body.set_velocity(body.velocity() + Vec2{game.random.real(-2, 2), game.random.real(-2, 2)});
    body.set_spin(body.spin() + game.random.real(-100, 100));
    keep_playing(game, sfx::S_waterflow);
}

void o_home_hoseHEAD::follow_pointer() {
    if (distance(body.position(), anchor_) >= leash) {
        Item_taked = false;
        game.CurrentTaked = nullptr;
        return;
    }
    follow(6);
}

o_home_hoseBASE::o_home_hoseBASE(Game& owner, Vec2 at)
    : Object(owner, at), body_(owner.physics, {.radius = anchor_radius}, at) {}

void o_home_hoseBASE::on_create() {
    Body* above = &body_;
    Vec2 joint = pos + Vec2{0, link_length / 2};
    for (std::optional<Body>& link : links_) {
        link.emplace(game.physics, link_plan, joint + Vec2{0, link_length / 2});
        above->hinge(*link, joint);
        above = &*link;
        joint.y += link_length;
    }
    auto& nozzle = game.create<o_home_hoseHEAD>(joint, pos);
    above->hinge(nozzle.body, joint);
    nozzle_ = &nozzle;
}

void o_home_hoseBASE::on_step() {
    depth = game.interactive_pony ? depths::loose_pony : depths::items;  // it fades with the room behind a focused pony

    const int splashes = game.count<o_part_waterhose_destroy>();
    if (splashes > 5) keep_playing(game, sfx::S_waterloop);
    if (splashes == 0) game.audio.stop(sfx::S_waterloop);
}

/// The hand moves the nozzle faster than the hinges can follow, so the links are gathered up after it.
void o_home_hoseBASE::on_end_step() {
    const o_home_hoseHEAD* nozzle = nozzle_.get();
    if (!nozzle) return;

    const auto gather = [](Vec2 from, auto first, auto last) {
        std::for_each(first, last, [&](std::optional<Body>& link) {
            tether(*link, from, link_length * 1.25);
            from = link->position();
        });
    };
    gather(nozzle->pos, links_.rbegin(), links_.rend());
    gather(pos, links_.begin(), links_.end());
}

void o_home_hoseBASE::on_draw(Canvas& canvas) {
    const o_home_hoseHEAD* nozzle = nozzle_.get();
    if (!nozzle) return;

    const auto draw_tube = [&](double width, Colour colour) {
        Vec2 from = pos;
        const auto extend = [&](Vec2 to) {
            canvas.line(from, to, width, {colour});
            canvas.circle(to, width / 2, {colour});
            from = to;
        };
        for (const std::optional<Body>& link : links_) extend(link->position());
        extend(nozzle->pos);
    };
    draw_tube(18, colours::plum);
    draw_tube(12, colours::grey);
    draw_tube(4, colours::light_grey);
    canvas.sprite(art::hose_tap, 0, pos);
    canvas.sprite(art::hose_nozzle, 0, nozzle->pos, {.angle = -nozzle->body.rotation()});
}

void o_home_hoseBASE::on_room_end() {
    game.audio.stop(sfx::S_waterloop);
}

}  // namespace tw
