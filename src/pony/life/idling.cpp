// A pony left alone is never quite still.

#include "pony/life/gestures.h"
#include "pony/life/stages.h"

namespace tw::life {
namespace {

// `Eye_` is the blink clock and `Eye0` the lid position. The lids close from 0 to 4 over clocks 60
// to 68 and open from 3 to 0 over 80 to 86. A clock set below zero delays all this, and its last
// steps, -4 to 0, open the lids again.
void blink(o_pony& pony) {
    const int clock = ++pony.Eye_;
    const bool even = clock % 2 == 0;
    if (clock >= -4 && clock <= 0) pony.Eye0 = -clock;  // lids that were held open again
    if (clock >= 60 && clock <= 68 && even) pony.Eye0 = (clock - 60) / 2;
    if (clock >= 80 && clock <= 86 && even) pony.Eye0 = (86 - clock) / 2;
    // Restarting at a random point puts the next blink 20 to 60 calls away, so ponies do not blink
    // in step.
    if (clock >= 88) pony.Eye_ = pony.game.random.whole(0, 40);
}

void swing_head_and_tail(o_pony& pony) {
    // The clamp comes before the push is added, so the angle may pass 50 by one push until the
    // next call. Nothing here pulls the head back to 0, while the tail loses 15% of its angle each
    // time.
    pony.Pos_head_r_add = std::clamp(pony.Pos_head_r_add, -50.0, 50.0) + pony.Pos_head_r_addpower;
    pony.Pos_head_r_addpower *= 0.9;
    pony.Ponytail_r = (std::clamp(pony.Ponytail_r, -70.0, 70.0) + pony.Ponytail_r_add) * 0.85;
    pony.Ponytail_r_add *= 0.95;
}

void hide_face_in_hooves(o_pony& pony) {
    // fmod drops whole turns and keeps the sign, so 370 becomes 10 and then 9. A head that has
    // spun round several times need not unwind them all.
    pony.Pos_head_r_add = 0.9 * std::fmod(pony.Pos_head_r_add, 360);
    if (pony.is_ragdoll) pony.Pos_head.r = 0.9 * std::fmod(pony.Pos_head.r, 360);

    // Hoof angles relative to the head. The torso takes the head's rotation too, so the whole curl
    // turns with the head.
    constexpr std::array<double, 4> curled{-55, 225, 55, -225};
    const double head = pony.my_rag_head.rotation();
    pony.my_rag_body.set_rotation(head);
    for (std::size_t i = 0; i < curled.size(); ++i) pony.my_rag_hoov[i].set_rotation(head + curled[i]);
}

void change_expression(o_pony& pony) {
    using namespace eyes;
    pony.Eye = pony.game.random.pick({ahead, up, up_left, left, down_left, down, down_right, right, up_right});
    // These states work the mouth themselves, so only the eyes change during them.
    if (pony.cry || pony.Chih || pony.laugh || pony.Zevok || pony.Eating || pony.EatingOver) return;
    pick_mouth_by_mood(pony);
}

void fidget(o_pony& pony) {
    Random& random = pony.game.random;
    if (pony.Wing_visible && !pony.Pony_taked && random.one_in(1001)) pony.Wing = !pony.Wing;
    if (random.one_in(101)) nod(pony, 4);
    if (random.one_in(101)) pony.Ponytail_r_add = random.real(-10, 10);
    if (!pony.Scream && random.one_in(601)) change_expression(pony);
    if (pony.is_ragdoll && random.one_in(201)) {
        for (Body* body : pony.bodies()) {
            if (random.one_in(10)) spin(pony, {body}, 2000);
        }
    }
}

/// One that is turned away soon turns back, also when the press that picked up its food has touched it as well.
bool wants_to_turn(o_pony& pony) {
    if (pony.Side_timelast > 0 || pony.held() || pony.Chih || !pony.awake() || !pony.is_ragdoll) return false;
    if (pony.Eating) return false;  // the wriggle of a turn would make it choke on its food
    // Facing away adds a second draw, which raises the chance per call from 1 in 601 to about 1 in
    // 101.
    return pony.game.random.one_in(601) || (pony.Side && pony.game.random.one_in(121));
}

/// A little hop and wriggle hide the change of view.
void turn_round(o_pony& pony) {
    jump_mouth(pony);
    // Blocks wants_to_turn until idle has counted this down to 0, so a turn cannot be undone at
    // once.
    pony.Side_timelast = 45;
    pony.Eye = eyes::ahead;
    // The view is mirrored, so the swing of the head changes sign with it.
    pony.Pos_head_r_add = -pony.Pos_head_r_add;
    nod(pony, 4);
    pony.Side = !pony.Side;

    Body& torso = pony.my_rag_body;
    auto& hooves = pony.my_rag_hoov;
    for (int wriggle = 0; wriggle < 2; ++wriggle) {
        spin(pony, {&torso, &pony.my_rag_head, &hooves[0], &hooves[1]}, 2000);
        if (!pony.Wing) torso.apply_force({0, -20}, torso.position() + Vec2{0, 64});
        for (Body* body : {&torso, &hooves[0], &hooves[1]}) {
            body->set_rotation(body->rotation() + pony.game.random.real(-20, 20));
        }
    }
}

/// `bearing` is in degrees counter-clockwise from the head's own right.
int eyes_towards(double bearing) {
    // `below` is the upper limit of a band. The bands must stay in rising order, because the first
    // one that fits wins.
    struct Band {
        double below;
        int eye;
    };
    constexpr std::array<Band, 8> bands{{{30, eyes::right},
                                         {60, eyes::up_right},
                                         {120, eyes::up},
                                         {150, eyes::up_left},
                                         {210, eyes::left},
                                         {240, eyes::down_left},
                                         {300, eyes::down},
                                         {330, eyes::down_right}}};
    // Brings any bearing into 0 to 360: -30 becomes 330, and 450 becomes 90, which is up.
    bearing -= 360 * std::floor(bearing / 360);
    for (const Band& band : bands) {
        if (bearing < band.below) return band.eye;
    }
    // From 330 on the eyes look right again, which joins the first band into one sector of 60
    // degrees.
    return eyes::right;
}

}  // namespace

// Blinking and swinging go on in a pony that is not awake, but fidgeting does not. `Side_timelast`
// is counted down before wants_to_turn reads it.
void idle(o_pony& pony) {
    blink(pony);
    swing_head_and_tail(pony);
    if (pony.awake()) {
        if (pony.Face_hoovies && !pony.Pony_taked) hide_face_in_hooves(pony);
        fidget(pony);
    }
    --pony.Side_timelast;
    if (wants_to_turn(pony)) turn_round(pony);
}

void gaze(o_pony& pony) {
    const Object* const target = pony.LookAt.get();
    if (!target) return;
    const Vec2 head = pony.my_rag_head.position();
    // Distance is measured against the pony's own size. At a scale of 0.5, a target 1000 away
    // counts as 2000 and is looked at, while one 1200 away counts as 2400 and leaves the eyes
    // ahead.
    const double away = distance(head, target->pos) / pony.Main_scale;
    if (away <= 16) return;
    // Taking off the head's rotation turns the direction into one seen from the head, as
    // eyes_towards expects.
    pony.Eye = away < 2200 ? eyes_towards(direction(head, target->pos) - pony.Pos_head.r) : eyes::ahead;
}

}  // namespace tw::life
