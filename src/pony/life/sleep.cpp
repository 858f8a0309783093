// The four phases of sleep. They share one frame counter, and each that is under way adds to it.

#include "pony/life/gestures.h"
#include "pony/life/stages.h"
#include "sounds.h"

namespace tw::life {
namespace {

constexpr int waking_frames = 70;

// One breath is one round of the counter: in at 2, out at 150, and at 300 back to 1, so that the
// next step is 2 again and breathes in.
void sleep_on(o_pony& pony) {
    const int frame = ++pony.IsSleepTime;
    pony.IsSleepStart = false;
    work_mouth(pony, 0.01);
    if (pony.holds(Pose::lying_left_walk) || pony.holds(Pose::lying_right_walk)) pony.is_ragdoll = true;

    if (frame == 2) {
        voice(pony, sfx::sleep_breath_in, 128, 1.5, 1.9);
        pony.Eye0 = lids_shut;
        hold_lids(pony, 315);
        pony.mouth = mouths::agape;
        jump_mouth(pony);
    }
    if (frame == 150) {
        voice(pony, sfx::sleep_breath_out, 128, 1.5, 1.8);
        pick_mouth(pony, mouths::gasp);
    }
    if (frame >= 300) pony.IsSleepTime = 1;
}

void fall_asleep(o_pony& pony) {
    const int frame = ++pony.IsSleepTime;
    if (frame == 1) {
        hold_lids(pony, 400);
        pony.EyeM = true;
    }
    // The odd frames 1, 3, 5, 7 and 9 give 0, 1, 2, 3 and 4, so the lids close one stage at a
    // time.
    if (frame <= 9 && frame % 2 == 1) pony.Eye0 = frame / 2;
    if (frame == 3) {
        pick_mouth(pony, mouths::gasp);
        voice(pony, sfx::yawn, 256, 1.6, 1.8);
    }
    if (frame == 20) pony.mouth = mouths::agape;
    if (frame > 10 && frame < 140) work_mouth(pony, 0.05);
    if (frame == 140 || frame == 220 || frame == 300) {
        pick_mouth_by_mood(pony, std::array{0, 5, 10}, std::array{1, 2, 3, 4, 8});
        voice(pony, sfx::murmur, 64, 1.2, 1.4);
    }
    if (frame == 160 || frame == 260) pick_mouth_by_mood(pony, std::array{13, 17, 23}, std::array{25, 27, 31});
    if (frame >= 380) {
        finish(pony.IsSleepStart, pony.IsSleepTime);
        pony.IsSleep = true;
    }
}

/// What both ways of waking share. Gives the frame that they have reached.
int stir(o_pony& pony) {
    const int frame = ++pony.IsSleepTime;
    pony.IsSleep = false;
    work_mouth(pony, 0.03);
    if (frame == 3) {
        pick_mouth(pony, mouths::gasp);
        pony.EyeM = true;
    }
    // Ends either way of waking. The caller still gets the frame reached, since the local copy
    // outlives the clearing of the counter.
    if (frame >= waking_frames) {
        pick_mouth_by_mood(pony);
        pony.IsSleepStart = pony.IsSleepEnd = pony.IsSleepExEnd = false;
        pony.IsSleepTime = 0;
    }
    return frame;
}

void wake_gently(o_pony& pony) {
    const int frame = stir(pony);
    // Frames 2, 4, 6 and 8 give 4, 3, 2 and 1, the reverse of falling asleep.
    if (frame <= 8 && frame % 2 == 0) pony.Eye0 = 5 - frame / 2;
    if (frame == 3) {
        voice(pony, sfx::yawn, 256, 1.4, 1.5);
        pony.Eye = eyes::ahead;
        hold_lids(pony, 90);
    }
}

void wake_startled(o_pony& pony) {
    // A fright overrides a gentle waking, which would otherwise go on adding to the shared
    // counter.
    pony.IsSleepEnd = false;
    pony.Emotion = true;
    if (stir(pony) != 3) return;
    if (!pony.game.audio.is_playing(sfx::SV_aah)) voice(pony, sfx::SV_aah, 256, 1.6, 1.8);
    pony.Eye = eyes::wide;
    hold_lids(pony, 30);
}

}  // namespace

void slumber(o_pony& pony) {
    // With no phase under way the count returns to 0, so a phase begun by its flag alone starts at
    // frame 1. One that takes over from another inherits the count unless that is cleared too: a
    // waking that began at 200 would be past its 70 frames and end at once.
    if (!pony.IsSleep && !pony.IsSleepStart && !pony.IsSleepEnd && !pony.IsSleepExEnd) pony.IsSleepTime = 0;
    if (pony.IsSleep) sleep_on(pony);
    if (pony.IsSleepStart) fall_asleep(pony);
    if (pony.IsSleepEnd) wake_gently(pony);
    if (pony.IsSleepExEnd) wake_startled(pony);
}

}  // namespace tw::life
