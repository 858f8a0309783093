/*
 * Exercises the pony's physics body: how it balances, sleeps, cries and hovers, how it follows the
 * pointer, and how it takes blows from walls and items. Most tests sample it after each frame and
 * either bound every sample or count the good ones, since a ragdoll is steady only for most of the
 * time. Where age changes size or reach, newborn and grown ponies are both tried. The last two
 * tests guard the limits of the room against wild throws and bad stored places.
 */
#include <gtest/gtest.h>

#include "app/hud_buttons.h"
#include "core/panel.h"
#include "core/playfield.h"
#include "sounds.h"
#include "support/keeper.h"

namespace tw {
namespace {

PonyRecord pegasus(double year = 2.5) {
    PonyRecord record = test_pony(year);
    record.Wing_visible = true;
    return record;
}

bool upright(const o_pony& pony) {
    // The remainder folds whole turns away, so 350 degrees counts as -10 and is upright.
    return std::abs(std::remainder(pony.Pos_body_r, 360)) < 45;
}

TEST(Ragdoll, LeftAloneItSitsUpOnTheFloorNearItsPlace) {
    for (const double year : {0.0, 2.5}) {
        Keeper play(test_pony(year));
        o_pony& pony = play.pony();
        pony.Side_timelast = 0;
        constexpr int frames = 60'000;
        int sitting_up = 0, head_level = 0, on_the_floor = 0;
        for (int frame = 0; frame < frames; ++frame) {
            play.frames_unposed(1);
            // Each comparison adds 1 or 0, which makes these sums counts of good frames.
            sitting_up += upright(pony);
            head_level += std::abs(std::remainder(pony.Pos_head.r, 360)) < 30;
            // y grows downwards: beyond the line means down on the floor.
            on_the_floor += pony.my_rag_body.position().y > floor_line;
            ASSERT_NEAR(pony.pos.x, 4096, 330) << "frame " << frame;
        }
        // A share and not every frame: 0.89 of 60,000 lets it be tilted for up to 6,600 frames,
        // while the distance from its place is held in each one.
        EXPECT_GT(sitting_up, 0.89 * frames);
        EXPECT_GT(head_level, 0.89 * frames);
        EXPECT_GT(on_the_floor, 0.98 * frames);
    }
}

TEST(Ragdoll, AsleepItDoesNotJitter) {
    for (const double year : {0.0, 2.5}) {
        Keeper play(test_pony(year));
        o_pony& pony = play.pony();
        pony.pony_sleep = 0;
        // Time to fall asleep and come to rest before movement is measured.
        play.frames(1500);
        for (int frame = 0; frame < 300; ++frame) {
            // Copies only the skeleton part of the pony, which keeps the positions from before the
            // frame.
            const Skeleton before = pony;
            play.frames();
            ASSERT_LT(distance(before.Pos_body, pony.Pos_body), 0.05);
            ASSERT_NEAR(before.Pos_head.r, pony.Pos_head.r, 0.05);
            ASSERT_NEAR(before.Pos_hoov[0].r, pony.Pos_hoov[0].r, 0.05);
        }
    }
}

TEST(Ragdoll, CryingItSitsWithItsHoovesBeforeItsFaceAndDoesNotRollAway) {
    for (const double year : {0.0, 2.5}) {
        Keeper play(test_pony(year));
        o_pony& pony = play.pony();
        // Low enough to make it cry.
        pony.pony_water = 45;
        int curled_up = 0;
        for (int frame = 0; frame < 1200; ++frame) {
            play.frames_unposed(1);
            pony.cry_agress = false;
            curled_up += pony.Face_hoovies && upright(pony);
        }
        // Leaves up to 200 of the 1,200 frames for curling up and for brief slips.
        EXPECT_GT(curled_up, 1000);
        EXPECT_NEAR(pony.pos.x, 4096, 330);
    }
}

TEST(Ragdoll, SpreadWingsLiftItOutOfAPoseToHoverUnlessItIsSwaddled) {
    Keeper play(pegasus());
    o_pony& pony = play.pony();
    pony.is_ragdoll = false;
    pony.Animation = Pose::lying_face;
    int level = 0;
    for (int frame = 0; frame < 3000; ++frame) {
        // Set before each frame, so that hovering does not depend on how long the pony itself
        // keeps its wings spread.
        pony.Wing = true;
        play.frames();
        // The climb out of the pose is not judged; of the 2,700 frames after it, more than 2,500
        // must be level.
        if (frame < 300) continue;
        ASSERT_GT(pony.pos.y, 2041) << "frame " << frame;
        ASSERT_LT(pony.pos.y, 2208) << "frame " << frame;
        level += upright(pony);
    }
    EXPECT_GT(level, 2500);
    EXPECT_TRUE(pony.Wing_start);

    // A newborn is still swaddled, so the same flag must leave it on the floor and not even start
    // the wings.
    Keeper baby(pegasus(0));
    baby.pony().Wing = true;
    baby.frames(120);
    EXPECT_GT(baby.pony().my_rag_body.position().y, floor_line);
    EXPECT_FALSE(baby.pony().Wing_start);
}

TEST(Dragging, AHeldPonyHangsUprightWithinReachOfThePointer) {
    for (const auto& [year, below] : {std::pair{0.0, 67}, {2.5, 79}}) {
        Keeper play(test_pony(year));
        // Cleared so that the check below proves that the grab itself captures the pony.
        play.game().pony_captured = nullptr;
        play.grab(play.pony());
        play.carry_to({4300, 1800});
        EXPECT_NEAR(play.pony().pos.x, 4300, 10);
        // The pony hangs below the pointer by an amount that depends on its size, 67 for a newborn
        // and 79 when grown.
        EXPECT_NEAR(play.pony().pos.y, 1800 + below, 3);
        EXPECT_NEAR(play.pony().Pos_head.r, 0, 10);
        EXPECT_TRUE(play.game().pony_captured == &play.pony());
        play.release();
        EXPECT_FALSE(play.game().CurrentTaked);
    }
}

TEST(Dragging, APressGrabsOnlyWithinReachAndWhenThePointerIsFree) {
    struct Case {
        double year, away;
        bool GAME::*mode;
        bool grabbed;
    };
    // The pairs close in on the reach: a newborn is caught at 100 but not at 106, a grown pony at
    // 165 but not at 171. The last two rows press right on the pony, so only the mode can refuse.
    for (const Case& c : {Case{0, 100, nullptr, true}, Case{0, 106, nullptr, false}, Case{2.5, 165, nullptr, true},
                          Case{2.5, 171, nullptr, false}, Case{2.5, 0, &GAME::isCameraMode, false},
                          Case{2.5, 0, &GAME::isMovementMode, false}}) {
        Keeper play(test_pony(c.year));
        play.pony().pony_sleep = 0;  // so that it keeps still
        // The two sides of the limit are 6 units apart, so a pony that still moved would blur the
        // result.
        play.frames(400);
        if (c.mode) play.game().*c.mode = true;
        play.move_to(play.in_window(play.pony().pos + Vec2{c.away, 0}));
        play.press();
        EXPECT_EQ(play.pony().held(), c.grabbed) << c.year << " years, " << c.away << " away";
    }
}

TEST(Dragging, APressOnTheActionBarOrItsMenusLeavesAnotherPonyBehindThemAlone) {
    Keeper play;
    Game& game = play.game();
    o_pony& focused = play.pony();
    play.tap(art::SPHUD, 17);
    play.frames(60);
    const auto tap_over_another_pony = [&](Vec2 point) {
        // The pointer moves first, because the other pony is created at the spot in the room it
        // points to.
        play.move_to(point);
        o_pony& other = game.create<o_pony>(game.pointer_in_room());
        play.tap(point);
        other.destroy();
    };

    // The first tap falls on the bar and opens the menu that the second one then lands on; neither
    // may reach the pony behind.
    tap_over_another_pony(in_window(game, {224, grid::bottom_row}));  // the hats
    tap_over_another_pony({300, 300});
    EXPECT_TRUE(game.interact_pony == &focused);

    close_panels(game, PanelKind::wardrobe);
    // The same point as before, now with no menu over it, so the tap reaches the other pony and
    // ends the focus.
    tap_over_another_pony({300, 300});
    EXPECT_FALSE(game.interactive_pony) << "one in the open can still be picked up";
}

TEST(Dragging, AFlingThrowsThePonyAndDoesNotLeaveItChasingThePointer) {
    Keeper play(test_pony(0));
    o_pony& pony = play.pony();
    play.grab(pony);
    play.carry_to({3000, 2000});
    // Fifty units right and 25 up in each of 8 frames, faster than the pony can follow, so it is
    // still held after the release.
    play.glide_to(play.game().input.pointer() + Vec2{400, -200}, 8);
    play.release();
    EXPECT_TRUE(pony.held()) << "it first catches up";

    play.frames(30);
    EXPECT_FALSE(pony.held());
    // Measured only once it is free, so the 200 units that follow come from its own momentum.
    const double let_go_at = pony.pos.x;
    play.frames(200);
    EXPECT_GT(pony.pos.x, let_go_at + 200);
    EXPECT_GT(pony.my_rag_body.position().y, floor_line);
}

TEST(Impacts, CarriedIntoAWallItThumpsAndSwungIntoItItIsHurt) {
    for (const auto& [speed, hurt] : {std::pair{10, false}, {25, true}}) {
        Keeper play;
        play.grab(play.pony());
        play.carry_to({2900, 1900});
        // The 1,100 units to the wall take 110 frames at speed 10 but 44 at speed 25.
        play.glide_in_room({1800, 1900}, 1100 / speed);
        play.glide_in_room({1800, 1900}, 30);
        EXPECT_EQ(play.pony().pain, hurt);
        EXPECT_EQ(play.heard(sfx::hurt_cry), hurt ? 1 : 0);
        // Only the slow one has to thump; for the fast one the cry is what counts.
        EXPECT_TRUE(hurt || play.heard(sfx::thump) > 0);
    }
}

TEST(Impacts, OnlyAFastItemHurtsAndAVeryFastOneBouncesBack) {
    struct Case {
        double speed;
        bool hurts, bounces;
    };
    for (const Case& c : {Case{25, false, false}, Case{40, true, false}, Case{60, true, true}}) {
        Keeper play;
        o_pony& pony = play.pony();
        // Placed three frames of travel away, 75 units at speed 25 and 180 at 60, so that each
        // stone arrives well within the 6 frames played.
        auto& stone = play.game().create<LooseItem>(pony.pos - Vec2{3 * c.speed, 0}, BodyPlan{.radius = 8, .mass = 1});
        stone.body.set_velocity({c.speed, 0});
        play.game().CurrentTaked = &stone;  // as the player threw it, or a hoof would catch it
        play.frames(6);
        EXPECT_EQ(pony.pain, c.hurts) << c.speed;
        // It was thrown to the right, so a negative x means that it came back.
        EXPECT_EQ(stone.body.velocity().x < 0, c.bounces) << c.speed;
    }
}

TEST(Ragdoll, NoViolenceLosesThePonyOrLeavesItStuck) {
    for (const PonyRecord& record : {test_pony(0), test_pony(2.5), pegasus()}) {
        for (const Location where : {Location::home, Location::beach}) {
            Keeper play(record, 7, where);
            o_pony& pony = play.pony();
            const Rect between_the_blocks{1934, ceiling_surface, where == Location::home ? 7274.0 : 5974.0,
                                          floor_surface};
            Random hand(11);
            for (int fling = 0; fling < 60; ++fling) {
                play.grab(pony);
                for (int jerk = hand.whole(1, 6); jerk > 0; --jerk) {
                    // A held pointer is reported even far outside the window.
                    play.move_to({hand.real(-2000, 3300), hand.real(-1500, 2300)});
                    for (int frame = hand.whole(1, 60); frame > 0; --frame) {
                        play.frames();
                        // While it is dragged about, the pony may stray up to 50 beyond the
                        // playfield; the tighter bounds apply after it has settled.
                        ASSERT_TRUE(playfield.grown(50).contains(pony.pos)) << pony.pos.x << ", " << pony.pos.y;
                        // One infinite or undefined angle spoils the whole sum, so a single check
                        // covers all three.
                        ASSERT_TRUE(std::isfinite(pony.Pos_body_r + pony.Pos_head.r + pony.Pos_hoov[0].r));
                    }
                }
                play.release();
                play.frames(240);
                ASSERT_FALSE(pony.held());
                // In a pose the ragdoll's bodies are not what holds the pony, so only a loose one
                // is measured.
                if (!pony.is_ragdoll) continue;
                for (const Body* body : {&pony.my_rag_body, &pony.my_rag_head}) {
                    ASSERT_TRUE(between_the_blocks.contains(body->position()))
                        << "fling " << fling << ": " << body->position().x << ", " << body->position().y;
                }
                // Head and torso must stay together, or one could be caught behind a block while
                // both are in bounds.
                ASSERT_LT(distance(pony.my_rag_body.position(), pony.my_rag_head.position()), 40);
            }
        }
    }
}

TEST(Ragdoll, APonyStoredInsideABlockComesOut) {
    // The places lie beyond the right and left sides, under the floor, high above and far below.
    for (const Vec2 place : {Vec2{7400, 2300}, Vec2{1840, 2000}, Vec2{4000, 2460}, Vec2{4000, 100}, Vec2{4000, 9000}}) {
        Play play;
        PonyRecord record = test_pony(0);
        record.pony_layer = Location::street;
        play.add_pony_file(record, place);
        play.start_in(Room::room_street);
        play.frames(400);
        const Vec2 torso = play.pony().my_rag_body.position();
        // With its top at 2200 the box also demands that the pony has come down, not just that it
        // is out of the block.
        EXPECT_TRUE((Rect{1934, 2200, 5974, floor_surface}.contains(torso))) << place.x << ", " << place.y;
    }
}

}  // namespace
}  // namespace tw
