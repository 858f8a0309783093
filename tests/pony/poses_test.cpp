/*
 * Checks the poses a pony takes when it is not a ragdoll: lying down and crawling, and sitting on
 * furniture. Lying poses are written straight into its fields, while seats are reached by dragging
 * the pony there, which also marks the seat as occupied through zanyato. Leaving a pose, by a
 * lift, a scream, tears or a lost seat, has to restore the ragdoll and free the seat.
 */
#include <gtest/gtest.h>

#include "core/depths.h"
#include "sounds.h"
#include "support/keeper.h"

namespace tw {
namespace {

constexpr Vec2 seat_place{4400, 2155};

void pose(o_pony& pony, Pose which) {
    pony.is_ragdoll = false;
    pony.Animation = which;
}

TEST(Lying, AGrownPonyLiesDownByItselfButNotABabyNorADiver) {
    const auto lies_down = [](double year, Location where) {
        Keeper play(test_pony(year));
        // The layer is set before entering, so that the pony belongs to the room that opens. It is
        // then looked up anew, since the entry replaces the object.
        play.pony().pony_layer = where;
        play.enter(room_of(where));
        // A pony that does not lie down has to wait out the whole limit.
        return play.until([&] { return !play.pony().is_ragdoll; }, where == Location::underwater ? 900 : 3000);
    };
    EXPECT_TRUE(lies_down(2.5, Location::street));
    EXPECT_FALSE(lies_down(0, Location::street));
    EXPECT_FALSE(lies_down(2.5, Location::underwater));
}

TEST(Lying, ItCrawlsToItsLimitLookingAheadAndTakesItsBodiesAlong) {
    struct Case {
        Pose crawl;
        Location where;
        double limit;
        int eye;
    };
    for (const Case& c : {Case{Pose::lying_right_walk, Location::street, 5000, 9},
                          Case{Pose::lying_right_walk, Location::home, 6500, 9},
                          Case{Pose::lying_left_walk, Location::street, 2500, 5}}) {
        Keeper play(test_pony(), 1, c.where);
        o_pony& pony = play.pony();
        pose(pony, c.crawl);
        play.frames();
        EXPECT_EQ(pony.Eye, c.eye);
        for (int frame = 0; frame < 4200; ++frame) {
            // The pose is set again before each frame, or the pony could change its mind on the
            // way to the limit.
            pose(pony, c.crawl);
            play.frames();
        }
        EXPECT_NEAR(pony.pos.x, c.limit, 1);
        // The physics body may trail the drawn position, but only by 45; left behind, it would
        // pull the pony back when it got up.
        EXPECT_NEAR(pony.my_rag_body.position().x, c.limit, 45);
    }
}

TEST(Lying, AScreamRollsItOffItsBackOrGetsItUpFromItsSide) {
    Keeper play;
    o_pony& pony = play.pony();
    pose(pony, Pose::lying_spine);
    play.frames();
    EXPECT_TRUE(pony.Side);
    pony.Scream = true;
    play.frames();
    // From its back it only rolls over into another pose; from its side, below, it leaves the pose
    // altogether.
    EXPECT_EQ(pony.Animation, Pose::lying_face);
    pose(pony, Pose::lying_left);
    play.frames();
    EXPECT_TRUE(pony.is_ragdoll);
}

TEST(Seats, APonyOfAnyAgeStaysWhereItIsPutUntilItIsLiftedOff) {
    struct Case {
        Seat seat;
        Pose pose;
        double height;  // of the pony above the seat, at size 1
    };
    for (const Case& c : {Case{Seat::chair, Pose::sit_on_chair, 250}, Case{Seat::toilet, Pose::sit_on_toilet, 250},
                          Case{Seat::bath, Pose::on_bath, 210}, Case{Seat::bed, Pose::on_bed, 130}}) {
        for (const double year : {0.0, 2.5}) {
            Keeper play(test_pony(year));
            o_pony& pony = play.pony();
            const auto& seat = play.game().create<Furniture>(seat_place, c.seat);
            play.put_on(pony, seat);
            play.frames(600);
            ASSERT_TRUE(pony.holds(c.pose));
            // The height shrinks with the pony: on a chair at a Main_scale of 0.328 it is 82, so
            // the pony rests near y 2073.
            EXPECT_NEAR(pony.pos.y, seat_place.y - c.height * pony.Main_scale, 21);
            EXPECT_TRUE(seat.zanyato && pony.isAnimated);
            EXPECT_EQ(pony.item_onchair, c.seat == Seat::chair);
            EXPECT_EQ(pony.depth, depths::posed_pony);

            play.grab(pony);
            play.frames(20);
            EXPECT_TRUE(pony.is_ragdoll);
            EXPECT_FALSE(seat.zanyato || pony.isAnimated || pony.item_onchair);
            EXPECT_EQ(pony.depth, depths::loose_pony);
            // One splash for getting into the bath and one for being lifted out.
            EXPECT_EQ(play.heard(sfx::splash), c.seat == Seat::bath ? 2 : 0);
            EXPECT_EQ(pony.PonyIsWet > 0.5, c.seat == Seat::bath);
        }
    }
}

TEST(Seats, OnlyASeatWithinReachTakesThePonyAndABedBeatsAChair) {
    Keeper play;
    o_pony& pony = play.pony();
    const auto& chair = play.game().create<Furniture>(seat_place, Seat::chair);
    play.grab(pony);
    // A grown pony hangs 79 below the pointer. With the pointer at 1943 it is let go at 2022,
    // which is 133 above the seat and just too far.
    play.carry_to(seat_place + Vec2{0, -79 - 133});
    play.release();
    EXPECT_TRUE(pony.is_ragdoll);

    const auto& bed = play.game().create<Furniture>(seat_place + Vec2{90, 0}, Seat::bed);
    play.frames(90);
    // It is aimed at the chair, but the bed 90 to the side is within reach as well and wins.
    play.put_on(pony, chair);
    EXPECT_TRUE(pony.holds(Pose::on_bed));
    EXPECT_TRUE(bed.zanyato);
    EXPECT_FALSE(chair.zanyato);
}

TEST(Seats, ASeatIsOccupiedForAsLongAsAnyPonyIsOnIt) {
    Keeper play;
    o_pony& first = play.pony();
    const auto& bath = play.game().create<Furniture>(seat_place, Seat::bath);
    play.put_on(first, bath);

    auto& second = play.game().create<o_pony>({4100, 2280});
    // Spread wings would lift it out of its pose.
    second.Wing = false;
    play.frames(30);
    EXPECT_TRUE(bath.zanyato) << "a pony nearby does not free it";

    play.put_on(second, bath);
    ASSERT_TRUE(second.seated());
    // With two ponies in one bath, the first to go must not free it; only the last one does.
    first.removal.set(1);
    play.frames();
    EXPECT_TRUE(bath.zanyato);
    second.removal.set(1);
    play.frames();
    EXPECT_FALSE(bath.zanyato);
}

TEST(Seats, APoseEndsWhenItsSeatIsTakenAway) {
    Keeper play;
    o_pony& pony = play.pony();
    auto& bed = play.game().create<Furniture>(seat_place, Seat::bed);
    play.put_on(pony, bed);
    bed.destroy();
    play.frames();
    EXPECT_TRUE(pony.is_ragdoll);
    EXPECT_FALSE(pony.isAnimated);
    play.frames(90);
    // y grows downwards, so it has fallen past the place of the bed at 2155.
    EXPECT_GT(pony.my_rag_body.position().y, 2300);
}

TEST(Seats, ACryingPonyLeapsOutOfTheBath) {
    Keeper play;
    o_pony& pony = play.pony();
    play.put_on(pony, play.game().create<Furniture>(seat_place, Seat::bath));
    // Below the level of about 50 at which a pony starts to cry.
    pony.pony_water = 45;
    ASSERT_TRUE(play.until([&] { return pony.is_ragdoll; }, 1500));
    EXPECT_EQ(play.heard(sfx::splash), 2);
    play.frames(8);
    // Eight frames on it is above 1905, so it has jumped and not merely slid off.
    EXPECT_LT(pony.pos.y, seat_place.y - 250);
}

}  // namespace
}  // namespace tw
