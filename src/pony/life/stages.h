#pragma once

// The stages of a pony's step, by the file that holds them. `o_pony::on_step` gives their order, and says which of
// them a dead pony leaves out.

namespace tw {
class o_pony;
}

namespace tw::life {

// body.cpp
void follow_ragdoll(o_pony& pony);
void freeze_ragdoll(o_pony& pony);
void return_to_room(o_pony& pony);

// dragging.cpp
void follow_pointer(o_pony& pony);
void grab_or_let_go(o_pony& pony);

// idling.cpp
void idle(o_pony& pony);
void gaze(o_pony& pony);

// impacts.cpp
void take_knocks(o_pony& pony);

// lying.cpp
void lie_down(o_pony& pony);
void hold_lying_pose(o_pony& pony);

// seats.cpp
void hold_seated_pose(o_pony& pony);
void snap_to_seat(o_pony& pony);
void leave_seat(o_pony& pony);

// poses.cpp
void hold_pose(o_pony& pony);
void stay_in_bounds(o_pony& pony);

// growth.cpp
void earn_pocket_money(o_pony& pony);
void grow(o_pony& pony);

// moods.cpp: the reactions that last until something ends them.
void show_small_emotions(o_pony& pony);
void fear(o_pony& pony);
void tremble(o_pony& pony);
void weep(o_pony& pony);
void giggle(o_pony& pony);

// reflexes.cpp: the reactions that run their course.
void wince(o_pony& pony);
void scream(o_pony& pony);
void sneeze(o_pony& pony);
void cough(o_pony& pony);
void yawn(o_pony& pony);

// eating.cpp
void eat(o_pony& pony);
void seek_food(o_pony& pony);
void drink(o_pony& pony);

// hygiene.cpp
void feel_water(o_pony& pony);
void relieve_itself(o_pony& pony);
void lather_and_dry(o_pony& pony);

// sleep.cpp
void slumber(o_pony& pony);

// talking.cpp
void talk(o_pony& pony);

// needs.cpp
void feel_needs(o_pony& pony);

// death.cpp
void die(o_pony& pony);
void start_countdown(o_pony& pony);
void lie_still(o_pony& pony);

}  // namespace tw::life
