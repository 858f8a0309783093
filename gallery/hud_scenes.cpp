/*
 * Plays 120 frames in the home and takes its picture.
 */
#include "gallery.h"

namespace tw {

TEST_P(Screen, home) {
    play.start_in(Room::room_game);
    play.frames(120);
    shoot("home");
}

}  // namespace tw
