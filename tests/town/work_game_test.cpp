/*
 * Plays the workshop room through simulated taps and checks what is drawn, heard, earned and
 * stored. The fixture enters the room and waits for the bench before each of its tests, which then
 * strike stones, change the stone or buy pickaxes. Stored values are read after leave(), once the
 * street has been reached. The two layout tests do without the fixture, since they need a new Play
 * for each window size, and compare rectangles of what was drawn.
 */
#include <gtest/gtest.h>

#include "art/shops.h"
#include "art/work.h"
#include "sounds.h"
#include "support/play.h"

namespace tw {
namespace {

class Workshop : public testing::Test {
protected:
    void SetUp() override {
        play.start_in(Room::room_work);
        arrive();
    }

    // A failed ASSERT returns from this helper alone. During SetUp that skips the test body, but a
    // test that calls arrive() itself carries on.
    void arrive() {
        ASSERT_TRUE(play.until([&] { return play.shows(art::work_bench); }, 130));
    }
    void leave() {
        play.tap(art::SPHudPartsMenu, 0);
        ASSERT_TRUE(play.until([&] { return game().in(Room::room_street); }, 123));
    }
    // The tap only starts the blow, and the frames after it let the blow land, so a caller can
    // check strength or money at once.
    void strike() {
        play.tap({game().CW, game().CH});
        play.frames();
    }
    // Finds the selector by its first medallion with frame 0 and taps beside it: +1 taps 96 scaled
    // units to the right, -1 as far to the left.
    void select(int step) { play.tap(play.sprites(art::work_medallion, 0).front().at + Vec2{96 * step * game().A, 0}); }
    Game& game() { return play.game(); }

    Play play;
};

TEST_F(Workshop, EachKindOfStoneTakesItsBlowsAndPaysItsReward) {
    const std::pair<int, int> blows_and_rewards[]{{1, 1},  {1, 2},  {1, 5},  {1, 10},   {2, 15},  {3, 20},
                                                  {4, 25}, {5, 30}, {9, 50}, {14, 100}, {27, 200}};
    // This pickaxe has power 30, which the blow counts rest on: strength 800 holds after 26 blows
    // (780) and breaks at the 27th (810).
    game().last_pickaxe = 4;
    for (const auto& [blows, reward] : blows_and_rewards) {
        SCOPED_TRACE(reward);
        game().money = 0;
        // Strikes all but the last blow, so that a reward paid too early shows. For a stone of one
        // blow the loop does nothing.
        for (int blow = 1; blow < blows; ++blow) strike();
        EXPECT_EQ(game().money, 0);
        strike();
        EXPECT_EQ(game().money, reward);
        EXPECT_TRUE(play.shows(art::work_fragment));
        select(+1);
    }
    // The loop also selects onwards after the last stone, which has to leave that stone selected.
    EXPECT_TRUE(play.shows("Diamond#(Strength 800)"));
    EXPECT_TRUE(play.shows("Stones crashed: 11"));
    play.frames(90);
    EXPECT_FALSE(play.shows(art::work_fragment));

    leave();
    EXPECT_EQ(play.stored("stats", "stat", "i_stonesbreak"), 11);
}

TEST_F(Workshop, ABlowLandsOnTheSecondStepAndChangingTheStoneForgetsIt) {
    play.tap({game().CW, game().CH});
    EXPECT_TRUE(play.shows("Stone strength: 4#"));
    play.frames();
    EXPECT_TRUE(play.shows("Stone strength: 3#"));
    EXPECT_FALSE(play.shows("Touch!"));
    play.frames(14);
    EXPECT_TRUE(play.shows("Touch!"));

    select(-1);  // there is nothing softer
    EXPECT_TRUE(play.shows("Stone strength: 3#"));
    // Moving away and back restores the full strength of 4, whereas the refused move above kept
    // the damage.
    select(+1);
    select(-1);
    EXPECT_TRUE(play.shows("Stone strength: 4#"));
}

TEST_F(Workshop, EachPickaxeCostsExactlyItsPriceAndIsKept) {
    const std::pair<int, int> prices_and_powers[]{{100, 2}, {300, 6}, {1000, 12}, {2000, 30}};
    for (int level = 0; const auto& [price, power] : prices_and_powers) {
        SCOPED_TRACE(price);
        // One coin short must change neither the money nor the pickaxe.
        game().money = price - 1;
        play.tap(art::work_medallion, 1);
        EXPECT_EQ(game().money, price - 1);
        EXPECT_EQ(game().last_pickaxe, level);

        game().money = price;
        play.tap(art::work_medallion, 1);
        leave();
        EXPECT_EQ(play.stored("stats", "stat", "money"), 0);
        // The increment also moves the loop on to the next level; the macro evaluates its argument
        // once.
        EXPECT_EQ(play.stored("stats", "stat", "i_pickaxe_level"), ++level);

        // Comes back from the street, so the power shown must have outlasted the visit.
        play.start_in(Room::room_work);
        arrive();
        EXPECT_TRUE(play.shows("Pickaxe power: " + std::to_string(power) + ")"));
    }
    EXPECT_FALSE(play.shows(art::work_medallion, 1));
}

TEST_F(Workshop, TapsOnTheWayThereAndBackDoNothing) {
    play.enter(Room::room_work);
    strike();
    EXPECT_TRUE(play.shows("Go to work..."));
    arrive();
    play.tap(art::SPHudPartsMenu, 0);
    // Strikes without waiting for the street, while the way home is still being shown.
    strike();
    EXPECT_TRUE(play.shows("Going home"));
    EXPECT_EQ(play.heard(sfx::pickaxe_swing), 0);
}

TEST(WorkshopLayout, TheCountLineKeepsClearOfTheStoneSelectorInAnyWindow) {
    for (const Vec2 window : {Vec2{800, 1080}, Vec2{800, 500}, Vec2{1280, 800}, Vec2{1920, 1080}}) {
        Play play({.window = window});
        play.start_in(Room::room_work);
        ASSERT_TRUE(play.until([&] { return play.shows(art::work_bench); }, 130));
        const std::vector<TextDraw> texts = play.texts();
        const auto count = std::ranges::find_if(texts, [](const TextDraw& t) { return t.text.starts_with("Stones"); });
        // Stops here if the line is absent, as the code below dereferences the iterator.
        ASSERT_NE(count, texts.end());
        const Rect line = play.game().canvas.measure(count->text, count->at, count->style);
        for (const Sheet* sheet : {&art::work_medallion, &art::work_arrow}) {
            for (const SpriteDraw& drawn : play.sprites(*sheet)) {
                const Rect picture = sheet->bounds(drawn.frame).scaled(std::abs(drawn.look.scale.x)).moved(drawn.at);
                EXPECT_FALSE(picture.overlaps(line)) << sheet->name << " in " << window.x << "x" << window.y;
            }
        }
    }
}

TEST(WorkshopLayout, TheStrengthBarLiesWithinItsRugInAnyWindow) {
    constexpr Rect rug{-188, 98, 188, 198};  // in the backdrop's own units, from its middle
    constexpr Colour full_bar{124, 197, 118};
    for (const Vec2 window : {Vec2{800, 1080}, Vec2{800, 500}, Vec2{1280, 800}, Vec2{1920, 1080}}) {
        Play play({.window = window});
        play.start_in(Room::room_work);
        ASSERT_TRUE(play.until([&] { return play.shows(art::work_bench); }, 130));
        const SpriteDraw backdrop = play.sprites(art::work_backdrop).at(0);
        const Scale stretch = backdrop.look.scale;
        // Carries the rug into window coordinates, each axis by its own stretch: with a stretch.x
        // of 2, its right edge lies 376 from the backdrop's middle.
        const Rect plate =
            Rect{rug.left * stretch.x, rug.top * stretch.y, rug.right * stretch.x, rug.bottom * stretch.y}.moved(
                backdrop.at);

        int bars = 0;
        for (const Draw& draw : play.picture().gui) {
            const auto* box = std::get_if<BoxDraw>(&draw);
            if (!box || box->paint.colour != full_bar) continue;
            ++bars;
            EXPECT_TRUE(box->box.left >= plate.left && box->box.right <= plate.right && box->box.top >= plate.top &&
                        box->box.bottom <= plate.bottom)
                << window.x << "x" << window.y;
        }
        // Without this count the test would also pass if no bar was drawn.
        EXPECT_EQ(bars, 1) << window.x << "x" << window.y;
    }
}

}  // namespace
}  // namespace tw
