/*
 * Small changes to a pony's face, spin, voice and sleep, from which longer sequences are put
 * together. Most only set or nudge fields of the pony and return at once; the counting over frames
 * is left to the code that reads those fields. Random amounts come from the game's own generator.
 */
#include "pony/life/gestures.h"

#include "core/play_sound.h"
#include "pony/particles.h"
#include "sounds.h"

namespace tw::life {

// The lids are both held and set to shut, since holding alone keeps them just as they are.
void screw_up_face(o_pony& pony) {
    hold_lids(pony, pony.game.random.whole(10, 60));
    pony.Eye0 = lids_shut;
    jump_mouth(pony);
}

void pick_mouth(o_pony& pony, std::span<const int> choices) {
    pony.mouth = pony.game.random.pick(choices);
}

// `Emotion` is true for an upset pony, so it selects the second set.
void pick_mouth_by_mood(o_pony& pony, std::span<const int> content, std::span<const int> upset) {
    pick_mouth(pony, pony.Emotion ? upset : content);
}

void work_mouth(o_pony& pony, double by) {
    pony.mouth_sin += by;
    pony.mouth_cos += by;
}

void quiver_mouth(o_pony& pony, double most_across, double most_down) {
    pony.mouth_sin += pony.game.random.real(most_across);
    pony.mouth_cos += pony.game.random.real(most_down);
}

// Replaces the push of an earlier nod, whereas `spin` adds to the spin that a body already has.
void nod(o_pony& pony, double most) {
    pony.Pos_head_r_addpower = pony.game.random.real(-most, most);
}

void spin(o_pony& pony, std::initializer_list<Body*> parts, double most) {
    for (Body* part : parts) part->set_spin(part->spin() + pony.game.random.real(-most, most));
}

// Each body gets a draw of its own, so they do not turn as one.
void spin_all(o_pony& pony, double most) {
    for (Body* part : pony.bodies()) spin(pony, {part}, most);
}

void flail(o_pony& pony, double most) {
    if (pony.is_ragdoll) spin_all(pony, most);
}

void voice(o_pony& pony, const Sound& sound, double range, double lowest_pitch, double highest_pitch) {
    SND_play_pony(pony, sound, range, pony.game.random.real(lowest_pitch, highest_pitch));
}

void squeak(o_pony& pony) {
    voice(pony, sfx::squeak, 512, 2, 6);
}

void thump(o_pony& pony) {
    voice(pony, sfx::thump, 512, 0.7, 1.5);
}

void splash_out(o_pony& pony) {
    SND_play_pony(pony, sfx::splash, 512, pony.game.random.real(0.9, 1.2), {.first = 0, .count = 3});
    pony.game.create<o_part_watersplash>(pony.pos);
}

// Swallowing and spitting are not counted here, so a caller to whom they matter must test for them
// too, as `seek_food` does.
bool is_busy(const o_pony& pony) {
    return pony.item_bottle_on || pony.item_soska_on || pony.Scream || pony.Chih || pony.Kashel || pony.Zevok ||
           pony.Eating || pony.IsSleep || pony.IsSleepStart;
}

void wake_with_a_start(o_pony& pony) {
    if (pony.awake()) return;
    // A cause that goes on keeps the counter at its start. A pony that was dropping off would never get past that, nor
    // eat again.
    if (pony.IsSleepExEnd) pony.IsSleepStart = false;
    // `IsSleepStart` survives the first call and is dropped by a second one that comes while the
    // pony is still waking.
    pony.IsSleepExEnd = true;
    pony.IsSleepTime = 0;
}

// Eating is not stopped here. The mouth moves only slightly, by at most 0.02, where a wholly new
// squash draws up to 10.
void interrupt(o_pony& pony) {
    pony.Chih = pony.Zevok = pony.laugh = pony.Kashel = false;
    pony.Side_timelast = 20;
    quiver_mouth(pony, 0.005, 0.02);
    wake_with_a_start(pony);
}

}  // namespace tw::life
