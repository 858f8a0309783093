/*
 * Plays the street, the beach, the barber's and the dive with real pointer moves, letting the
 * simulation run between them. A pony is usually loaded from a file, picked up and carried to a
 * thing, and the result is read from its state or from that same file. Several tests count frames
 * closely, because the air supply and the fade that follows it run on time. The fixture keeps one
 * game per test and the name of the pony's file, which is known only after a helper or the test
 * has stored it.
 */
#include <gtest/gtest.h>

#include <set>

#include "art/backdrops.h"
#include "art/hud.h"
#include "art/outdoors.h"
#include "core/fades.h"
#include "core/panel.h"
#include "core/playfield.h"
#include "pony/pony.h"
#include "support/play.h"
#include "town/outdoor_props.h"
#include "town/sea_life.h"

namespace tw {
namespace {

class Outdoors : public testing::Test {
protected:
    /// Picks the pony up and holds it from a point of the room.
    void carry_pony_to(Vec2 place) {
        // The second glide goes to the same point, so the pony hanging from the pointer has time
        // to catch up. It is still held afterwards: the caller releases it.
        play.grab(play.pony());
        play.glide_in_room(place, 40);
        play.glide_in_room(place, 30);
    }

    // Lets go of the pony over the chair and gives the game two frames to seat it. The file name
    // is kept for tests that read what was saved.
    void seat_at_barber(const PonyRecord& pony = test_pony()) {
        pony_file = play.start_with_pony(Location::barbershop, {3700, 2250}, pony);
        play.frames(30);
        carry_pony_to({3914, 2120});
        play.release();
        play.frames(2);
    }

    // The values of both enums count: a row is the position among equal buttons in drawing order,
    // and a button is its frame in the sheet.
    enum Row { style, colour };
    enum Button { previous, next };
    Vec2 barber_button(Row row, Button button) { return play.sprites(art::SPHUD, button).at(row).at; }

    Play play;
    std::string pony_file;
};

TEST_F(Outdoors, SceneryFillsEveryWindowAtBothOfTheCamerasStops) {
    const std::pair<Room, const Sheet*> rooms[]{{Room::room_street, &art::spr_bg_street_tiles},
                                                {Room::room_beach, &art::spr_bg_beach},
                                                {Room::room_barbershop, &art::spr_bg_barber},
                                                {Room::room_underwater, &art::spr_bg_diving}};
    play.start_in(Room::room_street);
    for (const auto& [room, sheet] : rooms) {
        play.enter(room);
        for (const Vec2 window : {Vec2{800, 500}, {800, 1080}, {1280, 800}, {2560, 500}, {2560, 1080}}) {
            for (const double stop : {0.0, room_size.x}) {
                SCOPED_TRACE(testing::Message() << sheet->name << ' ' << window.x << 'x' << window.y << " at " << stop);
                play.game().camera.x = stop;
                play.resize(window);

                // The right end of what the strips have covered so far, in pixels of the window. A
                // strip that reaches from 0 to 873 obliges the next to start at 873.01 at the
                // latest, so any visible gap fails; the strips must therefore be drawn from left
                // to right.
                double covered = 0;
                for (const SpriteDraw& strip : play.sprites(*sheet)) {
                    // The drawn scale is divided by the zoom of the view to get the size in the
                    // window.
                    const Vec2 size = Vec2{873, 1000} * strip.look.scale.x / play.picture().view.zoom;
                    EXPECT_LE(strip.at.x, covered + 0.01);
                    EXPECT_LE(strip.at.y, 0);
                    EXPECT_GE(strip.at.y + size.y, window.y);
                    covered = strip.at.x + size.x;
                }
                EXPECT_GE(covered, window.x);
            }
        }
    }
}

TEST_F(Outdoors, APonyKnocksTheBallAwayAndSitsOnALounger) {
    play.start_with_pony(Location::beach, {3800, 2250});
    play.frames(90);
    const o_ball& ball = *play.game().first<o_ball>();
    // Checked before the pony moves, so that the later shift can be put down to the pony, whose
    // way from 3800 to 4300 crosses this spot.
    EXPECT_NEAR(ball.pos.x, 4096, 1);

    carry_pony_to({4300, 2230});
    EXPECT_GT(ball.pos.x, 4200);
    // Smaller heights are further up: the ball has left the ground.
    EXPECT_LT(ball.pos.y, floor_surface);

    play.glide_in_room({4282, 2120}, 30);
    play.glide_in_room({4282, 2120}, 30);
    play.release();
    play.frames(2);
    EXPECT_EQ(play.pony().Animation, Pose::sit_on_chair);
    EXPECT_EQ(play.pony().pos.x, 4282);
}

TEST_F(Outdoors, TheBarberStepsRoundStylesAndColoursAndEachChangeIsSaved) {
    seat_at_barber();
    const auto stored = [&](const char* key) { return play.stored(pony_file, "DATA", key); };

    // From style 0, a step back wraps to 9 and a step forward wraps to 0 again, so there are ten
    // styles.
    for (const auto& [button, hair] : {std::pair{previous, 9}, {next, 0}, {next, 1}}) {
        play.tap(barber_button(style, button));
        EXPECT_EQ(stored("cur_hair"), hair);
    }
    const std::pair<Button, Colour> dyes[]{
        {previous, {152, 101, 166}}, {next, {246, 224, 236}}, {next, {184, 221, 232}}};
    for (const auto& [button, dye] : dyes) {
        play.tap(barber_button(colour, button));
        EXPECT_EQ(stored("color_hair"), dye.packed());
    }
    // The steps through the colours have left the style alone.
    EXPECT_EQ(play.pony().current_hair, 1);
    // The purse is still that of a new game: the barber charges nothing.
    EXPECT_EQ(play.game().money, Stats{}.money);
}

TEST_F(Outdoors, TheBarberServesTheSeatedPonyWhereverAnotherStands) {
    PonyRecord visitor = test_pony(2.5, "Visitor");
    visitor.pony_layer = Location::barbershop;
    play.add_pony_file(visitor, {3000, 2250});
    play.start_with_pony(Location::barbershop, {3700, 2250});
    o_pony& customer = *play.game().nearest<o_pony>({3700, 2250});
    o_pony& other = *play.game().nearest<o_pony>({3000, 2250});
    // With two ponies in the room, the game is told which of them is the player's.
    play.game().pony_captured = &customer;
    play.frames(60);
    play.move_to(play.in_window(customer.pos));
    play.press();
    play.glide_in_room({3914, 2120}, 40);
    play.glide_in_room({3914, 2120}, 30);
    play.release();
    play.frames(30);

    play.move_to(barber_button(style, next));
    // The second place is the point of the room under the pointer, so there the other pony stands
    // right behind the button being pressed.
    const Vec2 nearer_the_chair{3914, 2221}, behind_the_button = play.game().pointer_in_room();
    for (const Vec2 place : {nearer_the_chair, behind_the_button}) {
        const Vec2 way = place - other.pos;
        // Moving each body by the same distance keeps the pony's posture; moving one alone would
        // tear at the rest.
        for (Body* part : other.bodies()) part->set_position(part->position() + way);
        play.frames(2);
        play.press();
        play.frames(2);
        play.release();
    }
    // Two presses, one for each place, take the customer from style 0 to 2.
    EXPECT_EQ(customer.current_hair, 2);
    EXPECT_EQ(other.current_hair, 0);
    // Nor did the press behind the button pick up the other pony.
    EXPECT_EQ(play.game().pony_captured.get(), &customer);
}

TEST_F(Outdoors, TheBarberTakesNoPressFromUnderAnotherPanel) {
    seat_at_barber();
    // The position is read before the panel opens, so the tap lands where the button was.
    const Vec2 button = barber_button(style, next);
    play.game().create<Panel>({}, PanelKind::inventory);
    play.tap(button);
    EXPECT_EQ(play.pony().current_hair, 0);
}

TEST_F(Outdoors, ASwaddledFoalGetsNoHaircutAndTheChairIsForgottenOnLeaving) {
    seat_at_barber(test_pony(0));
    EXPECT_TRUE(play.game().onBarberChair);
    // The chair is taken, as the line above shows, yet no panel is offered.
    EXPECT_FALSE(play.shows(art::barber_panel));

    play.enter(Room::room_street);
    EXPECT_FALSE(play.game().onBarberChair);
}

TEST_F(Outdoors, TheAirLastsAHundredSecondsAndThenThePonyIsBackOnTheBeach) {
    pony_file = play.start_with_pony(Location::underwater, {4096, 2250});
    Game& game = play.game();
    play.frames(seconds(100));
    EXPECT_FALSE(game.exists<part_blackend>());

    ASSERT_TRUE(play.until([&] { return game.exists<part_blackend>(); }, 15));
    // One frame short of a full second the dive still goes on, under a single fade, although the
    // air has been gone all that time.
    play.frames(seconds(1) - 1);
    EXPECT_TRUE(game.in(Room::room_underwater));
    EXPECT_EQ(game.count<part_blackend>(), 1);
    // The new place is written to the file before the room changes.
    EXPECT_EQ(play.stored(pony_file, "DATA", "layer"), 2);

    play.frames(2);
    EXPECT_TRUE(game.in(Room::room_beach));
    EXPECT_TRUE(game.exists<o_pony>());
}

TEST_F(Outdoors, SchoolsCrossFromBothSidesFacingTheWayTheySwimAndAnEmptyDiveEndsToo) {
    play.start_in(Room::room_underwater);
    play.frames(seconds(100));
    Game& game = play.game();
    // A school sets out every five to seven seconds, which makes between 14 and 21 in a hundred.
    EXPECT_GE(game.count<o_fishes>(), 100 / 7);
    EXPECT_LE(game.count<o_fishes>(), 100 / 5 + 1);

    const std::vector<SpriteDraw> before = play.sprites(art::fishes);
    play.frames();
    const std::vector<SpriteDraw> after = play.sprites(art::fishes);
    ASSERT_EQ(before.size(), after.size());
    std::set<double> headings;
    for (std::size_t i = 0; i < after.size(); ++i) {
        // A negative scale mirrors the picture: a fish moving left has both factors below zero, so
        // the product is positive when it faces its way.
        EXPECT_GT((after[i].at.x - before[i].at.x) * after[i].look.scale.x, 0);
        headings.insert(after[i].look.scale.x);
    }
    // Both directions must occur, and neither may be stretched.
    EXPECT_EQ(headings, (std::set<double>{-1, 1}));

    EXPECT_TRUE(play.until([&] { return game.in(Room::room_beach); }, seconds(2)));
}

TEST_F(Outdoors, AStarPaysOnceWhenTouchedAndIsSavedAtOnce) {
    play.start_with_pony(Location::underwater, {4096, 2250});
    play.frames(60);
    // The handle tells at the end whether this star still exists; at 300 from the pony it must not
    // be collected, unlike the one at 90.
    const Handle out_of_reach = &play.game().create<o_starobject>(play.pony().pos + Vec2{300, 0});
    play.game().create<o_starobject>(play.pony().pos + Vec2{90, 0});
    play.frames(3);
    // Stars are saved under the key xpos. Three frames have passed, and the touched star has still
    // paid only once.
    EXPECT_EQ(play.stored("stats", "stat", "xpos"), 1);
    EXPECT_EQ(play.game().rubins, 1);
    EXPECT_TRUE(out_of_reach);
}

}  // namespace
}  // namespace tw
