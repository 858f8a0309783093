// Food, water and rest run down. The pony says so, then grows upset, then cries; and it calms down once cared for.

#include "core/texts/phrases.h"
#include "pony/life/gestures.h"
#include "pony/life/stages.h"

namespace tw::life {
namespace {

constexpr double pony_need_speed = 0.01;  // the fall of each need in a frame
// The ceiling of each need. At 0.01 per frame a full one lasts 100,000 frames.
constexpr double satisfied = 1000;

using Phrases = std::span<const Text>;

// The phrases lie in groups of ten, from peckish to starving, so the table must hold at least 50.
// The order of the tests matters: with water at 300, food at 250 is still spoken of, but food at
// 350 is not.
Phrases hunger_phrases(const o_pony& pony) {
    const auto band = [](std::size_t index) { return Phrases(text::pony_want_food).subspan(index * 10, 10); };
    if (pony.pony_food <= 100) return band(4);
    if (pony.pony_food <= 300) return band(3);
    if (pony.pony_water <= 400) return {};  // too thirsty to chat about food
    if (pony.pony_food <= 500) return band(2);
    return band(pony.pony_food <= 700 ? 1 : 0);
}

Phrases thirst_phrases(const o_pony& pony) {
    if (pony.pony_water >= 200) return {};
    // Water at 150 takes the first five phrases, and water at 80 the next five.
    return Phrases(text::pony_want_water).subspan(pony.pony_water > 100 ? 0 : 5, 5);
}

void say_one_of(o_pony& pony, Phrases phrases) {
    // An empty span means that the pony has nothing to say, and there is nothing to pick from.
    if (!phrases.empty()) say(pony, pony.game.random.pick(phrases));
}

void suffer(o_pony& pony, double need, double upset_at, double cries_at) {
    if (need > upset_at) return;
    pony.Emotion = true;
    if (pony.game.random.one_in(301)) pony.Eye = eyes::ahead;
    if (need <= cries_at) pony.cry = true;
}

bool distressed(const o_pony& pony) {
    return pony.cry || pony.scare || pony.shake;
}

void drain(o_pony& pony) {
    // The clamp also trims what rest added above 1000 in the call before.
    const auto lower = [](double& need, double by) { need = std::clamp(need - by, 0.0, satisfied); };
    lower(pony.pony_food, pony_need_speed);
    lower(pony.pony_water, pony_need_speed);
    lower(pony.pony_sleep, distressed(pony) ? 0 : pony_need_speed);
}

void voice_needs(o_pony& pony) {
    Random& random = pony.game.random;
    // One draw serves both topics, so they do not come up together by chance. The extra odds below
    // apply once a need is low.
    const int topic = random.whole(0, 600);
    if (topic == 1 || (pony.pony_food < 200 && random.one_in(601))) say_one_of(pony, hunger_phrases(pony));
    suffer(pony, pony.pony_food, 200, 10);
    if (topic == 2 || (pony.pony_water < 150 && random.one_in(401))) say_one_of(pony, thirst_phrases(pony));
    suffer(pony, pony.pony_water, 100, 50);
    if (pony.pony_sleep > 80 && pony.pony_sleep < 95) say_one_of(pony, text::pony_want_sleep);
    if (pony.pony_sleep < 50) pony.IsSleepStart = true;
}

void rest(o_pony& pony) {
    // 150 is above the 50 at which sleep begins, so a pony in distress stays too alert to drop
    // off.
    if (distressed(pony)) pony.pony_sleep = std::max(pony.pony_sleep, 150.0);
    if (pony.IsSleep || pony.IsSleepStart) {
        // This gives back just what drain took, so food and water stand still during sleep. Rest
        // gains 0.5 net per call, which makes about 1880 calls from 50 to 990.
        pony.pony_food += pony_need_speed;
        pony.pony_water += pony_need_speed;
        pony.pony_sleep += pony_need_speed + 0.5;
    } else if (pony.Animation == Pose::on_bed && !distressed(pony)) {
        pony.pony_sleep -= pony_need_speed;  // a bed makes it drowsy
    }
    if (pony.IsSleep && pony.pony_sleep > 990) {
        pony.IsSleepEnd = true;
        pony.IsSleepTime = 0;  // waking starts from its first frame, wherever the breathing had got to
    }
}

void calm_down(o_pony& pony) {
    const double worst_need = std::min(pony.pony_food, pony.pony_water);
    // `Bumplast` is set to 5 by a knock and counted down by take_knocks, so this asks for some 400
    // calls without one. `Emotion` below waits twice as long and for better care.
    if (worst_need > 200 && pony.Bumplast < -400) {
        pony.cry = pony.scare = pony.shake = pony.Scream = false;
        finish(pony.shake_active, pony.shake_frame);
    }
    if (worst_need > 350 && pony.Bumplast < -800) pony.Emotion = false;
}

}  // namespace

void feel_needs(o_pony& pony) {
    drain(pony);
    // The clamp in drain stops at exactly 0, so the comparison is exact. It has to come before
    // rest, which could lift a need off 0 again.
    if (pony.pony_food == 0 || pony.pony_water == 0) die(pony);
    if (pony.pony_shit > 1000) {
        pony.pony_shit = 0;
        pony.ICrapDown = true;
    }
    if (!is_busy(pony) && !pony.MyDialog) voice_needs(pony);
    rest(pony);
    calm_down(pony);
}

}  // namespace tw::life
