// Lying on the floor, and crawling along it.

#include "core/playfield.h"
#include "pony/life/gestures.h"
#include "pony/life/posture.h"
#include "pony/life/stages.h"

namespace tw::life {
namespace {

// y grows downward, so a torso with a smaller y than this has been picked up off the floor.
constexpr double lifted_above = 2250;

// Repeats are weights: of nine entries the back has one, the face two, and each side three.
constexpr std::array lying_poses{Pose::lying_spine, Pose::lying_face,  Pose::lying_face,
                                 Pose::lying_left,  Pose::lying_left,  Pose::lying_left,
                                 Pose::lying_right, Pose::lying_right, Pose::lying_right};

// The hooves come in mirrored pairs, with x and angle changing sign between the two of a pair.
Posture face_down(const o_pony& pony) {
    return {.anchor = pony.pos + Vec2{0, 32 * pony.Main_scale},
            .torso = 180,
            .head = {{0, 48}, 0},
            .hooves = {{{{-32, 0}, -160}, {{32, 0}, 160}, {{140, 0}, -290}, {{-140, 0}, 290}}}};
}

Posture on_its_back(const o_pony& pony) {
    return {.anchor = pony.pos + Vec2{0, -64},
            .head = {{0, 48}, 0},
            .hooves = {{{{8, -16}, 20}, {{-8, -16}, -20}, {{}, -10}, {{}, 10}}},
            .turned_away = true};
}

// One phase drives both the bob of the head and the stride of the hooves. The third hoof swings
// against the other three, so the legs do not move as one.
Posture crawling(const o_pony& pony, bool rightward) {
    const double bob = 5 * std::sin(pony.Anim_walk_additive);
    const double stride = 10 * std::cos(pony.Anim_walk_additive);
    // A kick of 5 in place of the default 20 keeps crying from drowning a stride of 10 degrees.
    Posture posture{.anchor = pony.pos, .torso = rightward ? -90.0 : 90.0, .kick = 5};
    if (rightward) {
        posture.head = {{-24, 48}, -40 + bob};
        posture.hooves = {
            {{{}, -90 + stride}, {{200, 48}, -185 + stride}, {{0, -32}, -80 - stride}, {{-24, 0}, -70 + stride}}};
    } else {
        posture.head = {{24, 24}, 40 + bob};
        posture.hooves = {
            {{{-200, 48}, 180 + stride}, {{}, 90 + stride}, {{-32, 0}, 70 - stride}, {{24, -32}, 100 + stride}}};
    }
    return posture;
}

void crawl(o_pony& pony, bool rightward) {
    const double limit_xmin = 2500, limit_xmax = pony.game.in(Room::room_game) ? 6500 : 5000;
    const double size = pony.Main_scale;
    double& phase = pony.Anim_walk_additive;

    // At the limit the pony stops moving and its phase fades towards 0, so the legs settle instead
    // of treading on the spot.
    if (rightward ? pony.pos.x < limit_xmax : pony.pos.x > limit_xmin) {
        // A small pony takes shorter steps but quicker ones: at a size of 0.3 the phase gains 0.42
        // per call for a step of 0.6.
        phase += size > 0.7 ? 0.15 : 0.6 * (1 - size);
        const Vec2 step{(rightward ? 2 : -2) * size, 0};
        pony.pos += step;
        // The bodies move by the same step as `pos`, from which the pose takes its anchor. Moving
        // just one of them would pull the skeleton and its pose apart.
        for (Body* body : pony.bodies()) body->set_position(body->position() + step);
        if (!pony.MyDialog) pony.Eye = rightward ? eyes::right : eyes::left;
        pony.Pos_head_r_add *= 0.95;
    } else {
        phase *= 0.95;
    }
    // 6.2 is a little less than a full turn in radians, so the wrap hardly shows.
    if (phase > 6.2) phase -= 6.2;
    adopt(pony, crawling(pony, rightward));
}

void rest_or_crawl(o_pony& pony, Pose resting, Pose moving) {
    // Any other pose is left alone, so lie_down can try both sides in turn and at most one of them
    // applies. The draw may also pick the pose it already has.
    if (pony.Animation != resting && pony.Animation != moving) return;
    pony.Animation = pony.game.random.pick({resting, moving});
}

}  // namespace

void lie_down(o_pony& pony) {
    if (pony.InBondages || pony.IsSleep || pony.IsSleepStart || pony.IsSleepEnd || pony.IsSleepExEnd) return;
    Game& game = pony.game;
    if (pony.my_rag_body.position().y > floor_line && !game.in(Room::room_underwater) && game.random.one_in(501)) {
        // Clearing this flag is what starts the pose, since hold_pose works only on a pony that is
        // not a ragdoll.
        pony.is_ragdoll = false;
        pony.Animation = game.random.pick(lying_poses);
    }
    if (!pony.is_ragdoll && game.random.one_in(71)) {
        rest_or_crawl(pony, Pose::lying_left, Pose::lying_left_walk);
        rest_or_crawl(pony, Pose::lying_right, Pose::lying_right_walk);
    }
}

void hold_lying_pose(o_pony& pony) {
    // This ends the pose, but the switch below still runs once more in this call.
    if (pony.InBondages || pony.my_rag_body.position().y < lifted_above) pony.is_ragdoll = true;

    switch (pony.Animation) {
        case Pose::lying_face:
            adopt(pony, face_down(pony));
            break;
        case Pose::lying_spine:
            // The switch has already chosen its case, so the pony lies on its back for this call
            // and turns over on the next.
            if (pony.Scream) pony.Animation = Pose::lying_face;
            adopt(pony, on_its_back(pony));
            break;
        case Pose::lying_left_walk:
        case Pose::lying_right_walk:
            crawl(pony, pony.Animation == Pose::lying_right_walk);
            // A crawling pony shares the scream test of the resting ones, and so goes loose as
            // well.
            [[fallthrough]];
        case Pose::lying_left:  // at rest it keeps the skeleton that it has
        case Pose::lying_right:
            if (pony.Scream) pony.is_ragdoll = true;
            break;
        case Pose::none:
            pony.Animation_Frame = 0;
            pony.is_ragdoll = true;
            break;
        // A name that is not a lying pose cannot be held here, so the skeleton is let go.
        default:
            pony.is_ragdoll = true;
    }
}

}  // namespace tw::life
