/*
 * Makes a pony with free front hooves hold loose items in them. Nothing records the hold: each
 * call looks again for the item nearest to each hoof and pins it there, so the hold ends as soon
 * as a test fails.
 */
#include "pony/look/look.h"

namespace tw {
namespace {

constexpr double too_fast_to_catch = 100;

bool has_hooves_free(const o_pony& pony) {
    const Pose pose = pony.Animation;
    const bool busy = pose == Pose::lying_left_walk || pose == Pose::lying_right_walk || pose == Pose::on_bath;
    return !busy && !pony.InBondages && !pony.Side && pony.Main_scale > 0.1;
}

/// The leg points in `direction` from the hoof's angle, and what it holds is turned by `twist`.
void hold_in(const o_pony& pony, const Mount& hoof, double direction, double twist) {
    const Vec2 socket = hoof.toward(160 * pony.Main_scale, direction).at;
    LooseItem* item = pony.game.nearest<LooseItem>(socket);
    if (!item || distance(item->pos, socket) >= 120 * pony.Main_scale) return;

    Body& body = item->body;
    if (pony.game.CurrentTaked == item || body.speed() >= too_fast_to_catch) return;
    // The velocity is read here, before it is cleared below. An item falling at 12 is set 12 above
    // the socket.
    item->pos = socket - Vec2{0, std::abs(body.velocity().y)};
    body.set_position(item->pos);
    body.set_velocity({});
    body.set_spin(0);
    body.set_rotation(hoof.angle + twist);
}

}  // namespace

void hold_items(const o_pony& pony, const Rig& rig) {
    if (!has_hooves_free(pony)) return;
    hold_in(pony, rig.front_hooves[0], 15, -45);
    hold_in(pony, rig.front_hooves[1], 165, 45);
}

}  // namespace tw
