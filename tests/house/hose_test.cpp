/*
 * Tests the shower hose as a body on a leash: pressing near the nozzle takes it and starts the
 * water, and letting go, or pulling too far, ends the hold. Drops are counted as objects, sounds
 * are asked of the audio, and the tube is measured from the grey lines in the drawn picture.
 */
#include "house/hose.h"

#include <gtest/gtest.h>

#include "core/playfield.h"
#include "pony/particles.h"
#include "pony/pony.h"
#include "sounds.h"
#include "support/play.h"

namespace tw {
namespace {

constexpr Vec2 anchor = o_home_hoseBASE::home_place;
// The nozzle hangs straight below the anchor, as y grows downwards.
constexpr Vec2 at_rest = anchor + Vec2{0, 264};

class Hose : public testing::Test {
protected:
    // The pony has to be on file before the room starts. The 120 frames give the hose time to
    // settle before a test grabs it.
    Hose() {
        play.add_pony_file(test_pony(), {4130, 2248});
        play.start_in(Room::room_game);
        play.frames(120);
    }

    o_home_hoseHEAD& nozzle() { return *play.game().first<o_home_hoseHEAD>(); }
    int drops() { return play.game().count<o_part_waterhose>(); }
    bool sounding(const Sound& sound) { return play.game().audio.is_playing(sound); }

    /// The longest piece of tube in the last frame.
    double longest_link() {
        double longest = 0;
        for (const Draw& draw : play.picture().world) {
            const auto* line = std::get_if<LineDraw>(&draw);
            if (line && line->paint.colour == colours::grey)
                longest = std::max(longest, distance(line->from, line->to));
        }
        return longest;
    }

    Play play;
};

// A press 100 to the side misses and one at 90 takes hold. Five frames then give exactly five
// drops, so none may vanish that early.
TEST_F(Hose, spraysOneDropAFrameFromThePressUntilTheRelease) {
    play.grab(nozzle(), {100, 0});
    play.frames(5);
    EXPECT_EQ(drops(), 0) << "out of reach";
    play.release();

    play.grab(nozzle(), {90, 0});
    EXPECT_EQ(drops(), 0);
    play.frames(5);
    EXPECT_EQ(drops(), 5);
    EXPECT_TRUE(sounding(sfx::S_waterflow));
    EXPECT_TRUE(play.until([&] { return sounding(sfx::S_waterloop); }, 120));

    play.release();
    EXPECT_FALSE(nozzle().held());
    // Drops already in the air live on after the release, hence the wait.
    EXPECT_TRUE(play.until([&] { return drops() == 0 && !sounding(sfx::S_waterloop); }, 180));
}

TEST_F(Hose, pointsDownAndWetsThePonyThatItIsHeldOver) {
    play.grab(nozzle());
    play.glide_in_room({play.pony().pos.x, 1900}, 20);
    for (int frame = 0; frame < 40; ++frame) {
        play.frames();
        ASSERT_LT(std::abs(nozzle().body.rotation()), 45);
    }
    EXPECT_TRUE(play.until([&] { return play.pony().PonyIsWet > 0.5; }, 120));
}

TEST_F(Hose, isSilentWithSoundsOffAndOutsideTheHome) {
    play.game().enable_sounds = false;
    play.grab(nozzle());
    play.frames(90);
    // Spent drops prove that water ran, so the silence is not that of a closed hose.
    ASSERT_GT(play.game().count<o_part_waterhose_destroy>(), 5);
    EXPECT_EQ(play.heard(sfx::S_waterflow) + play.heard(sfx::S_waterloop), 0);

    play.game().enable_sounds = true;
    // Sounds switched on in the middle of the spray must start without a new press.
    play.frames(2);
    ASSERT_TRUE(sounding(sfx::S_waterflow) && sounding(sfx::S_waterloop));
    play.enter(Room::room_street);
    EXPECT_FALSE(sounding(sfx::S_waterflow) || sounding(sfx::S_waterloop));
}

TEST_F(Hose, slipsFromTheHandBeyondItsLeashAndSwingsBackToHangStill) {
    play.grab(nozzle());
    // A pull of 250 is within the leash and one of 520 is beyond it.
    play.glide_in_room(anchor + Vec2{-250, 0}, 30);
    play.frames(60);
    EXPECT_TRUE(nozzle().held());

    play.glide_in_room(anchor + Vec2{-520, 0}, 30);
    EXPECT_TRUE(play.until([&] { return !nozzle().held(); }, 30));
    EXPECT_FALSE(play.game().CurrentTaked);

    play.frames(seconds(8));
    // Checked on every frame, because a nozzle that still swings would pass through its rest point
    // now and then.
    for (int frame = 0; frame < 120; ++frame) {
        play.frames();
        ASSERT_LT(distance(nozzle().pos, at_rest), 2);
        ASSERT_LT(nozzle().body.speed(), 0.05);
    }
}

TEST_F(Hose, holdsTogetherHoweverItIsYanked) {
    // A fixed seed makes the same yanks in every run.
    Random dice(7);
    double longest = 0;
    for (int yank = 0; yank < 60; ++yank) {
        play.grab(nozzle());
        for (int jerk = 0; jerk < 12; ++jerk) {
            play.move_to({dice.real(1280), dice.real(800)});
            longest = std::max(longest, longest_link());
            ASSERT_LT(distance(nozzle().pos, anchor), 340);
        }
        play.release();
    }
    // The lower bound shows that the tube was really strained, and that its lines were found at
    // all.
    EXPECT_GT(longest, 48);
    EXPECT_LT(longest, 80);
}

}  // namespace
}  // namespace tw
