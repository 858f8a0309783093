// A pony is hurt when it is swung into a wall or hit by something thrown. A lighter knock only thumps.

#include "core/playfield.h"
#include "pony/life/gestures.h"
#include "pony/life/stages.h"
#include "pony/particles.h"
#include "sounds.h"

namespace tw::life {
namespace {

// Of the torso's speed and the head's together.
constexpr double thumping_speed = 10, hurting_speed = 25;

bool hits_wall(o_pony& pony, double faster_than) {
    return pony.my_rag_body.speed() + pony.my_rag_head.speed() > faster_than &&
           pony.game.gap_to<o_block256>(Rect::around(pony.pos, 0, 0)) < 64;
}

/// An item that a hoof has just caught has moved too, but it is at rest.
bool is_hit_by(const o_pony& pony, const LooseItem& item) {
    return gap(pony.box(), item.box()) < 100 * pony.Main_scale && item.body.speed() > 1 &&
           distance(item.body.previous_position(), item.body.position()) > 30;
}

void knock_back(o_pony& pony, LooseItem& item) {
    if (gap(pony.box(), item.box()) >= 512 * pony.Main_scale || item.body.speed() <= 50) return;
    pony.my_rag_body.set_velocity(pony.my_rag_body.velocity() + item.body.velocity() / 2);
    item.body.set_velocity(item.body.velocity() / -4);
    item.body.set_spin(item.body.spin() / -4);
}

void hurt(o_pony& pony) {
    pony.Emotion = true;
    voice(pony, sfx::hurt_cry, 1024, 1, 1.5);
    pony.pain = true;
    pony.pain_frame = 0;
    pony.Bumplast = 5;
    pony.LookAt = nullptr;
    if (pony.game.random.one_in(6)) pony.cry = true;
    if (pony.game.random.one_in(3)) pony.Scream = true;
}

void flash_and_bounce(o_pony& pony) {
    Body& torso = pony.my_rag_body;
    const Vec2 ahead = polar(2 * torso.speed(), direction(torso.previous_position(), torso.position()));
    pony.game.create<o_part_hit>(pony.pos + ahead, pony.Main_scale);
    if (!pony.is_ragdoll) return;
    spin_all(pony, 5000);
    for (Body* body : {&torso, &pony.my_rag_head}) body->set_velocity({body->velocity().x, body->velocity().y / -2});
}

}  // namespace

void take_knocks(o_pony& pony) {
    const Input& input = pony.game.input;
    --pony.Bumplast;
    if (pony.Bumplast < 0 && !input.pressed() && !input.pressed(Key::right_button)) {
        auto* const item = pony.game.nearest<LooseItem>(pony.pos);
        if (hits_wall(pony, hurting_speed) || (item && is_hit_by(pony, *item))) {
            if (item) knock_back(pony, *item);
            if (!pony.DEAD) hurt(pony);
            flash_and_bounce(pony);
        }
    }
    if (pony.Bumplast < 2 && hits_wall(pony, thumping_speed)) {
        thump(pony);
        pony.Bumplast = 5;
    }
}

}  // namespace tw::life
