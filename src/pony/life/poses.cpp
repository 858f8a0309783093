// What all poses share. The poses themselves are in lying.cpp and seats.cpp.

#include "core/depths.h"
#include "pony/life/posture.h"
#include "pony/life/stages.h"

namespace tw::life {

// The angles are copied afresh on each call, so the breathing and kicking added below do not pile
// up.
void adopt(o_pony& pony, const Posture& posture) {
    pony.Side = posture.turned_away;
    pony.Face_hoovies = posture.hooves_before_face;
    pony.Pos_body = posture.anchor;
    pony.Pos_body_r = posture.torso;
    pony.Pos_head = posture.head;
    pony.Pos_hoov = posture.hooves;

    const double breathing = 2 * std::sin(pony.breath);
    const double kick = pony.cry ? posture.kick : 0;
    const double one_side = kick * std::sin(pony.cry_angle) + breathing;
    const double other_side = kick * std::cos(pony.cry_angle) - breathing;
    // Even and odd hooves breathe in opposite directions, by up to 2 degrees. The kick is 0 unless
    // the pony cries.
    for (std::size_t i = 0; i < pony.Pos_hoov.size(); ++i) pony.Pos_hoov[i].r += i % 2 == 0 ? one_side : other_side;
}

// A pose ends when `is_ragdoll` is set. `Animation` keeps its name.
void hold_pose(o_pony& pony) {
    if (!pony.is_ragdoll) {
        if (pony.seated()) {
            hold_seated_pose(pony);
        } else {
            hold_lying_pose(pony);
        }
        // Tested after the pose has run, so flying ends any pose in the same call.
        if (pony.flies()) pony.is_ragdoll = true;
    }
    // seated() is asked again because the steps above may have ended the pose.
    if (!pony.seated()) leave_seat(pony);
    pony.item_onchair = !pony.is_ragdoll && pony.Animation == Pose::sit_on_chair;
    pony.depth = pony.seated() ? depths::posed_pony : depths::loose_pony;
}

void stay_in_bounds(o_pony& pony) {
    pony.pos.x = std::clamp(pony.pos.x, 1920.0, 7340.0);
}

}  // namespace tw::life
