// Getting dirty, getting wet, and being washed: water first, then the soap, then the brush.

#include "pony/life/gestures.h"
#include "pony/life/stages.h"
#include "pony/life/startle.h"
#include "pony/particles.h"

namespace tw::life {
namespace {

// A pony above `wet` drips and can be rinsed, and `soaked` caps the wetness. lather_and_dry takes
// off 0.001 per call, so from 3 it takes about 2500 calls to stop dripping and 3000 to be dry.
constexpr double wet = 0.5, soaked = 3;
constexpr double enough_scrubbing = 2;

void leave_droppings(o_pony& pony) {
    if (pony.Animation == Pose::sit_on_toilet || !pony.is_ragdoll || pony.item_pampers_on || pony.InBondages) return;
    auto* const maker = pony.game.first<ItemMaker>();
    if (!maker) return;
    Random& random = pony.game.random;
    for (int left = random.whole(1, 3); left > 0; --left) {
        maker->make_dropping(pony.pos, 1.5 * pony.Main_scale, random.real(-200, 200));
    }
}

void lose_foam(o_pony& pony, int bursts) {
    // Bursts are made only while the pony is in foam, so a call with 0 bursts just clears the flag
    // and the soap count without a show.
    for (; pony.PonyInSoap && bursts > 0; --bursts) pony.game.create<o_part_soap>(pony.pos);
    pony.PonyInSoap = false;
    pony.ToSoap = 0;
}

}  // namespace

void feel_water(o_pony& pony) {
    Game& game = pony.game;
    if (game.gap_to<o_part_waterhose>(pony.box()) < 18) {
        startle(pony, {.grimace = 5, .flail = 5, .squeak = 6});
        // Two calls beside the hose add 0.8, which is enough to pass `wet`.
        pony.PonyIsWet += 0.4;
    }
    if (pony.PonyIsWet > wet && !pony.holds(Pose::on_bath) && game.random.one_in(5)) {
        const Vec2 somewhere{game.random.real(-256, 256), game.random.real(-256, 256)};
        game.create<o_part_wetbodywaterdown>(pony.pos + somewhere * pony.Main_scale);
    }
}

void relieve_itself(o_pony& pony) {
    const int frame = advance(pony.ICrapDown, pony.ICrapDownTime);
    if (frame == 30) {
        pick_mouth(pony, mouths::startled);
        jump_mouth(pony);
    }
    if (frame == 53) {
        pony.Eye = eyes::wide;
        spin_all(pony, 5000);
    }
    if (frame == 54) pony.EyeM = true;
    if (frame == 60) {
        squeak(pony);
        if (pony.game.random.one_in(4)) pony.PonyIsDirty = true;
        leave_droppings(pony);
    }
    if (frame == 121) finish(pony.ICrapDown, pony.ICrapDownTime);
}

void lather_and_dry(o_pony& pony) {
    // A dry pony has its soap count put back to 0 here on each call, so lather builds up only on a
    // wet one.
    if (pony.PonyIsWet <= 0) lose_foam(pony, 3);
    if (pony.ToSoap > 0) pony.ToSoap -= 0.005;
    if (pony.ToSoap > enough_scrubbing) pony.PonyInSoap = true;
    // The exact test against 0 works because std::max below stops the brushing count at 0.0. Foam
    // left alone at a soap count of 2 lasts about 400 calls.
    if (pony.ToSoap <= 0 && pony.ToShoosh == 0) lose_foam(pony, 0);

    if (pony.ToShoosh > enough_scrubbing) {
        pony.ToShoosh = enough_scrubbing;
        // Brushing cleans only through foam and water together. Without either the count just
        // stays capped and fades by 0.02 per call.
        if (pony.PonyInSoap && !pony.InBondages && pony.PonyIsWet > wet) {
            lose_foam(pony, 5);
            pony.PonyIsDirty = false;
        }
    }
    pony.ToShoosh = std::max(pony.ToShoosh - 0.02, 0.0);
    pony.PonyIsWet = std::max(std::min(pony.PonyIsWet, soaked) - 0.001, 0.0);
}

}  // namespace tw::life
