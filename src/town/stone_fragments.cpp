/*
 * Keeps a ring of bursts: `launch` refills one with random places and speeds, and `move_and_draw`
 * both advances and paints those still flying, so their pace follows how often it is called.
 */
#include "town/stone_fragments.h"

#include "art/work.h"

namespace tw {

void StoneFragments::launch(Game& game, Vec2 from) {
    // Steps on before use, so the first break takes burst 1, then 2, then 0. A fourth takes the
    // oldest even if it still flies.
    cur_emm = (cur_emm + 1) % bursts_.size();
    Burst& burst = bursts_[cur_emm];
    burst.flying = true;
    Random& random = game.random;
    for (Fragment& fragment : burst.fragments) {
        fragment = {.pos = from + Vec2{random.real(-32, 32), random.real(-4, 4)} * game.A,
                    .speed = {random.real(-4, 4), random.real(-3, -1)},
                    .angle = random.real(360)};
    }
}

void StoneFragments::move_and_draw(const Game& game, Canvas& canvas, Colour tint) {
    for (Burst& burst : bursts_) {
        // The first fragment speaks for its whole burst, which ends once that one is 128 below the
        // window.
        if (burst.fragments.front().pos.y >= game.H + 128) burst.flying = false;
        if (!burst.flying) continue;
        for (int frame = 0; Fragment & fragment : burst.fragments) {
            fragment.pos += fragment.speed;
            fragment.speed.y += EM_g;
            fragment.angle -= 3 * fragment.speed.x;
            Look look{.scale = 1.1 * game.A, .angle = fragment.angle, .tint = tint};
            canvas.sprite(art::work_fragment, frame, fragment.pos, look);
            look.tint = colours::white;  // the light on it is the lamps', whatever the stone
            canvas.sprite(art::work_fragment_shine, frame++, fragment.pos, look);
        }
    }
}

}  // namespace tw
