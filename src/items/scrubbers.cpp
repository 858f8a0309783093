/*
 * Turns the motion of a held tool into scrubs, tested at each draw. `scrub` starts `SoundShoosh`,
 * which blocks the next scrub while it plays, and `work_on` then raises a counter on each pony in
 * reach.
 */
#include "items/scrubbers.h"

#include "core/play_sound.h"
#include "pony/life/startle.h"
#include "pony/particles.h"
#include "pony/pony.h"
#include "sounds.h"

namespace tw {
namespace {

constexpr double reach = 48;

}  // namespace

void Scrubber::on_draw(Canvas& canvas) {
    CareItem::on_draw(canvas);
    if (!is_rubbing() || game.audio.is_playing(sfx::SoundShoosh)) return;

    scrub();
    // The random pushes add up from scrub to scrub, so the spin is kept within 100 either way.
    body.set_spin(std::clamp(body.spin() + game.random.real(-10, 10), -100.0, 100.0));
    for (o_pony& pony : game.all<o_pony>()) {
        if (gap(box(), pony.box()) < reach) work_on(pony);
    }
}

bool Scrubber::is_rubbing() const {
    // A tool held still does nothing, and without a pony the infinite gap makes this false.
    return held() && body.speed() > 2 && gap_to_pony() < reach;
}

void ItemSoap::scrub() {
    game.create<o_part_soap>(pos);
    SND_play_pony(*this, sfx::SoundShoosh, 128, game.random.real(1.8, 2.4));
}

void ItemSoap::work_on(o_pony& pony) {
    pony.ToSoap += 0.4;
    startle(pony, {.grimace = 3, .flail = 3, .squeak = 3});
}

void ItemBrush::scrub() {
    SND_play_pony(*this, sfx::SoundShoosh, 256, game.random.real(1.5, 2));
}

void ItemBrush::work_on(o_pony& pony) {
    pony.ToShoosh += 0.5;
    if (pony.PonyInSoap && game.random.one_in(3)) game.create<o_part_soap>(pony.pos);
    startle(pony, {.grimace = 3, .flail = 3, .squeak = 5});
}

}  // namespace tw
