/*
 * Runs the simulation frame by frame and checks how a pony ages, speaks, starves and passes
 * between rooms, reading both its live fields and the values stored in its file. Some tests add
 * files to a Play and only then start a room; the others get a running room from a Keeper.
 * Entering a room replaces the pony object, so a test asks for the pony again afterwards. What has
 * to outlive that change is looked up in the new object or on disk.
 */
#include <gtest/gtest.h>

#include <set>
#include "app/hud_buttons.h"

#include "core/texts/phrases.h"
#include "pony/chat.h"
#include "pony/soul.h"
#include "support/keeper.h"

namespace tw {
namespace {

std::string saying(const o_pony& pony) {
    const o_chat* bubble = pony.MyDialog.get();
    return bubble ? bubble->dialog_text : "";
}

TEST(Lifetime, FromBirthThroughBothBirthdaysAndNeglectToTheEnd) {
    Play play;
    const std::string file = play.add_pony_file(test_pony(0));
    play.start_in(Room::room_game);
    o_pony& pony = play.pony();
    // A frame adds 1/10,000 of a year. Starting the room may already have aged the pony, so the
    // frames lived are subtracted: after 2 of them, 9,997 more bring it to 0.9999, one frame short
    // of its first birthday.
    const int lived = static_cast<int>(std::lround(pony.year * 10'000));

    play.frames(9'999 - lived);
    EXPECT_TRUE(pony.InBondages);
    play.frames();
    EXPECT_FALSE(pony.InBondages || pony.year_draw_hair);
    EXPECT_EQ(saying(pony), text::pony_grow_up_1.eng);
    play.frames(10'000);
    EXPECT_TRUE(pony.year_draw_hair);
    EXPECT_EQ(saying(pony), text::pony_grow_up_2.eng);
    // From year 2, 6,000 frames would lead to 2.6; the exact 2.5 shows that growth stops there.
    play.frames(6'000);
    EXPECT_EQ(pony.year, 2.5);
    EXPECT_NEAR(pony.Main_scale, 0.328, 0.001);
    EXPECT_EQ(play.stored(file, "DATA", "year"), 2.5);

    // Nobody feeds it.
    ASSERT_TRUE(play.until([&] { return pony.Emotion; }, 60'000));
    EXPECT_NEAR(pony.pony_food, 200, 3);
    ASSERT_TRUE(play.until([&] { return pony.cry; }, 30'000));
    EXPECT_NEAR(pony.pony_water, 50, 3);
    ASSERT_TRUE(play.until([&] { return pony.DEAD; }, 10'000));
    EXPECT_FALSE(pony.cry);

    // The frame of death leaves the timer at 30, and the very next frame already takes one off and
    // stores DEAD.
    EXPECT_EQ(pony.pony_dead_timer, 30);
    play.frames();
    EXPECT_EQ(pony.pony_dead_timer, 29);
    EXPECT_EQ(play.stored(file, "DATA", "DEAD"), 1);
    // At 0 the pony is still there to be read. One more frame removes it together with its soul,
    // after which `pony` must not be used.
    play.frames(seconds(30));
    EXPECT_EQ(pony.pony_dead_timer, 0);
    play.frames();
    EXPECT_FALSE(play.game().exists<o_pony>() || play.game().exists<o_pony_soul>());
    // Checked after quitting, so that a save made on the way out cannot bring the file back
    // unnoticed.
    play.quit();
    EXPECT_TRUE(pony_files(play.disk.area).empty());
}

TEST(Lifetime, ItEarnsByItsAgeAndNeitherEarnsNorGrowsWhileUpset) {
    Keeper play(test_pony(1.4), 1, Location::barbershop);  // where no other coins come in
    o_pony& pony = play.pony();
    const int money = play.game().money;
    play.frames(2 * 401);
    EXPECT_EQ(play.game().money, money + 4);

    pony.Emotion = true;
    pony.Bumplast = 0;
    const double year = pony.year;
    // The exact count matters: 802 calm frames paid four coins above, while here 801 pay nothing
    // and the next one pays two.
    play.frames(801);
    EXPECT_EQ(pony.year, year);
    EXPECT_EQ(play.game().money, money + 4);
    play.frames();
    EXPECT_EQ(play.game().money, money + 6);
}

TEST(Lifetime, TheActionBarOutlastsItsPonyUntilItIsClosed) {
    Keeper play;
    play.game().interact_pony = &play.pony();
    play.game().interactive_pony = play.pony().interactive_mode = true;
    play.pony().removal.set(1);
    play.frames();
    // Talk is tapped first, when there is no longer a pony to talk to; close has to come last
    // because it ends the mode that shows the bar.
    for (const HudIcon button : {HudIcon::talk, HudIcon::close}) play.tap(art::SPHUD, static_cast<int>(button));
    EXPECT_FALSE(play.game().interactive_pony);
}

TEST(Needs, WhatItSaysFitsWhatItLacks) {
    using Phrases = std::span<const Text>;
    const Phrases food = text::pony_want_food, water = text::pony_want_water;
    struct Case {
        double food, water, sleep;
        Phrases phrases;
    };
    // Each food row expects its own ten phrases: 900 the first ten, 690 the next, down to 90 for
    // the last. In the final row food at 600, water at 300 and sleep at 900 leave it silent, so
    // the water and sleep rows can be traced to the one value they lower.
    for (const Case& c : {Case{900, 900, 900, food.subspan(0, 10)}, Case{690, 900, 900, food.subspan(10, 10)},
                          Case{490, 410, 900, food.subspan(20, 10)}, Case{290, 300, 900, food.subspan(30, 10)},
                          Case{90, 900, 900, food.subspan(40, 10)}, Case{600, 190, 900, water.subspan(0, 5)},
                          Case{600, 90, 900, water.subspan(5, 5)}, Case{600, 300, 90, text::pony_want_sleep},
                          Case{600, 300, 900, {}}}) {
        Keeper play;
        o_pony& pony = play.pony();
        std::set<std::string> said;
        for (int frame = 0; frame < 4000; ++frame) {
            // Needs drain as frames pass, so they are written back before each one to stay at the
            // row's values for all 4,000.
            pony.pony_food = c.food, pony.pony_water = c.water, pony.pony_sleep = c.sleep;
            play.frames();
            if (pony.MyDialog) said.insert(saying(pony));
        }
        // Works both ways: a silent row fails on any phrase, and the others fail if nothing was
        // said.
        EXPECT_EQ(said.empty(), c.phrases.empty());
        for (const std::string& line : said) {
            EXPECT_NE(std::ranges::find(c.phrases, line, &Text::eng), c.phrases.end()) << line;
        }
    }
}

TEST(Needs, ItsMouthMovesWhileItTalksAndAFullMouthCutsItShort) {
    Keeper play;
    o_pony& pony = play.pony();
    dialog_create(pony, "Hello");
    std::set<int> shapes;
    for (int frame = 0; frame < 100; ++frame, play.frames()) shapes.insert(pony.mouth);
    EXPECT_GT(shapes.size(), 3U);

    dialog_create(pony, "Mmm");
    pony.item_soska_on = true;
    EXPECT_TRUE(play.until([&] { return !pony.MyDialog; }, 100));
}

TEST(Soul, ItCarriesThePonysStateAndPlaceThroughAShop) {
    Keeper play;
    play.grab(play.pony());
    play.carry_to({3000, 2200});
    play.release();
    o_pony& before = play.pony();
    before.item_pampers_on = before.PonyIsDirty = before.IsSleepStart = true;
    before.item_ontoilet = before.item_onbed = before.item_onbath = true;  // carried, though nothing sets them
    before.Animation_Frame = 9;
    before.pony_sleep = 100;
    before.current_hair = 7;
    play.frames(100);
    // Copied out because `before` refers to an object that is gone once the shop is entered.
    const double x = before.pos.x;

    // The shop holds no pony object at all, so what reappears in the street must have been kept
    // outside it.
    play.enter(Room::room_shop);
    EXPECT_FALSE(play.game().exists<o_pony>());
    EXPECT_EQ(play.stored(play.file, "DATA", "cur_hair"), 7);
    play.enter(Room::room_street);
    const o_pony& after = play.pony();
    EXPECT_EQ(play.game().count<o_pony>(), 1);
    EXPECT_TRUE(play.game().pony_captured == &after);
    EXPECT_NEAR(after.pos.x, x, 5);
    EXPECT_TRUE(after.item_pampers_on && after.PonyIsDirty);
    EXPECT_TRUE(after.item_ontoilet && after.item_onbed && after.item_onbath);
    EXPECT_EQ(after.Animation_Frame, 9);
    EXPECT_TRUE(after.IsSleep && !after.IsSleepStart) << "one that was dropping off comes back asleep";

    play.pony().IsSleepExEnd = true;
    play.enter(Room::room_street);
    EXPECT_TRUE(play.pony().awake());
}

TEST(Soul, TheArrivalPointServesOneJourney) {
    Keeper play;
    play.pony().pony_layer = Location::beach;
    play.pony().soul_ref.get()->customPosition = true;
    play.enter(Room::room_beach);
    EXPECT_NEAR(play.pony().pos.x, 2371, 1);

    // Had the arrival point stayed in force, the second entry would put it at 2371 again instead
    // of where it was carried.
    play.grab(play.pony());
    play.carry_to({2700, 1800});
    play.enter(Room::room_beach);
    EXPECT_NEAR(play.pony().pos.x, 2700, 10);
}

TEST(Soul, APonyThatLivesElsewhereKeepsItsStoredPlace) {
    Play play;
    PonyRecord away = test_pony(2.5, "Away");
    away.pony_layer = Location::beach;
    const std::string file = play.add_pony_file(away, {5200, 2280});
    play.add_pony_file(test_pony());
    play.start_in(Room::room_game);
    EXPECT_EQ(play.game().count<o_pony>(), 1);
    // The beach is not entered in this run, so the place in the file must come through two rooms
    // and a quit unchanged.
    play.enter(Room::room_street);
    play.quit();
    EXPECT_EQ(play.stored(file, "DATA", "last_x"), 5200);
    EXPECT_EQ(play.stored(file, "DATA", "last_y"), 2280);
}

TEST(Soul, APonyWhoseFileNameIsAsLongAsTheDiskAllowsKeepsItsProgress) {
    Play play;
    const std::string file = "saves/" + std::string(249, 'n') + ".pony";  // 255 bytes
    // Renamed before the game starts, so the long name is the one it finds and has to save under.
    std::filesystem::rename(play.disk.area.full_path(play.add_pony_file(test_pony())), play.disk.area.full_path(file));
    play.start_in(Room::room_game);
    play.pony().pony_food = 123;
    play.quit();
    EXPECT_NEAR(play.stored(file, "DATA", "food"), 123, 1);
    // Progress written under another name would show up here as a second file.
    EXPECT_EQ(pony_files(play.disk.area).size(), 1U);
}

TEST(Soul, APonyFoundSeatedOccupiesItsSeatAgain) {
    Play play;
    PonyRecord record = test_pony();
    record.pony_layer = Location::barbershop;
    record.is_ragdoll = false;
    record.Animation = Pose::sit_on_chair;
    play.add_pony_file(record);
    play.start_in(Room::room_barbershop);
    EXPECT_TRUE(play.pony().seated());
    // Nobody put the pony on the chair in this run; the seat must be marked from the stored pose
    // alone.
    EXPECT_TRUE(nearest_seat(play.game(), Seat::chair, play.pony().pos)->zanyato);
}

TEST(Soul, ADeadPonyStartsItsCountdownAgainInEachRoom) {
    PonyRecord record = test_pony();
    record.DEAD = true;
    Keeper play(record);
    play.frames(seconds(10));
    EXPECT_EQ(play.pony().pony_dead_timer, 19);
    play.enter(Room::room_street);
    // The countdown is not carried over: 19 becomes 30 again on entry, and the first frame in the
    // new room takes it to 29.
    EXPECT_EQ(play.pony().pony_dead_timer, 30);
    play.frames();
    EXPECT_EQ(play.pony().pony_dead_timer, 29);
}

}  // namespace
}  // namespace tw
