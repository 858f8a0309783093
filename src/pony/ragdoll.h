#pragma once

#include <array>

#include "platform/physics/physics.h"

namespace tw {

/// A pony's six bodies: a head and four hooves, each hinged to the torso.
struct Ragdoll {
    Ragdoll(Physics& physics, Vec2 at);

    std::array<Body*, 6> bodies() {
        return {&my_rag_body, &my_rag_head, &my_rag_hoov[0], &my_rag_hoov[1], &my_rag_hoov[2], &my_rag_hoov[3]};
    }

    /// Takes a whole turn off the torso and the head once the torso has made one.
    void unwind();
    /// Throws a torso that has sunk deep into the floor back up.
    void rescue_if_sunken();

    Body my_rag_body;  ///< The torso.
    Body my_rag_head;
    std::array<Body, 4> my_rag_hoov;  ///< The two front hooves, then the two hind ones.
};

}  // namespace tw
