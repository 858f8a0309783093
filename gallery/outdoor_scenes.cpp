#include "gallery.h"
#include "pony/pony.h"
#include "town/sea_life.h"

namespace tw {
namespace {

/// Starts the game in a world room, with a pony that lives there.
void start_with_pony(Play& play, Location location, Vec2 place) {
    PonyRecord pony = test_pony();
    pony.pony_layer = location;
    play.add_pony_file(pony, place);
    SCR_SaveRoomIndex(play.disk.area, location);
    play.start_in(room_of(location));
    play.frames(120);
}

void carry_pony_to(Play& play, Vec2 place) {
    play.move_to(play.in_window(play.pony().pos));
    play.press();
    play.glide_in_room(place, 90);
    play.glide_in_room(place, 120);  // until it has stopped swinging
    play.release();
    play.frames(60);
}

}  // namespace

TEST_P(Screen, street) {
    start_with_pony(play, Location::street, {2500, 2250});
    shoot("street-home");
    carry_pony_to(play, {4096, 2200});
    shoot("street-market");
    carry_pony_to(play, {5400, 2200});
    shoot("street-end");
}

TEST_P(Screen, beach) {
    start_with_pony(play, Location::beach, {2850, 2250});
    shoot("beach-stalls");
    carry_pony_to(play, {4282, 2120});
    shoot("beach-loungers");
}

TEST_P(Screen, barbershop) {
    start_with_pony(play, Location::barbershop, {3700, 2250});
    carry_pony_to(play, {3914, 2120});
    shoot("barbershop");
}

TEST_P(Screen, dive) {
    start_with_pony(play, Location::underwater, {3900, 2250});
    play.frames(seconds(30));
    play.game().create<o_starobject>({4300, 1850});
    play.frames();
    shoot("dive");
    carry_pony_to(play, {3700, 2000});
    play.resize({800, 500});
    shoot("dive-small");
}

}  // namespace tw
