/*
 * Interrupts what the pony was doing, then rolls for each reaction on its own, so one startle may
 * bring several or none.
 */
#include "pony/life/startle.h"

#include "pony/life/gestures.h"

namespace tw {

void startle(o_pony& pony, StartleOdds odds) {
    Random& random = pony.game.random;
    life::interrupt(pony);
    if (random.one_in(odds.grimace)) {
        life::screw_up_face(pony);
        life::pick_mouth(pony, life::mouths::startled);
        pony.Eye = life::eyes::ahead;
        pony.Wing = false;
    }
    // float_in_bath reads both phases, so a bathing pony lurches.
    for (double* phase : {&pony.bath_sin, &pony.bath_sin2}) {
        const int way = random.sign();
        *phase += way * random.real(0.01, 0.1);
    }
    if (random.one_in(odds.flail)) life::spin_all(pony, 2000);
    if (random.one_in(odds.squeak)) life::squeak(pony);
}

}  // namespace tw
