#pragma once

#include <array>

#include "pony/pony.h"

namespace tw::life {

/// The skeleton that a pose asks for in this frame, before the hooves' breathing and kicking.
struct Posture {
    Vec2 anchor;
    double torso = 0;
    Skeleton::Part head;
    std::array<Skeleton::Part, 4> hooves;
    double kick = 20;  ///< How many degrees the hooves kick while the pony cries.
    bool turned_away = false;
    bool hooves_before_face = false;
};

void adopt(o_pony& pony, const Posture& posture);

}  // namespace tw::life
