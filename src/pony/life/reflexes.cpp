// Pain, a scream, a sneeze, a cough and a yawn. Each runs its course, frame by frame.

#include <utility>

#include "pony/life/gestures.h"
#include "pony/life/stages.h"
#include "sounds.h"

namespace tw::life {
namespace {

// The item takes over the head's rotation, speed and spin, so it flies off the way the head was
// moving. Losing it also sets off a cough.
void let_fly(o_pony& pony, LooseItem& item) {
    const Body& head = pony.my_rag_head;
    item.body.set_rotation(head.rotation());
    item.body.set_velocity(head.velocity());
    item.body.set_spin(head.spin());
    voice(pony, sfx::pop, 128, 1, 1.1);
    pony.Kashel = true;
}

void drop_mouth_items(o_pony& pony) {
    auto* const maker = pony.game.first<ItemMaker>();
    // Without a maker the pony keeps what it has in its mouth, as the flags are cleared only
    // further down.
    if (!maker) return;
    const Vec2 head = pony.my_rag_head.position();
    if (std::exchange(pony.item_soska_on, false)) let_fly(pony, maker->make_teat(head));
    if (std::exchange(pony.item_bottle_on, false)) let_fly(pony, maker->make_bottle(head, pony.item_bottle_emkost));
}

// Closes the lids in three steps. Both sneeze and yawn start them at their first frame and leave
// the rest to this.
void let_lids_droop(o_pony& pony, int frame) {
    if (frame == 2) pony.Eye0 = 2;
    if (frame == 6) pony.Eye0 = 3;
    if (frame == 8) pony.Eye0 = lids_shut;
}

void start_scream(o_pony& pony) {
    Random& random = pony.game.random;
    // These would go on working the same face, so they are stopped before the scream sets its own.
    pony.laugh = pony.shake = pony.scare = pony.Chih = pony.Zevok = false;
    pony.Side = false;
    // Keeps wants_to_turn from turning the pony away while it screams, which takes 60 frames.
    pony.Side_timelast = 120;
    pick_mouth(pony, std::array{25, 27, 31});
    jump_mouth(pony);
    hold_lids(pony, random.whole(2, 5));
    pony.Eye0 = 1;
    pony.Eye = eyes::screaming;
    if (random.one_in(11)) pony.is_ragdoll = true;
    voice(pony, sfx::scream, 2048, 1.6, 1.9);
    drop_mouth_items(pony);
}

void shudder(o_pony& pony) {
    nod(pony, 1);
    // A scream shudders twice, at frames 30 and 60, so about one in four ends up in tears from
    // this.
    if (pony.game.random.one_in(7)) pony.cry = true;
    if (!pony.is_ragdoll) return;
    for (Body& hoof : pony.my_rag_hoov) spin(pony, {&hoof}, 1000);
}

void start_sneeze(o_pony& pony) {
    pony.Side = pony.Zevok = false;
    // The lids are held for nearly the whole sneeze, which ends at frame 281, so that blinking
    // does not open them.
    hold_lids(pony, 280);
    pony.Eye0 = 1;
    pony.Eye = eyes::ahead;
    pony.EyeM = true;
    pick_mouth(pony, mouths::gasp);
    jump_mouth(pony);
}

/// Its nose tickles: it sniffs and gasps by turns.
void sniffle(o_pony& pony, bool sniff) {
    if (sniff) {
        pony.mouth = mouths::agape;
        voice(pony, sfx::sniff, 128, 1, 1.2);
    } else {
        pick_mouth(pony, mouths::gasp);
        jump_mouth(pony);
    }
    nod(pony, 4);
    flail(pony, 1000);
}

void burst_out_sneezing(o_pony& pony) {
    pick_mouth(pony, mouths::gasp);
    voice(pony, sfx::sneeze, 1024, 2.1, 3.1);
    // If something was in the mouth, let_fly sets `Kashel`, so a cough joins the sneeze.
    drop_mouth_items(pony);
    pony.Eye = eyes::ahead;
    nod(pony, 4);
    flail(pony, 10000);
    if (pony.is_ragdoll) pony.Side_timelast = 160;
}

void start_cough(o_pony& pony) {
    // `Kashel` is already set here, so letting an item fly does not start a second cough.
    drop_mouth_items(pony);
    pony.Zevok = false;
    hold_lids(pony, 40);
    pony.Eye0 = lids_shut;
    pony.Eye = eyes::ahead;
    pony.EyeM = true;
    pony.mouth = mouths::oh;
    jump_mouth(pony);
    voice(pony, sfx::cough, 512, 1.6, 1.8);
}

}  // namespace

void wince(o_pony& pony) {
    const int frame = advance(pony.pain, pony.pain_frame);
    // Frame 0 means that no pain is running. The later stages of the file use the same test.
    if (frame == 0) return;
    pony.Emotion = true;
    interrupt(pony);

    if (frame == 1) {
        screw_up_face(pony);
        pick_mouth(pony, mouths::startled);
        pony.Eye0 = 1;
    }
    if (frame == 2) {
        pony.Eye0 = 3;
        pony.Eye = eyes::wide;
        // Half of the hurt ponies lose their pose. This comes before the spin, which is given
        // either way.
        if (pony.game.random.one_in(2)) pony.is_ragdoll = true;
        spin_all(pony, 5000);
    }
    if (frame == 3) {
        pony.Eye0 = lids_shut;
        pony.EyeM = true;
    }
    if (frame == 5) squeak(pony);
    if (frame == 55) pony.Eye = eyes::ahead;
    if (frame == 60) finish(pony.pain, pony.pain_frame);
}

// The whole course takes 60 frames: the first three set the face, and the two shudders come at 30
// and 60.
void scream(o_pony& pony) {
    const int frame = advance(pony.Scream, pony.Scream_time);
    if (frame == 0) return;
    pony.Emotion = true;

    if (frame == 1) start_scream(pony);
    if (frame == 2) pony.Eye0 = 2;
    if (frame == 3) {
        pony.Eye0 = 1;
        pony.EyeM = false;
    }
    if (frame == 10) pony.Eye0 = 0;
    if (frame == 28 || frame == 60) pony.Eye = eyes::ahead;
    if (frame == 30) pony.Eye = eyes::wide;
    if (frame == 30 || frame == 60) shudder(pony);
    if (frame == 60) {
        finish(pony.Scream, pony.Scream_time);
        // start_scream cleared both flags, so they are set again here, and the scream passes into
        // trembling and fright.
        pony.shake = pony.scare = true;
        if (pony.Wing_visible && !pony.Pony_taked) pony.Wing = false;
    }
}

// A long build-up: sniffs at 15, 45 and 75 with gasps between them, a drawn breath at 100, the
// burst at 270 and the end at 281.
void sneeze(o_pony& pony) {
    const int frame = advance(pony.Chih, pony.Chih_time);
    if (frame == 0) return;

    if (frame == 1) start_sneeze(pony);
    let_lids_droop(pony, frame);
    if (frame == 15 || frame == 45 || frame == 75) sniffle(pony, true);
    if (frame == 30 || frame == 60) sniffle(pony, false);
    if (frame > 30) {
        pony.mouth_sin += 0.01;
        pony.mouth_cos += 0.02;
    }
    if (frame == 100) {
        pony.mouth = mouths::agape;
        voice(pony, sfx::SV_aah, 160, 1.2, 1.8);
    }
    if (frame == 270) burst_out_sneezing(pony);
    if (frame == 281) finish(pony.Chih, pony.Chih_time);
}

// There is no early return, because none of the tests below match frame 0.
void cough(o_pony& pony) {
    const int frame = advance(pony.Kashel, pony.Kashel_time);
    if (frame == 1) start_cough(pony);
    if (frame == 2) {
        nod(pony, 6);
        flail(pony, 2000);
    }
    if (frame == 16) pony.Eye0 = lids_shut;
    if (frame == 18) {
        pony.Eye0 = 3;
        // `Kashel` stays set while its count goes back to 0, so the next call begins again at
        // frame 1. With four chances in five to repeat, a fit has five coughs on average.
        if (!pony.game.random.one_in(5)) pony.Kashel_time = 0;  // another cough follows
    }
    if (frame == 20) pony.Eye0 = 2;
    if (frame == 21) finish(pony.Kashel, pony.Kashel_time);
}

// The mouth is worked on every frame, while the shapes change at 1, 25 and 180. The lids are held
// for 180 frames, until the closing shape.
void yawn(o_pony& pony) {
    const int frame = advance(pony.Zevok, pony.Zevok_time);
    if (frame == 0) return;
    pony.EyeM = true;
    work_mouth(pony, 0.03);

    if (frame == 1) {
        hold_lids(pony, 180);
        pony.mouth = mouths::pursed;
        jump_mouth(pony);
        voice(pony, sfx::yawn, 160, 1.6, 1.9);
    }
    let_lids_droop(pony, frame);
    if (frame == 25) pony.mouth = mouths::agape;
    if (frame == 180) pony.mouth = mouths::yawn_end;
    if (frame == 191) finish(pony.Zevok, pony.Zevok_time);
}

}  // namespace tw::life
