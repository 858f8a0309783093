// A pony earns and grows only while it is content.

#include "core/texts/phrases.h"
#include "pony/life/gestures.h"
#include "pony/life/stages.h"

namespace tw::life {
namespace {

constexpr int pocket_money_interval = 400;
constexpr double years_per_frame = 0.0001, fully_grown = 2.5;

void age(o_pony& pony) {
    const int years_before = static_cast<int>(pony.year);
    pony.year = std::min(pony.year + years_per_frame, fully_grown);
    // Ten thousand small steps fall a hair short of the birthday.
    if (std::ceil(pony.year) - pony.year < years_per_frame / 10) pony.year = std::ceil(pony.year);

    const int years = static_cast<int>(pony.year);
    if (years > years_before) say(pony, years == 1 ? text::pony_grow_up_1 : text::pony_grow_up_2);
}

}  // namespace

void earn_pocket_money(o_pony& pony) {
    if (++pony.time_add_money <= pocket_money_interval || pony.Emotion) return;
    pony.time_add_money = 0;
    ++pony.game.money;
    pony.game.save_stats();
    pony.game.money += static_cast<int>(pony.year);
}

void grow(o_pony& pony) {
    if (pony.year < fully_grown && !pony.Emotion) age(pony);
    pony.InBondages = pony.year < 1;
    pony.year_draw_hair = pony.year >= 2;
    pony.Main_scale = 0.2 + pony.year / 19.5;
}

}  // namespace tw::life
