#include "pony/look/rig.h"

#include "pony/pony.h"

namespace tw {
namespace {

double whole_turns(double angle) {
    return std::floor(std::abs(angle) / 360);
}

double head_angle(const o_pony& pony) {
    const double angle = pony.Pos_head.r + pony.Pos_head_r_add;
    return std::abs(angle) > 360 ? angle - std::copysign(360, angle) : angle;
}

double tail_angle(const o_pony& pony) {
    return pony.Ponytail_r + pony.Ponytail_r_add + (pony.scare ? pony.game.random.real(-5, 5) : 0);
}

/// A point that hangs from the skeleton's anchor. Lengths are at size 1, and the direction is from the body's angle.
Vec2 hang(const o_pony& pony, double length, double direction, Vec2 pose_offset = {}) {
    Vec2 offset = polar(length, pony.Pos_body_r + direction);
    if (!pony.is_ragdoll) offset += pose_offset;
    if (pony.shake_active) offset += {pony.game.random.real(-12, 12), pony.game.random.real(-12, 12)};
    return pony.Pos_body + offset * pony.Main_scale;
}

}  // namespace

Rig::Rig(const o_pony& pony) {
    const double size = pony.Main_scale;
    const double breath = 5 * std::sin(pony.breath);  // moves the head and the body apart and together
    const double gulp = 5 * pony.EatingOverPosAdd;

    const auto hoof = [&](std::size_t index, double reach, double wind_in, double direction) {
        const Skeleton::Part& part = pony.Pos_hoov[index];
        const double length = reach - wind_in * whole_turns(part.r) + gulp + breath;
        return Mount{hang(pony, length, direction, part.offset), part.r, index % 2 == 1};
    };
    body = {hang(pony, 92 + breath, -90), pony.Pos_body_r};
    tail = {hang(pony, 310 + breath, -90), tail_angle(pony)};
    front_hooves = {hoof(0, 172, 0.1, -70), hoof(1, 172, 0.1, -110)};
    hind_hooves = {hoof(2, 236, 0.5, -78), hoof(3, 236, 0.5, -102)};
    if (pony.holds(Pose::lying_face)) {
        // The head would hide all the rest, so the front legs come forward to lie beside the chin.
        for (Mount& leg : front_hooves) leg.at.y += 110 * size;
    }

    const double nod = head_angle(pony);
    head = {hang(pony, 62 + 0.2 * whole_turns(nod) + gulp - breath, -90, pony.Pos_head.offset), nod};

    eyes = {head.toward(160 * size, 40), head.toward(160 * size, 140).mirror()};
    nose = head.toward(34 * size, 90).mirror();
    horn = head.toward(225 * size, 90);
    mouth = head.toward(24 * size, -90);
    if (pony.Eating) mouth.at += Vec2{std::sin(pony.Eatingmouthadd), std::cos(pony.Eatingmouthadd)} * (12 * size);

    const double ear_reach = 285 * size - 16 * pony.scare_blend;
    const double ear_turn = 20 * pony.scare_blend;
    ears = {head.toward(ear_reach, 50).turned(ear_turn), head.toward(ear_reach, 130).turned(-ear_turn).mirror()};
}

}  // namespace tw
