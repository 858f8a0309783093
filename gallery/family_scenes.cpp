/*
 * Photographs the same four ponies at home and in town. The ponies are first written as files,
 * then the game is launched and the room entered, and the live ponies are turned to face one way
 * before the picture.
 */
#include "gallery.h"
#include "pony/pony.h"

namespace tw {
namespace {

/// Four ponies of different ages and races around `x`, on a launch that shows no tips.
void gather_family(Play& play, Location location, double x) {
    // Offsets are added to `x`, so at 4000 Berry stands at 3670, Peach at 3940, Clover at 4250 and
    // Misty at 4470.
    const struct {
        const char* name;
        double year, offset;
        Colour coat, mane;
        int hair, hat, shirt;
        bool horn, wings;
    } family[]{
        {"Berry", 2.5, -330, {255, 200, 220}, {110, 205, 185}, 3, -1, 4, false, true},
        {"Clover", 0.5, 250, {205, 240, 185}, {250, 200, 90}, 0, -1, -1, false, false},
        {"Misty", 2.0, 470, {190, 225, 250}, {145, 125, 230}, 1, -1, 12, true, false},
        {"Peach", 2.5, -60, {255, 214, 165}, {235, 110, 90}, 0, 2, -1, false, false},
    };
    for (const auto& member : family) {
        PonyRecord pony = test_pony(member.year, member.name);
        pony.Color_main = member.coat;
        pony.Color_outline = pony.Color_eye2 = mix(member.coat, colours::black, 0.25);
        pony.Color_hair = member.mane;
        pony.current_hair = member.hair;
        pony.current_hat = member.hat;
        pony.current_shirt = member.shirt;
        pony.corn_visible = member.horn;
        pony.Wing_visible = member.wings;
        pony.pony_layer = location;
        play.add_pony_file(pony, {x + member.offset, 2300});
    }
    play.launch();
    play.start_in(room_of(location));
    // These fields are set on the live ponies, so this has to follow start_in. The 1000 in
    // Side_timelast is well above the 150 frames played before the picture.
    for (o_pony& pony : play.game().all<o_pony>()) {
        pony.Side = false;
        pony.Side_timelast = 1000;
        pony.Wing = pony.Wing_visible;
    }
    play.frames(150);
}

}  // namespace

TEST_P(Screen, family_at_home) {
    gather_family(play, Location::home, 4000);
    shoot("family-home");
}

TEST_P(Screen, family_in_town) {
    gather_family(play, Location::street, 4150);
    shoot("family-street");
}

}  // namespace tw
