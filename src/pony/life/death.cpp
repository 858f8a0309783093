// A pony whose food or water has run out lies still for a last half minute. It can still be carried and seated.

#include <utility>

#include "pony/life/stages.h"
#include "pony/pony.h"

namespace tw::life {

void die(o_pony& pony) {
    pony.DEAD = true;
    pony.save_request.set(1);
}

// Once for each body: a dead pony that its soul builds again gets the whole countdown anew.
void start_countdown(o_pony& pony) {
    if (!std::exchange(pony.dead_flag, true)) pony.death_tick.set(1);
}

void lie_still(o_pony& pony) {
    pony.Side = false;
    pony.breath = 0;

    pony.SmEm_wow = pony.SmEm_poor = pony.SmEm_like = pony.SmEm_no = false;
    pony.scare = pony.shake = pony.shake_active = pony.cry = pony.cry_agress = pony.laugh = false;
    pony.scare_frame = pony.shake_frame = pony.cry_frame = pony.laugh_frame = 0;
    pony.scare_blend = pony.cry_angle = 0;

    pony.pain = pony.Scream = pony.Chih = pony.Kashel = pony.Zevok = false;
    pony.pain_frame = pony.Scream_time = pony.Chih_time = pony.Kashel_time = pony.Zevok_time = 0;

    pony.Eating = pony.EatingOver = pony.EatingOverB = pony.ICrapDown = false;
    pony.Eatingmouthadd = pony.EatingOverPosAdd = pony.Eattime = pony.ICrapDownTime = 0;

    pony.IsSleep = pony.IsSleepStart = pony.IsSleepEnd = pony.IsSleepExEnd = false;
    pony.IsSleepTime = 0;
}

}  // namespace tw::life
