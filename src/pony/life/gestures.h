#pragma once

#include <array>
#include <span>

#include "core/texts/text.h"
#include "pony/pony.h"

// The small moves of face, voice and body of which the stages are made.

namespace tw::life {

/// Values of `Eye`.
namespace eyes {
inline constexpr int ahead = 0, wide = 1, screaming = 2;
inline constexpr int up = 3, up_left = 4, left = 5, down_left = 6, down = 7, down_right = 8, right = 9, up_right = 10;
}  // namespace eyes

/// Values of `Eye0` run from 0, open, to this.
inline constexpr int lids_shut = 4;

/// Frames of the mouth sheet, and sets of them to pick from.
namespace mouths {
inline constexpr int yawn_end = 7, pursed = 8, swallowing = 9, chewing = 11, chewing_upset = 12;
inline constexpr int smile = 13, oh = 17, agape = 43;
inline constexpr std::array content{13, 29, 35};
inline constexpr std::array upset{1, 2, 3, 4, 8, 17, 19, 25, 27, 31, 33, 37, 39, 41};
inline constexpr std::array startled{37, 31, 25, 21, 19, 17};
inline constexpr std::array gasp{17, 21};
}  // namespace mouths

/// Counts the frames of a sequence from 1 while it runs, and gives 0 while it does not.
inline int advance(bool running, int& counter) {
    return counter = running ? counter + 1 : 0;
}

/// Ends a sequence, so that it starts from its first frame even if it is asked for again at once.
inline void finish(bool& running, int& counter) {
    running = false;
    counter = 0;
}

// The face.

/// The lids stay as they are put for about this long, and then open.
inline void hold_lids(o_pony& pony, int frames) {
    pony.Eye_ = -frames;
}
/// Shuts the eyes tight for up to a second, and gives the mouth a new squash.
void screw_up_face(o_pony& pony);
void pick_mouth(o_pony& pony, std::span<const int> choices);
void pick_mouth_by_mood(o_pony& pony, std::span<const int> content = mouths::content,
                        std::span<const int> upset = mouths::upset);
/// Moves both phases of the mouth's squash on.
void work_mouth(o_pony& pony, double by);
/// The same by random amounts, up to these.
void quiver_mouth(o_pony& pony, double most_across, double most_down);
/// A wholly new squash.
inline void jump_mouth(o_pony& pony) {
    quiver_mouth(pony, 10, 10);
}

// The body. Each amount is the most that is drawn, either way.

void nod(o_pony& pony, double most);
void spin(o_pony& pony, std::initializer_list<Body*> parts, double most);
void spin_all(o_pony& pony, double most);
/// Spins all six bodies, unless a pose holds them.
void flail(o_pony& pony, double most);

// The voice.

/// Plays a sound at the pony, at a pitch drawn between the two.
void voice(o_pony& pony, const Sound& sound, double range, double lowest_pitch, double highest_pitch);
void squeak(o_pony& pony);
void thump(o_pony& pony);
/// Water flies as it gets out of the bath.
void splash_out(o_pony& pony);
/// Opens a speech bubble of its own.
void say(o_pony& pony, const Text& words);

/// Its mouth is taken up, so it says nothing and takes no notice of food.
bool is_busy(const o_pony& pony);
/// If it is in any phase of sleep.
void wake_with_a_start(o_pony& pony);
/// Stops its sneeze, yawn, laugh and cough, wakes it, and keeps it from turning round for a moment.
void interrupt(o_pony& pony);

}  // namespace tw::life
