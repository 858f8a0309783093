// Fright, trembling, crying and laughing, which go on until something ends them; and the small emotions.

#include <utility>

#include "core/play_sound.h"
#include "pony/life/gestures.h"
#include "pony/life/stages.h"
#include "pony/particles.h"
#include "sounds.h"

namespace tw::life {
namespace {

void emote(o_pony& pony, bool& request, const Sound& sound, bool squint, std::initializer_list<int> choices) {
    // Reads the request and clears it in one step, so each request is voiced once.
    if (!std::exchange(request, false)) return;
    voice(pony, sound, 512, 1.9, 2.1);
    pony.EyeM = squint;
    pick_mouth(pony, choices);
}

void catch_breath(o_pony& pony) {
    SND_play_pony(pony, sfx::sharp_breath, 256, 1);
}

/// One voice follows another, except in a room so full of tears that several ponies must be crying: there they overlap.
bool voice_is_due(Game& game, const Sound& sound, int odds_in_a_chorus) {
    // The odds count only from 100 tears on. Below that, a sound waits until the last one of its
    // kind has ended.
    return game.count<o_part_cry>() < 100 ? !game.audio.is_playing(sound) : game.random.one_in(odds_in_a_chorus);
}

void cry_aloud(o_pony& pony) {
    // Two neighbouring ranges of the same sound: variants 0 to 14 and 15 to 26.
    constexpr Variants wails{.first = 0, .count = 15}, sobs{.first = 15, .count = 12};
    Random& random = pony.game.random;
    if (pony.item_bottle_on || pony.item_soska_on || !voice_is_due(pony.game, sfx::SV_cry, 91)) return;
    const Variants group = random.pick({wails, sobs});
    SND_play_pony(pony, sfx::SV_cry, 512, random.real(1.5, 1.7), group);
}

// A loose pony that weeps quietly keeps its face hidden. In a fit it changes its mind about once
// in 101 calls, and being held or screaming bares the face at once.
void cover_face(o_pony& pony) {
    if (pony.Pony_taked || pony.Scream) {
        pony.Face_hoovies = false;
    } else if (!pony.cry_agress) {
        pony.Face_hoovies = true;
    } else if (pony.game.random.one_in(101)) {
        pony.Face_hoovies = !pony.Face_hoovies;
    }
}

void throw_a_fit(o_pony& pony) {
    // A posed skeleton is not spun, so a fit shows as a nod.
    if (!pony.is_ragdoll) return nod(pony, 2);
    auto& hooves = pony.my_rag_hoov;
    for (int thrash = 0; thrash < 2; ++thrash) {
        spin(pony, {&pony.my_rag_head, &hooves[0], &hooves[1]}, 1000);
        // hide_face_in_hooves lines the torso up with the head, so the torso and the last two
        // hooves are left out while the face is covered.
        if (!pony.Face_hoovies) spin(pony, {&pony.my_rag_body, &hooves[2], &hooves[3]}, 1000);
    }
}

void rock_with_laughter(o_pony& pony) {
    auto& hooves = pony.my_rag_hoov;
    // This slight shake comes before the test, so a posed pony gets it too.
    spin(pony, {&pony.my_rag_body}, 50);
    if (!pony.is_ragdoll) return;
    spin(pony, {&pony.my_rag_body, &pony.my_rag_head}, 500);
    if (pony.Wing) return;
    spin(pony, {&hooves[0], &hooves[1]}, 500);
    spin(pony, {&hooves[2], &hooves[3]}, 2000);
}

}  // namespace

// When several requests are set in one call they are all voiced, and the last one decides the
// mouth and the squint.
void show_small_emotions(o_pony& pony) {
    emote(pony, pony.SmEm_wow, sfx::wow, false, {17, 15, 21});
    emote(pony, pony.SmEm_poor, sfx::whimper, true, {2, 21, 19, 33});
    emote(pony, pony.SmEm_like, sfx::like, true, {29, 35, 39, 23});
    emote(pony, pony.SmEm_no, sfx::whimper, false, {4, 2, 3});
}

void fear(o_pony& pony) {
    const int frame = advance(pony.scare, pony.scare_frame);
    if (!pony.scare) {
        // Fright fades by 30% per call once it is over, and builds up in 20 steps of 0.05 while it
        // lasts.
        pony.scare_blend *= 0.7;
        return;
    }
    pony.Emotion = true;
    pony.breath += 0.25;
    quiver_mouth(pony, 0.1, 0.1);
    pony.scare_blend = std::min(pony.scare_blend + 0.05, 1.0);
    wake_with_a_start(pony);

    if (frame < 21) return;
    // The count restarts even when eating keeps the mouth from gasping, so the next chance comes a
    // full round later.
    pony.scare_frame = 0;
    if (pony.Eattime != 0) return;
    pick_mouth(pony, std::array{17, 19, 25, 27, 31});
    catch_breath(pony);
}

void tremble(o_pony& pony) {
    // A sneeze ends the current bout of shaking but leaves `shake` set, so trembling can return
    // afterwards.
    if (pony.Chih) return finish(pony.shake_active, pony.shake_frame);
    if (!pony.shake) return;
    pony.Emotion = true;
    if (++pony.shake_frame < 30) return;
    pony.shake_active = !pony.shake_active;
    // The count has to climb from here to 30, so the shaking switches on or off every 91 to 150
    // calls, after a first wait of 30.
    pony.shake_frame = pony.game.random.whole(-120, -61);
}

void weep(o_pony& pony) {
    if (!pony.cry) {
        pony.Face_hoovies = pony.cry_agress = false;
        pony.cry_frame = 0;
        return;
    }
    // Sneezing and eating pause the crying without ending it, as `cry` stays set.
    if (pony.Chih || pony.Eattime != 0) return;

    Random& random = pony.game.random;
    wake_with_a_start(pony);
    // weep and giggle clear each other's flag, so the two do not go on side by side.
    pony.laugh = false;
    pony.Emotion = pony.EyeM = true;
    // adopt reads `cry_angle` for the kicking and `breath` for the breathing of a posed pony.
    pony.cry_angle += 0.8;
    pony.breath += 0.03;
    if (++pony.cry_frame >= 90) pony.cry_frame = random.whole(0, 10);
    quiver_mouth(pony, 0.2, 0.2);
    if (random.one_in(12)) {
        pick_mouth(pony, std::array{31, 25, 21});
        screw_up_face(pony);
    }

    // A fit is rare to start and quicker to end: about 1000 calls of quiet weeping against 200 of
    // rage.
    if (random.one_in(1001)) pony.cry_agress = true;
    if (random.one_in(201)) pony.cry_agress = false;
    if (pony.is_ragdoll) cover_face(pony);
    if (pony.cry_agress) throw_a_fit(pony);
    cry_aloud(pony);
}

void giggle(o_pony& pony) {
    if (!pony.laugh || pony.Chih) return;
    if (pony.Eattime != 0) {
        // Starting again from 0 makes the pony pick a fresh mouth when it has finished eating.
        pony.laugh_frame = 0;
        return;
    }

    Random& random = pony.game.random;
    wake_with_a_start(pony);
    // Laughter sweeps away the bad moods, and with `Emotion` cleared the pony counts as content to
    // the code that earns and grows.
    pony.Emotion = pony.cry = pony.scare = pony.shake = false;
    finish(pony.shake_active, pony.shake_frame);
    pony.breath += 0.1;
    pony.EyeM = true;
    if (++pony.laugh_frame == 1) pick_mouth(pony, mouths::content);
    quiver_mouth(pony, 0.2, 0.2);
    if (random.one_in(11)) screw_up_face(pony);
    if (random.one_in(101)) {
        using namespace eyes;
        pony.Eye = random.pick({ahead, wide, up, up_left, left, down_left, down, down_right, right, up_right});
        pick_mouth(pony, mouths::content);
    }
    if (random.one_in(101)) nod(pony, 8);
    rock_with_laughter(pony);

    if (voice_is_due(pony.game, sfx::S_laugh, 51)) voice(pony, sfx::S_laugh, 256, 1.4, 1.9);
    if (pony.laugh_frame > 21) {
        // Going back to 2 and not to 0 skips the first-frame choice of mouth above. A round takes
        // 20 calls, and half of them end in a breath.
        pony.laugh_frame = 2;
        if (random.one_in(2)) catch_breath(pony);
    }
}

}  // namespace tw::life
