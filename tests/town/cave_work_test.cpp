#include <gtest/gtest.h>

#include "art/work.h"
#include "support/buttons.h"
#include "support/play.h"
#include "town/cave_things.h"

namespace tw {
namespace {

class Cave : public testing::Test {
protected:
    void SetUp() override { play.start_in(Room::room_cwork); }

    /// Starts a run in which diamonds ("d") and stones ("s") land in the bucket, all in one frame.
    void run(std::string_view catches) {
        play.tap(art::cave_button, cave_start);
        const Vec2 bucket = game().first<o_cw_bucket>()->pos;
        for (const char thing : catches) {
            if (thing == 'd') game().create<o_cw_diamond>(bucket);
            if (thing == 's') game().create<o_cw_stone>(bucket);
        }
        play.frames();
    }

    /// A button must refuse its price, and take it from one coin more.
    void expect_costs(const Sheet& sheet, int frame, int price) {
        SCOPED_TRACE(price);
        game().money = price;
        play.tap(sheet, frame);
        EXPECT_EQ(game().money, price);
        EXPECT_TRUE(play.shows(sheet, frame));
        game().money = price + 1;
        play.tap(sheet, frame);
        EXPECT_EQ(play.stored("stats", "stat", "money"), 1);
        EXPECT_FALSE(play.shows(art::cave_button, cave_repair));
    }

    Game& game() { return play.game(); }

    Play play;
};

TEST_F(Cave, ARunEndsByWhatLandsInTheBucket) {
    const struct {
        const char* catches;
        const char* shown;
        int sale;
    } runs[]{
        {"dddd", "4/5", 0},
        {"ddddd", "Loot: 4 diamonds & 0 stones", 250},
        {"dddds", "4/5", 0},  // a stone may take the last place
        {"ddddss", "Loot: 4 diamonds & 1 stones", 200},
        {"sss", "Your bucket has broken!", 0},
        {"ssddds", "Loot: 2 diamonds & 2 stones", 150},  // the last stone comes too late to break it
    };
    for (const auto& [catches, shown, sale] : runs) {
        SCOPED_TRACE(catches);
        play.enter(Room::room_cwork);
        game().money = 0;
        run(catches);
        EXPECT_TRUE(play.shows(shown));
        for (int tap = 0; tap < 2 && play.shows(art::cave_sell); ++tap) play.tap(art::cave_sell, 0);
        EXPECT_EQ(game().money, sale);
    }
}

TEST_F(Cave, UnsoldDiamondsWaitForALaterSaleButNotForALaterVisit) {
    run("dddsss");
    play.tap(art::cave_button, cave_back);
    game().money = 701;
    play.tap(art::cave_button, cave_repair);
    run("");
    EXPECT_TRUE(play.shows("3/5"));
    for (int i = 0; i < 5; ++i) game().create<o_cw_diamond>(game().first<o_cw_bucket>()->pos);
    play.frames();
    play.tap(art::cave_sell, 0);
    play.tap(art::cave_button, cave_back);

    run("ddddd");
    play.tap(art::cave_button, cave_back);
    play.tap(art::cave_button, cave_exit);
    ASSERT_TRUE(play.until([&] { return game().in(Room::room_street); }, 60));
    EXPECT_EQ(play.stored("stats", "stat", "money"), 401);
    play.enter(Room::room_cwork);
    run("");
    EXPECT_TRUE(play.shows("0/5"));
}

TEST_F(Cave, UpgradesAndRepairsNeedOneCoinMoreThanTheirPriceAndAreSavedAtOnce) {
    run("sss");
    play.tap(art::cave_button, cave_back);
    play.tap(art::cave_button, cave_start);
    EXPECT_FALSE(play.shows(art::cave_bucket)) << "a broken bucket starts no run";
    expect_costs(art::cave_button, cave_repair, 700);

    expect_costs(art::cave_upgrade, 0, 1000);
    EXPECT_EQ(play.stored("stats", "CAVE", "CurrentBucket"), 1);
    expect_costs(art::cave_upgrade, 1, 2000);
    EXPECT_EQ(play.stored("stats", "CAVE", "CurrentBucket"), 2);
    game().money = 9000;
    play.tap(art::cave_upgrade, 2);
    EXPECT_EQ(game().money, 9000);

    play.start_in(Room::room_cwork);  // the best bucket, but again with two of its six lives
    expect_costs(art::cave_button, cave_repair, 1400);
    run("ssssss");
    EXPECT_TRUE(play.shows("0/15"));
}

TEST_F(Cave, WhatTouchesTheRimOfEachBucketIsCaughtAndWhatPassesBesideItIsNot) {
    constexpr double rim_reach[]{142, 166, 188};  // from the middle, in the units of the bucket's picture
    constexpr double drawn_scale = 0.3;
    for (int kind = 0; kind < 3; ++kind) {
        for (const bool diamond : {true, false}) {
            // The smallest gem or stone reaches 26 pixels from its middle, the largest 35.
            for (const auto& [beside, caught] : {std::pair{20.0, true}, {40.0, false}}) {
                SCOPED_TRACE(testing::Message()
                             << "bucket " << kind << (diamond ? ", diamond " : ", stone ") << beside);
                play.enter(Room::room_cwork);
                game().cur_bucket = kind;
                game().money = 0;
                play.tap(art::cave_button, cave_start);
                play.frames();
                const Vec2 bucket = game().first<o_cw_bucket>()->pos;
                const Vec2 at = bucket + Vec2{rim_reach[kind] * drawn_scale + beside, -100 * drawn_scale - 4};
                if (diamond) {
                    game().create<o_cw_diamond>(at);
                } else {
                    game().create<o_cw_stone>(at);
                }
                play.frames();
                int left_near_the_rim = 0;
                for (const FallingThing& thing : game().all<FallingThing>())
                    left_near_the_rim += distance(thing.pos, at) < 10;
                EXPECT_EQ(left_near_the_rim, caught ? 0 : 1);
            }
        }
    }
}

/// The unit vector square to a line, turned to the right of the way from `from` to `to` on screen.
Vec2 square_to(Vec2 from, Vec2 to) {
    const Vec2 along = to - from;
    return Vec2{-along.y, along.x} / along.length();
}

TEST_F(Cave, EachBucketCatchesWhatTouchesItsDrawingAndNothingBesideIt) {
    // Points on the outlines of the bucket pictures, with the way out of the drawing and the half width of the line
    // drawn there, in the units of the picture: each pail narrows from its rim to its foot under an arched handle.
    constexpr double outline = 5;
    const struct {
        int kind;
        const char* where;
        Vec2 line;
        Vec2 out;
        double half_width;
        bool diamond;
    } edges[]{
        {0, "beside the foot of the wooden pail", {108, 120}, square_to({108, 120}, {140, -100}), outline, false},
        {1, "beside the middle of the enamel pail", {138, 15}, square_to({118, 130}, {158, -100}), outline, false},
        {2, "beside the middle of the gold pail", {-161, 10}, square_to({-178, -100}, {-144, 120}), outline, false},
        {0, "over the rope handle", {0, -227.5}, {0, -1}, 16, true},
        {1, "over the grip of the wire handle", {0, -254}, {0, -1}, outline, true},
        {2, "over the pearl handle", {0, -239}, {0, -1}, 24, true},
    };
    constexpr double drawn_scale = 0.3;
    for (const auto& edge : edges) {
        for (const auto& [clear, caught] : {std::pair{3.0, false}, {-3.0, true}}) {
            SCOPED_TRACE(testing::Message() << edge.where << (caught ? ", overlapping it" : ", just clear of it"));
            play.enter(Room::room_cwork);
            game().cur_bucket = edge.kind;
            play.tap(art::cave_button, cave_start);
            play.frames();
            const Vec2 bucket = game().first<o_cw_bucket>()->pos;

            // Dropped out of reach first, to learn how far it falls before it meets the bucket.
            FallingThing& thing = edge.diamond ? static_cast<FallingThing&>(game().create<o_cw_diamond>({0, -1000}))
                                               : game().create<o_cw_stone>({0, -1000});
            play.frames();
            const double fall = thing.pos.y + 1000;
            const double reach = thing.box().width() / 2;
            const Vec2 meets =
                bucket + (edge.line + edge.out * edge.half_width) * drawn_scale + edge.out * (reach + clear);
            thing.pos = meets - Vec2{0, fall};
            play.frames();
            int left_there = 0;
            for (const FallingThing& other : game().all<FallingThing>()) left_there += distance(other.pos, meets) < 1;
            EXPECT_EQ(left_there, caught ? 0 : 1);
        }
    }
}

TEST_F(Cave, ThingsFallOnceASecondAndThoseThatMissAreRemoved) {
    run("");
    game().destroy_all<o_cw_bucket>();
    int stones = 0, diamonds = 0;
    for (int second = 0; second < 200; ++second) {
        play.frames(60);
        stones += game().count<o_cw_stone>();
        diamonds += game().count<o_cw_diamond>();
        ASSERT_GE(game().count<FallingThing>(), 1);
        ASSERT_LE(game().count<FallingThing>(), 8);
    }
    EXPECT_NEAR(100.0 * diamonds / (stones + diamonds), 10, 6);
}

TEST_F(Cave, TheBucketFollowsThePointerAndStaysInAShrinkingWindow) {
    play.resize({1920, 1080});
    play.frames();
    run("");
    play.move_to({1900, 20});
    EXPECT_EQ(play.sprites(art::cave_bucket).front().at.x, 1872);
    play.resize({800, 500});
    play.frames();
    EXPECT_EQ(play.sprites(art::cave_bucket).front().at, (Vec2{752, 350}));
}

}  // namespace
}  // namespace tw
