/*
 * Drives a pony through its sequences by writing flags and needs straight into its fields, playing
 * a counted number of frames, and reading back the fields, the sounds and the objects in the game.
 * `timeline` turns one run into a string, so a sound or an ending that moves by one frame fails a
 * test. Many of the counts follow on from the frames played before them in the same test, so
 * adding a frame early on shifts what comes after.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include "items/crumbs.h"
#include "items/dropping.h"
#include "items/mouth_items.h"
#include "pony/life/startle.h"
#include "pony/particles.h"
#include "sounds.h"
#include "support/keeper.h"

namespace tw {
namespace {

/// Plays until a flag of the pony is cleared, and tells what was heard in the room on which frame.
std::string timeline(Keeper& play, const bool& running, int most = 1000) {
    std::string told;
    int frame = 0;
    // `running` refers to the pony's own field, so each pass reads it afresh. It is tested before
    // `frame` is raised, so a flag cleared during frame 60 gives "60 over", and one that was never
    // set gives "0 over". When the limit ends the run instead, the flag is still set and the
    // string ends in "on".
    while (running && frame++ < most) {
        // Emptied before every frame, so that what the list holds afterwards belongs to this frame
        // number.
        play.speaker.played.clear();
        play.frames_unposed(1);
        for (const Playback& playback : play.speaker.played) {
            if (playback.source) told += fmt::format("{} {}, ", frame, playback.sound->name);
        }
    }
    return told + (running ? "on" : fmt::format("{} over", frame));
}

/// A food that hangs still in the air.
LooseItem& offer(Keeper& play, FoodClass food_class, Vec2 from_head = {0, -110}) {
    auto& food = play.game().create<LooseItem>(play.pony().my_rag_head.position() + from_head, BodyPlan{.radius = 8});
    food.food_class = food_class;
    return food;
}

TEST(Sequences, EachSoundsAndEndsOnItsFramesAndCanFollowItselfAtOnce) {
    const std::pair<bool o_pony::*, const char*> sequences[]{
        {&o_pony::pain, "5 squeak, 60 over"},
        {&o_pony::Chih, "15 sniff, 45 sniff, 75 sniff, 100 SV_aah, 270 sneeze, 281 over"},
        {&o_pony::Zevok, "1 yawn, 191 over"},
        {&o_pony::ICrapDown, "60 squeak, 121 over"},
        {&o_pony::EatingOver, "10 swallow, 70 over"},
        {&o_pony::EatingOverB, "1 spit, 100 over"},
        {&o_pony::IsSleepEnd, "3 yawn, 70 over"},
        {&o_pony::SmEm_like, "1 like, 1 over"},
    };
    // The second turn sets the flag again with no frame in between and expects the same string, so
    // a counter left over from the first turn would show up as shifted numbers.
    for (const auto& [flag, expected] : sequences) {
        Keeper play;
        for (int turn = 0; turn < 2; ++turn) {
            // A sequence can leave a cough behind, as spitting out a mouthful does in the pain
            // test below, and its sounds would mix into the next turn's string.
            play.pony().Kashel = false;
            play.pony().*flag = true;
            EXPECT_EQ(timeline(play, play.pony().*flag), expected);
        }
    }
}

TEST(Sequences, ACoughRepeatsEveryEighteenFramesAndTheLastTakesTwentyOne) {
    Keeper play;
    for (int fit = 0; fit < 5; ++fit) {
        play.pony().Kashel = true;
        const std::string told = timeline(play, play.pony().Kashel);
        // `timeline` writes one comma after each sound, so the commas count the coughs. The length
        // of a fit is read from the run, not fixed here. Two coughs must end in "19 cough, 39
        // over": 18 * 2 - 17 and 18 * 2 + 3. A different sound in between would raise the count
        // and break the match.
        const int coughs = static_cast<int>(std::ranges::count(told, ','));
        EXPECT_TRUE(told.ends_with(fmt::format("{} cough, {} over", 18 * coughs - 17, 18 * coughs + 3))) << told;
    }
}

TEST(Sequences, AScreamDropsTheBottleAndLeavesAFrightThatQuietAndFoodCalm) {
    Keeper play;
    o_pony& pony = play.pony();
    pony.item_bottle_on = pony.Scream = pony.Side = true;
    pony.item_bottle_emkost = 40;
    pony.Bumplast = 0;
    play.frames();
    EXPECT_FALSE(pony.item_bottle_on || pony.Side);
    EXPECT_TRUE(pony.Kashel);
    ASSERT_TRUE(play.game().exists<ItemBottle>());
    EXPECT_EQ(play.game().first<ItemBottle>()->emkost, 40);
    play.game().destroy_all<ItemBottle>();

    // With the frame before and the one after, this makes 60: the scream still runs at 59 and
    // gives way to the fright on the 60th.
    play.frames(58);
    EXPECT_TRUE(pony.Scream && !pony.scare);
    play.frames();
    EXPECT_TRUE(!pony.Scream && pony.scare && pony.shake);
    play.frames(30);
    EXPECT_TRUE(pony.shake_active);

    // Counted from the end of the scream, the fright is still there after 30 + 310 = 340 frames
    // and gone on the next. The upset outlasts it by exactly 400 more.
    play.frames(310);
    EXPECT_TRUE(pony.scare);
    play.frames();
    EXPECT_FALSE(pony.scare || pony.shake || pony.shake_active || pony.cry);
    play.frames(399);
    EXPECT_TRUE(pony.Emotion);
    play.frames();
    EXPECT_FALSE(pony.Emotion);
}

TEST(Sequences, CryingBeatsLaughingAndTheTeatHushesIt) {
    Keeper play;
    o_pony& pony = play.pony();
    // All three at once: crying must clear the laugh, while the teat keeps the crying silent
    // without ending it.
    pony.cry = pony.laugh = pony.item_soska_on = true;
    play.frames(100);
    EXPECT_TRUE(pony.cry && !pony.laugh);
    EXPECT_EQ(play.heard(sfx::SV_cry), 0);
    pony.item_soska_on = false;
    play.frames(20);
    EXPECT_EQ(play.heard(sfx::SV_cry), 1) << "one voice at a time";

    // Crying has to go first, since it would win over the laugh again.
    pony.cry = false;
    pony.laugh = pony.scare = true;
    play.frames(20);
    EXPECT_FALSE(pony.scare || pony.Emotion);
    EXPECT_EQ(play.heard(sfx::S_laugh), 1);
}

TEST(Sleep, ATiredPonyDropsOffSleepsItsFillAndWakes) {
    Keeper play;
    o_pony& pony = play.pony();
    // Set so that the single frame below is enough to start it dropping off. Otherwise `timeline`
    // would find the flag clear and return "0 over".
    pony.pony_sleep = 50.005;
    play.frames();
    const double food = pony.pony_food;
    EXPECT_EQ(timeline(play, pony.IsSleepStart), "3 yawn, 140 murmur, 220 murmur, 300 murmur, 380 over");
    // The limit of 302 cuts this off just after the second breath in, hence "on" and no ending.
    EXPECT_EQ(timeline(play, pony.IsSleep, 302), "2 sleep_breath_in, 150 sleep_breath_out, 301 sleep_breath_in, on");
    EXPECT_EQ(pony.Eye0, 4);

    // It is well into a breath when it has rested enough.
    pony.pony_sleep = 930;
    ASSERT_TRUE(play.until([&] { return pony.IsSleepEnd; }, 121));
    EXPECT_NEAR(pony.pony_food, food, 1e-6);
    // One frame less than the "3 yawn, 70 over" of the table above, because `until` has already
    // played the frame on which the flag was set.
    EXPECT_EQ(timeline(play, pony.IsSleepEnd), "2 yawn, 69 over");
    EXPECT_TRUE(pony.awake() && !pony.Emotion);
}

TEST(Sleep, AStartleWakesItUpsetFromEitherPhase) {
    // Dropping off takes 380 frames, so 100 lands within it and 500 in the sleep proper. Each
    // phase has its own waking time, checked on the last frame asleep and the first awake.
    for (const auto& [slept, waking_takes] : {std::pair{100, 35}, {500, 69}}) {
        Keeper play;
        o_pony& pony = play.pony();
        pony.pony_sleep = 40;
        play.frames(slept);
        pony.Bumplast = 0;
        startle(pony, {.grimace = 3, .flail = 3, .squeak = 3});
        play.frames(waking_takes - 1);
        EXPECT_FALSE(pony.awake());
        play.frames();
        EXPECT_TRUE(pony.awake() && pony.Emotion);
    }
}

TEST(Sleep, APonyThatStartsCryingAsItDropsOffCanStillBeFed) {
    Keeper play;
    o_pony& pony = play.pony();
    pony.pony_food = 5;
    pony.pony_sleep = 40;
    play.frames_unposed(10);
    ASSERT_TRUE(pony.cry);
    // The handle turns empty once the food is gone, which is how these tests see that it was
    // eaten.
    const Handle<LooseItem> food = &offer(play, FoodClass::apple, {0, -60});
    EXPECT_TRUE(play.until([&] { return !food; }, 200));
}

TEST(Eating, ItStaresBitesChewsAndIsFedByTheFoodsClass) {
    struct Case {
        FoodClass food;
        double gain;
        bool upset;
    };
    for (const Case& c : {Case{FoodClass::apple, 400, false}, Case{FoodClass::cake, 600, false},
                          Case{FoodClass::icecream, 200, false}, Case{FoodClass::carrot, 400, true}}) {
        Keeper play;
        o_pony& pony = play.pony();
        pony.pony_food = 300;
        pony.Emotion = c.upset;
        const Handle<LooseItem> food = &offer(play, c.food);
        // The food must survive frame 90, or 120 for an upset pony, and be gone on the next.
        play.frames_unposed(c.upset ? 120 : 90);
        EXPECT_TRUE(food);
        play.frames_unposed(1);
        EXPECT_FALSE(food);
        EXPECT_EQ(play.game().count<ItemFoodEmitter>(), 1);

        pony.Emotion = false;
        // The chews come 25 frames apart, and the limit of 83 stops short of a fourth at that
        // pace.
        EXPECT_EQ(timeline(play, pony.Eating, 83), "10 chew, 35 chew, 60 chew, on");
        ASSERT_TRUE(play.until([&] { return !pony.Eating && !pony.EatingOver; }, 1000));
        EXPECT_NEAR(pony.pony_food, 300 + c.gain, 12);
        // Half of what the food gives, to the digit: 300 for the cake's 600.
        EXPECT_EQ(pony.pony_shit, c.gain / 2);
    }
}

TEST(Eating, PainMakesItSpitTheMouthfulOutForNothing) {
    Keeper play;
    o_pony& pony = play.pony();
    offer(play, FoodClass::cake);
    play.frames_unposed(120);
    ASSERT_TRUE(pony.Eating);
    pony.pain = true;
    play.frames(100);
    EXPECT_EQ(play.heard(sfx::spit), 1);
    EXPECT_TRUE(pony.Kashel && pony.Emotion);
    EXPECT_LT(pony.pony_food, 900);
}

TEST(Eating, ItFollowsAFoodOutOfReachWithItsEyesAndLeavesItWhileItsMouthIsFull) {
    Keeper play;
    o_pony& pony = play.pony();
    for (const auto& [bearing, eye] : {std::pair{0, 9}, {45, 10}, {90, 3}, {135, 4}, {180, 5}, {270, 7}}) {
        // The bearing is added to the head's own angle, so the expected eye holds however the head
        // is tilted. The eye's number rises by one for every 45 degrees in these pairs and wraps
        // from 10 to 3 between 45 and 90.
        LooseItem& food = offer(play, FoodClass::pear, polar(400, bearing + pony.Pos_head.r));
        play.frames_unposed(2);
        EXPECT_EQ(pony.Eye, eye) << bearing;
        // Removed before the next bearing, so that there is one food at a time to look at.
        food.destroy();
    }

    pony.item_soska_on = true;
    const Handle<LooseItem> food = &offer(play, FoodClass::pear);
    play.frames_unposed(200);
    EXPECT_TRUE(food);
}

TEST(Drinking, ItGulpsUntilItIsNearlyFullAndAGrabTakesTheBottleNotThePony) {
    Keeper play;
    o_pony& pony = play.pony();
    pony.pony_water = 800;
    pony.item_bottle_on = true;
    play.frames_unposed(62);
    EXPECT_EQ(play.heard(sfx::gulp), 2);
    // A hundred more frames bring just one more gulp, so it stopped drinking short of full and not
    // for lack of time.
    play.frames_unposed(100);
    EXPECT_EQ(play.heard(sfx::gulp), 3);
    EXPECT_NEAR(pony.pony_water, 978.4, 0.1);

    play.grab(pony);
    play.frames();
    const auto* bottle = play.game().first<ItemBottle>();
    ASSERT_TRUE(bottle);
    EXPECT_TRUE(bottle->held());
    EXPECT_EQ(bottle->emkost, 100);
    EXPECT_FALSE(pony.Pony_taked || pony.item_bottle_on);
}

TEST(Relieving, DroppingsFallOnlyFromALoosePonyWithoutANappy) {
    struct Case {
        double year;
        bool nappy;
        Pose last_pose;
        bool droppings;
    };
    // Each later case changes one thing in the first: a nappy, the age, or the last pose. The need
    // is emptied in all four, and only the droppings differ.
    for (const Case& c : {Case{2.5, false, Pose::none, true}, Case{2.5, true, Pose::none, false},
                          Case{0, false, Pose::none, false}, Case{2.5, false, Pose::sit_on_toilet, false}}) {
        Keeper play(test_pony(c.year));
        o_pony& pony = play.pony();
        pony.item_pampers_on = c.nappy;
        pony.Animation = c.last_pose;
        pony.pony_shit = 1100;
        play.frames_unposed(61);
        EXPECT_EQ(pony.pony_shit, 0);
        EXPECT_EQ(play.game().exists<ItemCrap>(), c.droppings);
    }
}

TEST(Washing, ItTakesWaterThenSoapThenTheBrushAndAPonyOutOfItsSwaddle) {
    struct Case {
        double year, wetness;
        bool foams, washed;
    };
    for (const Case& c :
         {Case{2.5, 3, true, true}, Case{2.5, 0, false, false}, Case{2.5, 0.4, true, false}, Case{0, 3, true, false}}) {
        Keeper play(test_pony(c.year));
        o_pony& pony = play.pony();
        pony.PonyIsDirty = true;
        pony.PonyIsWet = c.wetness;
        // The frame is played in the loop's step, after the body, so each stroke is taken up by a
        // frame of its own.
        for (int stroke = 0; stroke < 6; ++stroke, play.frames()) pony.ToSoap += 0.4;
        EXPECT_EQ(pony.PonyInSoap, c.foams);
        for (int stroke = 0; stroke < 5; ++stroke, play.frames()) pony.ToShoosh += 0.5;
        EXPECT_EQ(pony.PonyIsDirty, !c.washed);
        EXPECT_EQ(play.game().count<o_part_soap>(), c.washed ? 5 : 0);
        play.frames(480);
        EXPECT_FALSE(pony.PonyInSoap) << "foam wears off";
    }
}

TEST(Washing, AHoseDropWetsItAndItDripsUntilItDries) {
    Keeper play;
    o_pony& pony = play.pony();
    for (int drop = 0; drop < 10; ++drop, play.frames()) {
        play.game().create<o_part_waterhose>(pony.pos + Vec2{0, -150}).body.set_velocity({0, 12});
    }
    play.frames(30);
    EXPECT_GT(pony.PonyIsWet, 2.9);
    EXPECT_TRUE(play.until([&] { return play.game().exists<o_part_wetbodywaterdown>(); }, 60));
    // Long enough to dry below 0.5, by which point the last drip must be gone as well.
    play.frames(2600);
    EXPECT_LT(pony.PonyIsWet, 0.5);
    EXPECT_FALSE(play.game().exists<o_part_wetbodywaterdown>());
}

}  // namespace
}  // namespace tw
