// A pony stares at a food near its head, bites, chews, and swallows or spits it out. It drinks from the bottle.

#include "core/play_sound.h"
#include "pony/life/gestures.h"
#include "pony/life/stages.h"
#include "sounds.h"

namespace tw::life {
namespace {

// From its head to a food, at size 1.
constexpr double nearest_look = 260, reach = 420, farthest_look = 16000;

/// What a mouthful adds to its food. Its bowels gain half of that.
double nourishment(std::optional<FoodClass> food) {
    // A cake gives 600 to food and 300 to the bowels. An empty class equals none of these, and
    // falls through to 200.
    if (food == FoodClass::cake) return 600;
    if (food == FoodClass::apple || food == FoodClass::carrot || food == FoodClass::cherry) return 400;
    return 200;
}

// Crumbs take their kind from `IEatLast`, so nothing falls before a first bite. Ice cream leaves
// crumbs when it is bitten, but not when it is spat out.
void scatter_crumbs(o_pony& pony, const Body& from, bool spat_out) {
    auto* const maker = pony.game.first<ItemMaker>();
    if (!maker || !pony.IEatLast || (spat_out && pony.IEatLast == FoodClass::icecream)) return;
    maker->make_crumbs(from.position(), *pony.IEatLast, spat_out);
}

void bite(o_pony& pony, LooseItem& food) {
    voice(pony, sfx::bite, 512, 1.1, pony.Emotion ? 1.3 : 1.7);
    pony.Eating = true;
    // Must be set before the crumbs are made, which read it, and before the food is destroyed.
    // Swallowing reads it again much later, when the food itself is gone.
    pony.IEatLast = food.food_class;
    pony.TimeEatIn = 0;
    scatter_crumbs(pony, pony.my_rag_head, false);
    food.destroy();
}

/// An upset pony is wary, and takes longer to bite.
void stare_at(o_pony& pony, LooseItem& food) {
    if (!pony.Emotion) {
        pony.item_onchair_sin += 0.6;  // on a seat, it swings its hooves for joy
        pony.Pos_head_r_add *= 0.8;
    }
    pony.Eye = eyes::wide;
    pony.mouth = pony.Emotion ? mouths::agape : mouths::smile;
    work_mouth(pony, 0.05);
    // Replaces the head's spin and does not add to it, so the head only trembles while the pony
    // stares.
    pony.my_rag_head.set_spin(pony.game.random.real(-6, 6));
    // A content pony bites on its 91st frame of staring, an upset one on its 121st.
    if (++pony.TimeEatIn > (pony.Emotion ? 120 : 90)) bite(pony, food);
}

// Clearing the count makes the next stare wait its full time again.
void give_up_staring(o_pony& pony) {
    pony.Eye = eyes::ahead;
    pony.EyeM = true;
    pony.Eye_ = pony.Eye0 = pony.TimeEatIn = 0;
    pony.mouth = mouths::oh;
}

// Without a choke, chewing lasts 87 frames, plus 75 for each repeat.
void chew(o_pony& pony) {
    Random& random = pony.game.random;
    const int frame = ++pony.Eattime;
    pony.Eatingmouthadd += 0.15;
    pony.mouth = pony.Emotion ? mouths::chewing_upset : mouths::chewing;

    if (frame == 1) {
        pony.Eye = eyes::ahead;
        pony.EyeM = true;
        jump_mouth(pony);
    } else {
        work_mouth(pony, 0.01);
    }
    if (frame == 10 || frame == 35 || frame == 60) SND_play_pony(pony, sfx::chew, 128, 1.1);
    // Jumps back so that the next frame is 10 and the chewing sounds play again. One repeat makes
    // 162 frames in all.
    if (frame == 84 && random.one_in(2)) pony.Eattime = 9;

    // Any of these cuts the chewing short on whatever frame it comes, and the mouthful is then
    // spat out for certain.
    const bool chokes = pony.laugh || pony.pain || pony.Scream || std::abs(pony.my_rag_head.spin()) > 2000;
    if (frame < 87 && !chokes) return;
    // The three phases share `Eattime`, so it must be back at 0 before the next one starts
    // counting.
    finish(pony.Eating, pony.Eattime);
    if (chokes) pony.Emotion = true;
    // A pony that was already upset may spit without choking, one time in five.
    const bool spits = chokes || (pony.Emotion && random.one_in(5));
    (spits ? pony.EatingOverB : pony.EatingOver) = true;
}

/// What swallowing and spitting share. Gives the frame that they have reached.
int advance_with_eyes_closing(o_pony& pony, int closed_for) {
    pony.Eating = false;
    const int frame = ++pony.Eattime;
    if (frame == 1) {
        pony.Eye = eyes::ahead;
        hold_lids(pony, closed_for);
    }
    // Frames 1, 3, 5 and 7 set the lids to 1, 2, 3 and 4, the last being `lids_shut`.
    if (frame <= 7 && frame % 2 == 1) pony.Eye0 = (frame + 1) / 2;
    return frame;
}

void swallow(o_pony& pony) {
    const int frame = advance_with_eyes_closing(pony, 80);
    if (frame == 10) {
        SND_play_pony(pony, sfx::swallow, 128, 1.1);
        pony.mouth = mouths::swallowing;
        // The food counts only here, on a frame that is passed once. A mouthful that is spat out
        // feeds nothing.
        pony.pony_food += nourishment(pony.IEatLast);
        pony.pony_shit += nourishment(pony.IEatLast) / 2;
    }
    // Rises from 1 on frame 10 to 7 on frame 16, and is back at 0 on frame 23.
    if (frame >= 10 && frame <= 23) pony.EatingOverPosAdd = 7 - std::abs(frame - 16);
    if (frame == 11) {
        nod(pony, 4);
        // Two calls give each body two separate draws, which add up to 2000 at the most.
        flail(pony, 1000);
        flail(pony, 1000);
    }
    if (frame == 70) {
        finish(pony.EatingOver, pony.Eattime);
        pick_mouth_by_mood(pony);
    }
}

void spit_out(o_pony& pony) {
    const int frame = advance_with_eyes_closing(pony, 90);
    if (frame == 1) {
        pony.mouth = mouths::pursed;
        SND_play_pony(pony, sfx::spit, 512, 1.8);
    }
    if (frame == 5) pony.mouth = mouths::agape;
    if (frame == 5 || frame == 100) scatter_crumbs(pony, pony.my_rag_body, true);
    if (frame == 100) {
        finish(pony.EatingOverB, pony.Eattime);
        // The cough makes the pony busy, so it does not stare at food again until that is over.
        pony.Kashel = true;
        pick_mouth_by_mood(pony);
    }
}

bool has_a_mouthful(const o_pony& pony) {
    return pony.Eating || pony.EatingOver || pony.EatingOverB;
}

}  // namespace

void eat(o_pony& pony) {
    if (pony.Eating && !pony.EatingOver && !pony.EatingOverB) chew(pony);
    // Chewing that ends in this call has just set one of these flags, so swallowing or spitting
    // begins in the same frame.
    if (pony.EatingOver) swallow(pony);
    if (pony.EatingOverB) spit_out(pony);
    // Also clears what is left over when the flags were dropped from elsewhere, as death does.
    if (!has_a_mouthful(pony)) pony.Eatingmouthadd = pony.EatingOverPosAdd = pony.Eattime = 0;
}

void seek_food(o_pony& pony) {
    auto* const food =
        pony.game.nearest<LooseItem>(pony.pos, [](const LooseItem& item) { return item.food_class.has_value(); });
    if (!food) {
        pony.TimeEatIn = 0;
        return;
    }

    // Measured in the pony's own size: at a scale of 0.5, a food 200 away counts as 400, just
    // within reach.
    const double away = distance(pony.my_rag_head.position(), food->pos) / pony.Main_scale;
    if (away > nearest_look && away < farthest_look && !pony.cry && !pony.Emotion) pony.LookAt = food;
    if (away < reach) {
        // While the pony is busy or on its side, the count of a stare is neither advanced nor
        // cleared.
        if (!has_a_mouthful(pony) && !is_busy(pony) && !pony.Side) stare_at(pony, *food);
    } else if (pony.TimeEatIn > 0 && pony.TimeEatIn < 89) {
        give_up_staring(pony);
    }
}

// The bottle never runs dry by drinking.
void drink(o_pony& pony) {
    // The count starts again after each gulp, so gulps come 21 frames apart. Drinking stops at
    // 940, which keeps one gulp from taking the water to 1000.
    const int since_last_gulp = advance(pony.item_bottle_on, pony.item_bottle_soundemkost);
    if (since_last_gulp <= 20 || pony.item_bottle_emkost <= 0 || pony.pony_water >= 940) return;
    voice(pony, sfx::gulp, 128, 1, 1.1);
    pony.item_bottle_soundemkost = 0;
    pony.pony_water += 60;
}

}  // namespace tw::life
