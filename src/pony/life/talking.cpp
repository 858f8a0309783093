// The mouth moves for as long as the pony's own speech bubble shows.

#include "pony/chat.h"
#include "pony/life/gestures.h"
#include "pony/life/stages.h"

namespace tw::life {
namespace {

void shape_a_syllable(o_pony& pony) {
    constexpr std::array content{0, 5, 13, 15, 17, 23, 29, 35, 39};
    constexpr std::array upset{4, 2, 19, 21, 25, 27, 31, 33, 37, 41, 43};
    pick_mouth_by_mood(pony, content, upset);
}

// quiver_mouth gets what is left above the minimum: 0.1 and 2 become 0.1 and 1.9.
void move_lips(o_pony& pony, double least, double most) {
    work_mouth(pony, least);
    quiver_mouth(pony, most - least, most - least);
}

}  // namespace

void say(o_pony& pony, const Text& words) {
    dialog_create(pony, pony.game.tr(words));
}

void talk(o_pony& pony) {
    o_chat* const bubble = pony.MyDialog.get();
    // Called before the test for a bubble, so that the counter also learns when the speech has
    // ended.
    const int since_last_syllable = advance(bubble != nullptr, pony.MyDialog_event);
    if (!bubble) return;
    if (is_busy(pony)) bubble->fade();

    Random& random = pony.game.random;
    move_lips(pony, 0.01, 0.05);
    if (random.one_in(41)) {
        pony.Eye = eyes::ahead;
        shape_a_syllable(pony);
    }
    // The limit is drawn afresh at each step: a count of 5 or less does not pass, one above 30
    // does, and in between it is left to chance, which keeps the rhythm uneven.
    if (since_last_syllable > random.real(5, 30)) {
        pony.MyDialog_event = 0;
        shape_a_syllable(pony);
        move_lips(pony, 0.1, 2);
        if (random.one_in(31)) pony.EyeM = !pony.EyeM;
    }
}

}  // namespace tw::life
