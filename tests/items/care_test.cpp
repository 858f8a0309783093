/*
 * Plays out feeding, nursing, washing, throwing and dressing with the pointer and checks what
 * becomes of the pony and of the item. Care that depends on chance is run over many seeds and must
 * succeed for a set share of them, while single rules are tested on one pony in a prepared state.
 * Handles tell whether an item still exists, since one that is eaten, drunk or put on leaves the
 * room.
 */
#include <algorithm>

#include "item_play.h"
#include "items/crumbs.h"
#include "items/mouth_items.h"
#include "pony/particles.h"
#include "sounds.h"

// Caring for a pony as a player does it: from the inventory to the pony, with the pointer alone.

namespace tw {
namespace {

constexpr double newborn = 0;
constexpr double grown = 2.5;

constexpr int ponies = 40;

/// Ponies turn, sneeze and spit at random, so care is tried on many of them. Gives how many it worked for.
int successes(double year, const std::function<bool(ItemPlay&, o_pony&)>& care) {
    int count = 0;
    for (std::uint64_t seed = 1; seed <= ponies; ++seed) {
        ItemPlay play(year, seed);
        count += care(play, play.pony());
    }
    return count;
}

TEST(Care, ANewbornEatsTheOneAppleOfANewGame) {
    const auto feed = [](ItemPlay& play, o_pony& pony) {
        pony.pony_food = 500;
        // A handle and not a reference, because the apple may be eaten during the loop; the handle
        // then turns empty and ends it.
        const Handle apple = play.take(Stock::food_apples);
        play.frames(40);
        play.grab(*apple.get());
        for (int frame = 0; frame < seconds(10) && apple; ++frame) play.move_to(play.in_window(pony.pos));
        play.release();
        // The apple being gone is not enough: the food has to rise from 500 to above 800.
        return play.until([&] { return pony.pony_food > 800; }, seconds(20));
    };
    EXPECT_GE(successes(newborn, feed), 0.9 * ponies);
}

TEST(Care, ANewbornTakesTheBottleByTheSecondTry) {
    const auto nurse = [](ItemPlay& play, o_pony& pony) {
        pony.pony_water = 500;
        const Handle bottle = play.take(Stock::misc_milk);
        // A second try is made only if the bottle is still in the room after the first.
        for (int tries = 0; tries < 2 && bottle; ++tries) {
            play.frames(60);
            play.grab(*bottle.get());
            play.carry_to_pony();
            play.release();
        }
        return !bottle && play.until([&] { return pony.pony_water > 800; }, seconds(5));
    };
    EXPECT_GE(successes(newborn, nurse), 0.85 * ponies);
}

TEST(Care, DroppingAndCarryingNeverHurtButAHardThrowDoes) {
    const auto pelt = [](ItemPlay& play, o_pony& pony) {
        play.stock(Stock::misc_soap) = 1;
        const ItemBASE& soap = *play.take(Stock::misc_soap).get();
        play.frames(120);
        play.grab(soap);
        // The same soap at three speeds. The slow carry takes 90 frames for its way, and the brisk
        // one covers about 600 units in 20 frames, some 30 a frame. Neither may hurt.
        play.glide_in_room(pony.pos + Vec2{-600, -60}, 90);
        play.glide_in_room(pony.pos, 20);  // briskly, but stopping at the pony
        play.frames(30);
        play.glide_in_room(pony.pos + Vec2{-600, -60}, 90);
        play.frames(30);
        EXPECT_EQ(play.heard(sfx::hurt_cry), 0);

        // About 1000 units in 8 frames, some 125 a frame, on a path that leads through the pony.
        play.glide_in_room(pony.pos + Vec2{400, 0}, 8);
        play.release();
        return play.until([&] { return play.heard(sfx::hurt_cry) > 0; }, 30);
    };
    EXPECT_GE(successes(newborn, pelt), 0.9 * ponies);
    EXPECT_GE(successes(grown, pelt), 0.9 * ponies);
}

TEST(Care, AWetDirtyPonyIsSoapedAndBrushedCleanInTenSeconds) {
    const auto wash = [](ItemPlay& play, o_pony& pony) {
        const ItemBASE& soap = play.lay(Stock::misc_soap, 400);
        const ItemBASE& brush = play.lay(Stock::misc_brush, -400);
        pony.PonyIsDirty = true;
        pony.PonyIsWet = 3;

        play.grab(soap);
        play.carry_to_pony();
        // rub_until() gives the frames that it took, and the two counts are added below, so
        // soaping and brushing share the ten seconds. Carrying is not counted.
        const int soaping = play.rub_until([&] { return pony.PonyInSoap; }, seconds(10));
        play.release();
        // Soap alone does not clean; the brush has to follow.
        EXPECT_TRUE(pony.PonyIsDirty);

        play.grab(brush);
        play.carry_to_pony();
        return soaping + play.rub_until([&] { return !pony.PonyIsDirty; }, seconds(10)) < seconds(10);
    };
    // No pony may fail here, unlike in the tests that allow for chance.
    EXPECT_EQ(successes(grown, wash), ponies);
}

TEST(Care, APonyThatIsTurnedAwayTurnsToTheFoodThatWasPickedUpBesideIt) {
    ItemPlay play(newborn);
    const Handle apple = &play.lay(Stock::food_apples, 60);
    play.grab(*apple.get());
    // Turned away after the grab, so the pony has to turn round by itself before it can eat.
    play.pony().Side = true;
    ASSERT_TRUE(play.pony().Pony_taked);  // the press reached both
    for (int frame = 0; frame < seconds(30) && apple; ++frame) play.move_to(play.in_window(play.pony().pos));
    EXPECT_FALSE(apple);
    EXPECT_TRUE(play.game().exists<ItemFoodEmitter>());
}

// A brush held still on the pony makes no sound. When rubbed for 120 frames it is heard 5 to 20
// times, far less than once a frame, because each scrub waits for the sound of the last.
TEST(Scrub, NeedsAMovingHandAndWaitsForItsSound) {
    ItemPlay play;
    play.grab(play.lay(Stock::misc_brush));
    play.carry_to_pony();
    play.frames(60);
    const int before = play.heard(sfx::SoundShoosh);
    play.frames(60);
    EXPECT_EQ(play.heard(sfx::SoundShoosh), before);

    // The condition is never met, so the rubbing lasts all 120 frames.
    play.rub_until([] { return false; }, 120);
    EXPECT_GE(play.heard(sfx::SoundShoosh) - before, 5);
    EXPECT_LE(play.heard(sfx::SoundShoosh) - before, 20);
}

TEST(Scrub, KeepsThePaceOfItsSoundWhenSoundsAreOff) {
    const auto scrubs_in_two_seconds = [](bool sounds) {
        ItemPlay play;
        play.game().enable_sounds = sounds;
        play.grab(play.lay(Stock::misc_soap));
        play.carry_to_pony();
        // Each scrub of the soap blows one burst of bubbles.
        std::vector<Handle<o_part_soap>> seen;
        // Counts the bursts not met before and remembers them. Handles are kept because a burst
        // may vanish meanwhile, and its handle then matches no later one.
        const auto new_bursts = [&] {
            int count = 0;
            for (o_part_soap& burst : play.game().all<o_part_soap>()) {
                if (std::ranges::any_of(seen, [&](const auto& old) { return old == &burst; })) continue;
                seen.emplace_back(&burst);
                ++count;
            }
            return count;
        };
        // Bursts blown while the soap was carried over are marked as seen and not counted.
        new_bursts();
        int scrubs = 0;
        // Adds the new bursts at each check and then gives false, so that the rub runs its full
        // two seconds.
        play.rub_until([&] { return (scrubs += new_bursts(), false); }, seconds(2));
        EXPECT_EQ(play.heard(sfx::SoundShoosh) > 0, sounds);
        return scrubs;
    };
    const int heard = scrubs_in_two_seconds(true);
    EXPECT_GE(heard, 10);
    EXPECT_LE(heard, 40);
    // Exactly equal, so the pace cannot depend on whether a sound is really playing.
    EXPECT_EQ(scrubs_in_two_seconds(false), heard);
}

TEST(MouthItem, IsOnlyGivenCloseToAnEmptyMouthThatFacesThePlayer) {
    struct Case {
        const char* what;
        double away;
        bool turned, has_teat, dead;
        Key button;
        bool given;
    };
    // The first two cases differ only in the button that is let go. The others each break one
    // condition: distance, facing, an empty mouth or being alive.
    for (const Case& c : {Case{"within reach", 50, false, false, false, Key::left_button, true},
                          Case{"by the right button", 50, false, false, false, Key::right_button, true},
                          Case{"just out of reach", 53, false, false, false, Key::left_button, false},
                          Case{"turned away", 10, true, false, false, Key::left_button, false},
                          Case{"mouth full", 10, false, true, false, Key::left_button, false},
                          Case{"dead", 10, false, false, true, Key::left_button, false}}) {
        SCOPED_TRACE(c.what);
        ItemPlay play(newborn);
        ItemBASE& bottle = play.lay(Stock::misc_milk);
        play.grab(bottle);
        // Both buttons are down now, so either can be the one released.
        play.press(Key::right_button);

        o_pony& pony = play.pony();
        pony.Side = c.turned;
        pony.item_soska_on = c.has_teat;
        pony.DEAD = c.dead;
        // Placed directly and released with no frame run in between here, so the distance is
        // exactly the one in the case: 50 is near enough and 53 is not.
        bottle.pos = pony.pos + Vec2{c.away, 0};
        play.release(c.button);
        EXPECT_EQ(pony.item_bottle_on, c.given);
        // The bottle leaves the room exactly when the pony gets it, so it is neither doubled nor
        // lost.
        EXPECT_EQ(play.game().exists<ItemBottle>(), !c.given);
    }
}

// The nappy is on before the button is released. The second one finds the pony already wearing one
// and must stay in the room.
TEST(Nappy, GoesOnWhileStillCarriedAndOnlyOnce) {
    ItemPlay play;
    const Handle first = &play.lay(Stock::misc_nappy, 400);
    const Handle second = &play.lay(Stock::misc_nappy, -400);
    for (const Handle<ItemBASE>& nappy : {first, second}) {
        play.grab(*nappy.get());
        play.carry_to_pony();
        EXPECT_TRUE(play.pony().item_pampers_on);
        play.release();
    }
    EXPECT_FALSE(first);
    EXPECT_TRUE(second);
}

}  // namespace
}  // namespace tw
