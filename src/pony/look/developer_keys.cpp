/*
 * Turns key presses into direct changes to a pony's flags, pose, size and mane while it is being
 * drawn. obey_developer_keys passes its gates in order: quiet keys stop everything, the mane is
 * stepped for a pony seen from the front wherever the pointer is, and the rest needs the pointer
 * near the pony. Shift then chooses between two separate sets, poses or flags. Tables pair most
 * keys with a member or a pose, so another such key needs only a row.
 */
#include <utility>

#include "core/panel.h"
#include "pony/look/look.h"

namespace tw {
namespace {

// Both the limit for the pointer's distance and the length of the crosshair's arms, so the cross
// shows how far the keys reach.
constexpr double reach = 64;

struct FlagKey {
    Key key;
    bool o_pony::*flag;
    int o_pony::*clock = nullptr;  ///< Starts again from 0.
};

constexpr FlagKey flipping_keys[] = {
    {Key::z, &o_pony::Side},
    {Key::x, &o_pony::Wing},
    {Key::c, &o_pony::scare},
    {Key::b, &o_pony::is_ragdoll},
    {Key::n, &o_pony::cry},
    {Key::m, &o_pony::laugh},
    {Key::s, &o_pony::Wing_visible},
    {Key::d, &o_pony::corn_visible},
    {Key::f, &o_pony::item_pampers_on},
    {Key::g, &o_pony::item_soska_on},
    {Key::p, &o_pony::InBondages},
    {Key::q, &o_pony::IsSleep, &o_pony::IsSleepTime},
    {Key::w, &o_pony::IsSleepStart, &o_pony::IsSleepTime},
    {Key::e, &o_pony::IsSleepEnd, &o_pony::IsSleepTime},
    {Key::t, &o_pony::IsSleepExEnd, &o_pony::IsSleepTime},
};

constexpr FlagKey starting_keys[] = {
    {Key::v, &o_pony::pain, &o_pony::pain_frame},
    {Key::h, &o_pony::Chih, &o_pony::Chih_time},
    {Key::a, &o_pony::Scream},
    {Key::j, &o_pony::Kashel},
    {Key::k, &o_pony::Zevok},
    {Key::l, &o_pony::Eating},
    {Key::y, &o_pony::SmEm_wow},
    {Key::u, &o_pony::SmEm_poor},
    {Key::i, &o_pony::SmEm_no},
    {Key::o, &o_pony::SmEm_like},
};

constexpr FlagKey flipping_keys_with_control[] = {
    {Key::z, &o_pony::ICrapDown},
    {Key::x, &o_pony::PonyIsDirty},
};

constexpr std::pair<Key, Pose> pose_keys[] = {
    {Key::a, Pose::lying_face},   {Key::s, Pose::lying_spine},      {Key::d, Pose::lying_right},
    {Key::f, Pose::lying_left},   {Key::g, Pose::lying_right_walk}, {Key::h, Pose::lying_left_walk},
    {Key::z, Pose::sit_on_chair},
};

enum class Effect { flip, start };

void apply(o_pony& pony, std::span<const FlagKey> keys, Effect effect) {
    for (const auto& [key, flag, clock] : keys) {
        if (!pony.game.input.pressed(key)) continue;
        // Start sets the flag whatever it was, and flip reverses it. Either way the clock goes to
        // 0, even when the flip turns the flag off.
        pony.*flag = effect == Effect::start || !(pony.*flag);
        if (clock) pony.*clock = 0;
    }
}

void act(o_pony& pony, const Input& input) {
    apply(pony, flipping_keys, Effect::flip);
    apply(pony, starting_keys, Effect::start);
    // Comes on top of the plain tables, so Control with Z flips Side as well as ICrapDown.
    if (input.held(Key::control)) apply(pony, flipping_keys_with_control, Effect::flip);
    if (input.held(Key::up)) pony.Main_scale += 0.02;
    if (input.held(Key::down)) pony.Main_scale -= 0.02;
}

void strike_pose(o_pony& pony, const Input& input) {
    if (input.pressed(Key::q)) pony.is_ragdoll = !pony.is_ragdoll;
    if (input.pressed(Key::w)) pony.Animation_Frame = 0;
    if (input.pressed(Key::e)) pony.Animation = Pose::none;
    // Follows the test of Q, so a pose key pressed together with it wins and ends the ragdoll.
    // my_seat is left alone: hold_seated_pose looks for a chair by itself.
    for (const auto& [key, pose] : pose_keys) {
        if (!input.pressed(key)) continue;
        pony.Animation = pose;
        pony.is_ragdoll = false;
    }
}

void draw_crosshair(Canvas& canvas, Vec2 at) {
    canvas.line(at - Vec2{reach, 0}, at + Vec2{reach, 0}, 2, {{0, 255, 0}});
    canvas.line(at - Vec2{0, reach}, at + Vec2{0, reach}, 2, {{0, 0, 255}});
}

void step_mane(o_pony& pony, const Input& input) {
    // Stops at 0 and at hair_count - 1, since Painter uses the value as a frame of the mane
    // sheets.
    if (input.pressed(Key::k) && pony.current_hair > 0) --pony.current_hair;
    if (input.pressed(Key::l) && pony.current_hair < hair_count - 1) ++pony.current_hair;
}

}  // namespace

void obey_developer_keys(Canvas& canvas, o_pony& pony) {
    if (developer_keys_are_quiet(pony.game)) return;
    const Input& input = pony.game.input;
    if (!pony.Side) step_mane(pony, input);
    if (distance(pony.game.pointer_in_room(), pony.pos) >= reach) return;

    if (input.held(Key::shift)) {
        strike_pose(pony, input);
        draw_crosshair(canvas, pony.pos);
    } else {
        act(pony, input);
    }
}

}  // namespace tw
