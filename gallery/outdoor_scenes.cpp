/*
 * Photographs the street, the beach, the barbershop and the sea, with one pony in each. The pony
 * is settled in the place first and then carried by the pointer to further spots, so the pictures
 * of a scene come from one continuous game.
 */
#include "gallery.h"
#include "pony/pony.h"
#include "town/sea_life.h"

namespace tw {
namespace {

void settle_in(Play& play, Location location, Vec2 place) {
    play.start_with_pony(location, place);
    play.frames(120);
}

void carry_pony_to(Play& play, Vec2 place) {
    // The 60 frames come after the release, so the picture shows the pony let go and not in hand.
    play.grab(play.pony());
    play.carry_to(place);
    play.release();
    play.frames(60);
}

}  // namespace

TEST_P(Screen, street) {
    settle_in(play, Location::street, {2500, 2250});
    shoot("street-home");
    carry_pony_to(play, {4096, 2200});
    shoot("street-market");
    carry_pony_to(play, {5400, 2200});
    shoot("street-end");
}

TEST_P(Screen, beach) {
    settle_in(play, Location::beach, {2850, 2250});
    shoot("beach-stalls");
    carry_pony_to(play, {4282, 2120});
    shoot("beach-loungers");
}

TEST_P(Screen, barbershop) {
    settle_in(play, Location::barbershop, {3700, 2250});
    carry_pony_to(play, {3914, 2120});
    shoot("barbershop");
}

TEST_P(Screen, dive) {
    settle_in(play, Location::underwater, {3900, 2250});
    play.frames(seconds(30));
    play.game().create<o_starobject>({4300, 1850});
    play.frames();
    shoot("dive");
    play.pony().Side = true;
    play.frames();
    shoot("dive-from-behind");
    // Turns the pony back, so that the small picture doesn't show it from behind.
    play.pony().Side = false;
    carry_pony_to(play, {3700, 2000});
    play.resize({800, 500});
    shoot("dive-small");
}

}  // namespace tw
