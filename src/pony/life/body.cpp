// How the skeleton and the six bodies follow each other, and flight.

#include "core/playfield.h"
#include "pony/life/stages.h"
#include "pony/pony.h"

namespace tw::life {
namespace {

/// A hoof's skeleton angle is its negated rotation plus this.
constexpr std::array<double, 4> hoof_offsets{0, 180, 30, 150};
constexpr double anchor_above_torso = 42;
constexpr double low_in_the_room = 2120, high_in_the_room = 2000;
constexpr double neck_strength = 700;  // the spin gained in a frame by a head that lies on its side
constexpr double fastest_spin_in_flight = 3000;

void tuck_in_swaddled_legs(o_pony& pony) {
    for (std::size_t i = 0; i < hoof_offsets.size(); ++i) {
        pony.my_rag_hoov[i].set_position(pony.pos);
        pony.my_rag_hoov[i].set_rotation(hoof_offsets[i] - pony.Pos_body_r);
    }
}

/// The neck is a bare hinge, on which the head would loll at its limit. It does so only in sleep and in death.
/// The head is turned toward the vertical and not toward the torso, which follows the head while the pony cries.
void hold_head_up(Body& head) {
    head.set_spin(head.spin() - neck_strength * std::sin(radians(head.rotation())));
}

void read_skeleton(o_pony& pony) {
    pony.Pos_body_r = -pony.my_rag_body.rotation();
    pony.Pos_body = pony.my_rag_body.position() + polar(anchor_above_torso, pony.Pos_body_r + 90);
    pony.Pos_head = {.r = -pony.my_rag_head.rotation()};
    for (std::size_t i = 0; i < hoof_offsets.size(); ++i) {
        pony.Pos_hoov[i] = {.r = hoof_offsets[i] - pony.my_rag_hoov[i].rotation()};
    }
}

void limit_spin(Body& body, double spin) {
    body.set_spin(std::clamp(spin, -fastest_spin_in_flight, fastest_spin_in_flight));
}

/// The pony hangs from its head, which is lifted and righted every frame, with its legs held close.
void fly(o_pony& pony) {
    Body& head = pony.my_rag_head;
    const double lift = pony.game.random.real(6) + (pony.pos.y > low_in_the_room ? 2 : 0);
    head.apply_force({0, -lift}, head.position());

    const double torso = pony.my_rag_body.rotation();
    const double reaching = pony.my_rag_hoov[0].rotation();
    const double first_hoof = pony.pos.y < high_in_the_room ? torso : reaching - (reaching > 0 ? 3 : 0);
    const std::array rotations{first_hoof, torso - 180, torso + 55, torso - 225};
    for (std::size_t i = 0; i < rotations.size(); ++i) {
        Body& hoof = pony.my_rag_hoov[i];
        const bool front = i < 2;
        hoof.set_rotation(std::fmod(rotations[i], 360));
        limit_spin(hoof, front ? 0 : hoof.spin() * 0.85);
    }

    pony.unwind();
    limit_spin(pony.my_rag_body, pony.my_rag_body.spin());
    head.set_rotation(head.rotation() * 0.8);
    head.set_spin(0);
}

}  // namespace

void follow_ragdoll(o_pony& pony) {
    for (Body* heavy : {&pony.my_rag_body, &pony.my_rag_head}) {
        if (!pony.Wing) heavy->set_velocity(heavy->velocity() + Vec2{0, 0.5});
        heavy->set_active(true);
    }
    for (Body& hoof : pony.my_rag_hoov) hoof.set_active(!pony.InBondages);
    if (pony.InBondages) tuck_in_swaddled_legs(pony);
    if (!pony.DEAD && !pony.IsSleep) hold_head_up(pony.my_rag_head);

    read_skeleton(pony);
    for (Body* body : pony.bodies()) body->set_position(playfield.clamp(body->position()));
    pony.pos = pony.Pos_body;
    if (pony.Wing && pony.Wing_visible) pony.Wing_start = !pony.InBondages;
    if (pony.flies()) fly(pony);
}

// The bodies wait, turned like the skeleton, so that the pony falls out of its pose. A swaddled pony is only ever posed
// on furniture, which holds its bodies.
void freeze_ragdoll(o_pony& pony) {
    if (pony.InBondages) return;
    for (Body* body : pony.bodies()) {
        body->set_active(false);
        body->set_velocity({});
        body->set_spin(0);
    }
    pony.my_rag_body.set_rotation(-pony.Pos_body_r);
    pony.my_rag_head.set_rotation(-pony.Pos_head.r);
    for (std::size_t i = 0; i < hoof_offsets.size(); ++i) {
        pony.my_rag_hoov[i].set_rotation(hoof_offsets[i] - pony.Pos_hoov[i].r);
    }
}

void return_to_room(o_pony& pony) {
    if (pony.pos.y <= room_size.y) return;
    pony.pos = room_size / 2;
    for (Body* body : pony.bodies()) {
        body->set_position(pony.pos);
        body->set_velocity({});
        body->set_spin(0);
    }
}

}  // namespace tw::life
