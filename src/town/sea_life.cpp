#include "town/sea_life.h"

#include "art/outdoors.h"
#include "pony/pony.h"

namespace tw {
namespace {

/// Where the fish swim about their school's position, by how many they are.
constexpr Vec2 formations[4][4]{
    {{0, 0}},
    {{0, -96}, {0, 96}},
    {{96, 0}, {-96, -96}, {-96, 96}},
    {{96, 96}, {96, -96}, {-96, 96}, {-96, -96}},
};

constexpr int rays_frame = 0, star_frame = 1;
constexpr int pulse_frames = 20;  // in which a fish flattens to three quarters of its height and fills out again

}  // namespace

o_fishes::o_fishes(Game& owner, Vec2 at, int heading) : Object(owner, at), move_direction(heading) {
    for (int& look : instance_index) look = game.random.whole(0, 3);
    depth = 100 - move_speed;  // faster schools pass in front of slower ones, and all of them behind the diver
}

void o_fishes::on_step() {
    pos.x += move_speed * move_direction;
    pulse_frame_ = (pulse_frame_ + 1) % pulse_frames;
}

void o_fishes::on_draw(Canvas& canvas) {
    const double move_anim_scale = 0.75 + 0.025 * std::abs(pulse_frame_ - pulse_frames / 2);
    const Look look{.scale = Scale(move_direction, move_anim_scale)};
    for (int i = 0; i < instances; ++i) {
        canvas.sprite(art::fishes, instance_index[i], pos + formations[instances - 1][i], look);
    }
}

void o_starobject::on_step() {
    if (!game.overlaps<o_pony>(box())) return;
    ++game.rubins;
    game.save_stats();
    destroy();
}

void o_starobject::on_draw(Canvas& canvas) {
    canvas.sprite(art::sunken_star, rays_frame, pos);
    canvas.sprite(art::sunken_star, star_frame, pos);
}

}  // namespace tw
