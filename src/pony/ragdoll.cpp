#include "pony/ragdoll.h"

#include "core/playfield.h"

namespace tw {
namespace {

constexpr std::uint16_t meets = layers::solid | layers::ball;

// The whole pony weighs about 4 N, which its wings can just lift. The torso's low centre of mass sits it upright.
// It is slippery and slow to spin, or its wriggles would roll it away.
constexpr double coat_friction = 0.05, roll_damping = 14;
constexpr BodyPlan rag_ponybody{.radius = 24,
                                .mass = 0.14,
                                .centre_of_mass = Vec2{0, 22},
                                .friction = coat_friction,
                                .angular_damping = roll_damping,
                                .layer = layers::pony,
                                .meets = meets | layers::rescue};
constexpr BodyPlan rag_ponyhead{.radius = 20,
                                .mass = 0.08,
                                .friction = coat_friction,
                                .angular_damping = roll_damping,
                                .layer = layers::pony,
                                .meets = meets};
constexpr BodyPlan rag_ponyhoov{.size = {28, 10},
                                .offset = {26, 0},
                                .mass = 0.008,
                                .friction = coat_friction,
                                .layer = layers::pony,
                                .meets = meets};

constexpr double neck_limit = 55;
constexpr std::array<Vec2, 4> hoof_hinges{{{12, -6}, {-12, -6}, {-6, 0}, {6, 0}}};

}  // namespace

Ragdoll::Ragdoll(Physics& physics, Vec2 at)
    : my_rag_body(physics, rag_ponybody, at),
      my_rag_head(physics, rag_ponyhead, at + Vec2{0, -24}),
      my_rag_hoov{{{physics, rag_ponyhoov, at + Vec2{0, -6}, -15},
                   {physics, rag_ponyhoov, at + Vec2{0, -6}, 195},
                   {physics, rag_ponyhoov, at, 60},
                   {physics, rag_ponyhoov, at, 120}}} {
    my_rag_body.hinge(my_rag_head, at + Vec2{0, -12}, neck_limit);
    for (std::size_t i = 0; i < my_rag_hoov.size(); ++i) my_rag_body.hinge(my_rag_hoov[i], at + hoof_hinges[i]);
}

// Always both together: the neck's limit compares their rotations as they stand, and would wring it round.
void Ragdoll::unwind() {
    const double rotation = my_rag_body.rotation();
    if (std::abs(rotation) <= 360) return;
    const double turn = std::copysign(360, rotation);
    my_rag_body.set_rotation(rotation - turn);
    my_rag_head.set_rotation(my_rag_head.rotation() - turn);
}

void Ragdoll::rescue_if_sunken() {
    if (my_rag_body.touches(layers::rescue)) my_rag_body.apply_impulse({0, -45}, my_rag_body.position());
}

}  // namespace tw
