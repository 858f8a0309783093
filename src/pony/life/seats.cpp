// A pony that is let go near a chair, the toilet, the bath or the bed stays on it.

#include <utility>

#include "pony/life/gestures.h"
#include "pony/life/posture.h"
#include "pony/life/stages.h"
#include "pony/particles.h"
#include "sounds.h"

namespace tw::life {
namespace {

constexpr double snapping_distance = 128;

// Brings every body to rest where the pose wants it, so that no speed is left over when the pony
// goes limp.
void park_bodies(o_pony& pony, Vec2 torso, Vec2 others) {
    for (Body* body : pony.bodies()) {
        body->set_position(body == &pony.my_rag_body ? torso : others);
        body->set_velocity({});
    }
}

bool tires_of_it(o_pony& pony, int one_in) {
    return pony.cry && pony.game.random.one_in(one_in);
}

void leap_off(o_pony& pony) {
    pony.is_ragdoll = true;
    // Up is negative. This has to come after park_bodies in the same step, which would set the
    // speed back to zero.
    pony.my_rag_body.set_velocity({0, -100});
}

/// How far the two hooves of each pair have swung.
std::pair<double, double> dangle(o_pony& pony, double speed) {
    // The phase is moved on first and then used, and both angles stay within 20 of zero. At a
    // phase of 0 they are about -8 and -20, so the pair does not swing in step.
    const double phase = pony.item_onchair_sin += speed;
    return {20 * std::cos(phase - 2), -20 * std::cos(phase)};
}

// Serves chair and toilet. `front_hooves` is added to one front hoof and taken from the other,
// which turns the two opposite ways.
void sit(o_pony& pony, Vec2 seat, Vec2 bodies, double front_hooves) {
    if (tires_of_it(pony, 201)) pony.is_ragdoll = true;
    pony.pos = seat + Vec2{0, -250 * pony.Main_scale};
    park_bodies(pony, bodies, bodies);
    const auto [one, other] = dangle(pony, 0.01);
    adopt(pony,
          {.anchor = pony.pos,
           .hooves = {{{{0, -24}, front_hooves + one}, {{0, -24}, other - front_hooves}, {{}, one - 2}, {{}, other}}},
           .hooves_before_face = pony.Animation == Pose::sit_on_chair});
}

void sit_on_chair(o_pony& pony, Vec2 chair) {
    sit(pony, chair, chair + Vec2{0, -180}, 24 * pony.Main_scale);
}

void sit_on_toilet(o_pony& pony, Vec2 toilet) {
    sit(pony, toilet, toilet, -40);
}

void float_in_bath(o_pony& pony, Vec2 bath) {
    Random& random = pony.game.random;
    pony.PonyIsWet = 1;
    // bath_sin carries the slow drift of up to 64 to either side, bath_sin2 the bobbing of up to
    // 10. Crying adds 0.06 to a step of at most 0.035, so the bobbing goes almost three times as
    // fast.
    pony.bath_sin += random.real(0.01, 0.015) * pony.bath_dir;
    pony.bath_sin2 += random.real(0.03, 0.035) + (pony.cry ? 0.06 : 0);

    const Vec2 adrift = bath + Vec2{64 * std::sin(pony.bath_sin), 0};
    pony.pos = adrift + Vec2{0, 16 - 270 * pony.Main_scale + 10 * std::sin(pony.bath_sin2)};
    park_bodies(pony, adrift, adrift);

    // The cosine of the phase whose sine gives the drift: the lean is greatest, 50, in mid-bath
    // and 0 at either end, where the pony turns back.
    const double tilt = 50 * std::cos(pony.bath_sin);
    auto [one, other] = dangle(pony, 0.02);
    one += tilt + 24 * std::sin(pony.bath_sin2);
    other += tilt + 24 * std::cos(pony.bath_sin2);
    adopt(pony, {.anchor = pony.pos,
                 .torso = tilt,
                 .head = {{}, tilt / 5},
                 .hooves = {{{{}, one + 40}, {{}, other - 40}, {{}, one + 68}, {{}, other - 70}}}});

    if (tires_of_it(pony, 101)) {
        leap_off(pony);
        splash_out(pony);
    }
}

void lie_on_bed(o_pony& pony, Vec2 bed) {
    pony.pos = bed + Vec2{96, -130} * pony.Main_scale + Vec2{0, 2 * pony.mybed_place};
    park_bodies(pony, pony.pos, bed);
    pony.item_onchair_sin += 0.02;
    adopt(pony, {.anchor = pony.pos,
                 .torso = -90,
                 .head = {{}, -40},
                 .hooves = {{{{}, -20}, {{}, -280}, {{12, 0}, -130}, {{-12, 0}, -50}}}});
    if (tires_of_it(pony, 101)) leap_off(pony);
}

struct SeatedPose {
    Seat seat;
    Pose pose;
    void (*hold)(o_pony& pony, Vec2 seat);
};

/// Of several seats within reach, the last of these wins.
constexpr std::array<SeatedPose, 4> seated_poses{{{Seat::chair, Pose::sit_on_chair, sit_on_chair},
                                                  {Seat::toilet, Pose::sit_on_toilet, sit_on_toilet},
                                                  {Seat::bath, Pose::on_bath, float_in_bath},
                                                  {Seat::bed, Pose::on_bed, lie_on_bed}}};

void occupy(o_pony& pony, Furniture& piece) {
    // Goes first because it reads my_seat to free the old seat; after the assignment it would free
    // the new one.
    leave_seat(pony);
    pony.my_seat = &piece;
    piece.zanyato = true;
}

}  // namespace

void hold_seated_pose(o_pony& pony) {
    // The result is used without a test, so Animation has to be one of the poses in seated_poses.
    const SeatedPose& seated = *std::ranges::find(seated_poses, pony.Animation, &SeatedPose::pose);
    Furniture* piece = pony.my_seat.get();
    // A pony that has just been built in this pose has yet to find its seat, and the seat may have been taken away.
    if (!piece || piece->seat != seated.seat) {
        // No distance is tested here, whereas snap_to_seat asks for less than 128.
        piece = nearest_seat(pony.game, seated.seat, pony.pos);
        if (!piece) {
            pony.is_ragdoll = true;
            return;
        }
        occupy(pony, *piece);
    }
    seated.hold(pony, piece->pos);
}

void snap_to_seat(o_pony& pony) {
    if (pony.is_ragdoll) pony.isAnimated = false;
    if (!pony.PonyGetDown) return;

    // The loop goes on after a match: with a chair and the bath both in reach, the pony takes the
    // chair with a thump, then gives it up for the bath with a splash.
    for (const SeatedPose& seated : seated_poses) {
        Furniture* const piece = nearest_seat(pony.game, seated.seat, pony.pos);
        if (!piece || distance(pony.pos, piece->pos) >= snapping_distance) continue;
        pony.is_ragdoll = false;
        pony.isAnimated = true;
        pony.Animation = seated.pose;
        pony.Wing = false;  // or it would fly off
        occupy(pony, *piece);
        if (seated.seat == Seat::bath) {
            voice(pony, sfx::splash, 512, 0.9, 1.2);
            pony.game.create<o_part_watersplash>(pony.pos);
        } else {
            thump(pony);
        }
    }
}

// The seat stays occupied while another pony is still on it.
void leave_seat(o_pony& pony) {
    Furniture* const piece = pony.my_seat.get();
    if (!piece) return;
    // Cleared before the loop, or the pony would find itself among the others and keep the seat
    // occupied.
    pony.my_seat = nullptr;
    piece->zanyato = false;
    for (const o_pony& other : pony.game.all<o_pony>()) {
        if (other.my_seat == piece) piece->zanyato = true;
    }
}

}  // namespace tw::life
