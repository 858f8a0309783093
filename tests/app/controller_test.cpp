/*
 * Plays the game from launch to quit and checks what one run leaves for the next (language, room,
 * ponies, counters) and which keys and timers act in which room. A Play keeps its disk when it
 * launches again, so a test can change the files between two runs or find there what the first one
 * saved. Saved values are read from the disk and not from the running game. Timed rules are
 * counted in frames, 60 to the second, and several tests check the frame before the event as well
 * as the event itself.
 */
#include <gmock/gmock.h>

#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "art/hud.h"
#include "core/fades.h"
#include "core/panel.h"
#include "core/setpos.h"
#include "core/travel.h"
#include "pony/creation/creation_screen.h"
#include "pony/pony.h"
#include "sounds.h"
#include "support/moves.h"
#include "support/play.h"

namespace tw {
namespace {

TEST(StartUp, TakesTheLanguageFromTheOsOnlyOnceAndThenTrustsTheCodeOfTheLastSwitch) {
    Play play({.language = "ru"});
    play.launch();
    EXPECT_EQ(play.game().room(), Room::room_menu);
    EXPECT_TRUE(play.game().is_russian());

    // The first launch has stored its choice, so a new system language must no longer matter.
    play.system.os_language = "de";
    play.launch();
    EXPECT_TRUE(play.game().is_russian());

    // The two stored codes disagree, and the one under CORE has to win.
    play.disk.put("sets.ini", "[settings]\nfirst_run=0\nlang=RUS\n[CORE]\nLANG=ENG\n");
    play.launch();
    EXPECT_FALSE(play.game().is_russian());
}

TEST(Controller, ResumesInTheLastWorldRoom) {
    Play play;
    play.start_with_pony(Location::barbershop, {4096, 2310});
    // The workshop is no place to resume in, so the barbershop recorded before it must stay.
    play.enter(Room::room_work);
    play.launch();
    // A launch ends in the menu. This asks for the stored room directly, and the frame after it
    // lets the change take effect.
    resume_or_record_location(play.game());
    play.frames();
    EXPECT_EQ(play.game().room(), Room::room_barbershop);
}

TEST(Controller, PlayOpensTheLastWorldRoomOnlyWhereAPonyLivesAndNeverAnEmptyDive) {
    using enum Location;
    // The number 4 stands for the dive. With {beach}, 4 no pony is down there, so the first pony's
    // place opens. With {underwater}, 4 the diver is found and the dive opens. With {underwater},
    // 0 the last room has no pony and the first pony's place is the dive, so the beach opens in
    // its stead.
    const struct {
        std::vector<Location> ponies;
        int last_room;
        Room opens;
    } cases[]{
        {{street}, 0, Room::room_street},                // the game ended by the door
        {{beach}, 4, Room::room_beach},                  // or as the air ran out
        {{underwater}, 4, Room::room_underwater},        // or in the middle of a dive
        {{home, street}, 1, Room::room_street},          // the last room wins when a pony lives there
        {{barbershop, home}, 2, Room::room_barbershop},  // and otherwise the first pony's
        {{underwater}, 0, Room::room_beach},             // a diver is never stranded
        {{}, 4, Room::room_game},                        // with none, the new one is made at home
        {{}, 2, Room::room_game},                        //
        {{home}, 9, Room::room_game},                    // a stored room that is no room
    };
    for (const auto& [ponies, last_room, opens] : cases) {
        SCOPED_TRACE(testing::Message() << last_room << " " << ponies.size());
        Play play;
        for (std::size_t k = 0; k < ponies.size(); ++k) {
            // The names differ so that the second pony does not take the place of the first.
            PonyRecord pony = test_pony(2.5, k == 0 ? "First" : "Second");
            pony.pony_layer = ponies[k];
            play.add_pony_file(pony);
        }
        play.disk.put("stats", "[ROOM]\nLASTROOM=" + std::to_string(last_room) + "\n");
        launch_and_play(play);
        play.frames();
        EXPECT_EQ(play.game().room(), opens);
        EXPECT_EQ(play.game().exists<o_pony>(), !ponies.empty());
        EXPECT_EQ(is_open(play.game(), PanelKind::creation), ponies.empty());
    }
}

TEST(Controller, AGameThatEndsOnTheWayToAnotherRoomResumesThereWithThePony) {
    const struct {
        Location from;
        double x;
        std::optional<HudIcon> exit;  ///< None: the dive, which ends by itself.
        Location to;
    } cases[]{
        {Location::home, 2080, HudIcon::door, Location::street},
        {Location::street, 2300, HudIcon::home, Location::home},
        {Location::beach, 5000, HudIcon::dive, Location::underwater},
        {Location::underwater, 4096, std::nullopt, Location::beach},
    };
    for (const auto& [from, x, exit, to] : cases) {
        SCOPED_TRACE(static_cast<int>(from));
        Play play;
        const std::string file = play.start_with_pony(from, {x, 2310});
        if (exit) {
            play.tap(*exit);
        } else {
            // The air lasts about 100 seconds; the fade must begin within one second more.
            ASSERT_TRUE(play.until([&] { return play.game().exists<part_blackend>(); }, seconds(101)));
        }
        // Half a second is in the middle of the fade, before the room changes: the Travel test
        // below still finds the old room 59 frames after the last call.
        play.frames(seconds(0.5));
        play.quit();
        // The room and the pony's place are stored in different files. Both must already name the
        // destination, or the next launch would look for the pony in the wrong room.
        EXPECT_EQ(play.stored("stats", "ROOM", "LASTROOM"), static_cast<int>(to));
        EXPECT_EQ(play.stored(file, "DATA", "layer"), static_cast<int>(to));

        launch_and_play(play);
        play.frames();
        EXPECT_EQ(play.game().room(), room_of(to));
        EXPECT_EQ(play.game().count<o_pony>(), 1);
    }
}

/// What the pony's own developer keys can change about it.
auto developer_looks(const o_pony& pony) {
    // The tuple holds copies, so a result taken earlier keeps its values when the pony changes.
    return std::tuple{
        pony.current_hair, pony.Main_scale, pony.Animation,       pony.Side,          pony.Wing,       pony.scare,
        pony.cry,          pony.laugh,      pony.item_pampers_on, pony.item_soska_on, pony.InBondages, pony.Zevok,
        pony.Eating,       pony.Kashel,     pony.SmEm_like};
}

TEST(Controller, OnlyEscapeAndTheScreenshotKeyActWhileAPonyIsBeingMade) {
    // These helpers return steps that run later against a Play, so the keys are captured by value;
    // references would be dead by then.
    const auto strokes = [](std::vector<Key> keys) {
        return [keys](Play& play) {
            for (const Key key : keys) play.stroke(key);
        };
    };
    const auto holding = [](Key held, std::vector<Key> keys) {
        return [held, keys](Play& play) {
            play.press(held);
            for (const Key key : keys) play.stroke(key);
            // Keeps the key down for several frames, for actions that repeat or build up while it
            // is held.
            play.frames(5);
            play.release(held);
        };
    };
    const auto in_turn = [](auto... steps) { return [=](Play& play) { (steps(play), ...); }; };
    // Keys that do something elsewhere: Z gives ten stars, Shift with a click makes a pony and R
    // removes one, as the test of the developer keys shows. Typing a name such as Zoe must set
    // none of this off.
    const std::pair<const char*, std::function<void(Play&)>> cases[]{
        {"Zoe", in_turn(holding(Key::shift, {Key::z}), strokes({Key::o, Key::e}))},
        {"F12 held", holding(Key::f12, {})},
        {"Shift and a click", holding(Key::shift, {Key::left_button})},
        {"the pony's letters", strokes({Key::k, Key::k, Key::l, Key::f, Key::g, Key::x, Key::c, Key::n, Key::m})},
        {"the pony's poses and size", in_turn(holding(Key::shift, {Key::a, Key::f}), holding(Key::up, {}))},
        {"R", strokes({Key::r})},
        {"F3", strokes({Key::f3})},
        {"V", strokes({Key::v})},
    };
    for (const auto& [keys, type] : cases) {
        SCOPED_TRACE(keys);
        // Z pays only on Windows; on another system the check of the stars would pass without
        // proving anything.
        Play play({.os = Os::windows});
        PonyRecord facing_us = test_pony();
        facing_us.current_hair = 4;
        const std::string file = play.start_with_pony(Location::home, {4096, 2248}, facing_us);
        play.game().create<o_create_pony>().from_egg = true;
        play.frames(40);           // past the first coin of the passive income
        play.pony().Side = false;  // K and L step the mane of a pony that faces us
        play.move_to(play.in_window(play.pony().pos));
        // A handle and not a plain pointer, because it is tested after the keys, when the panel
        // might be gone.
        const Handle<Panel> screen = play.game().first<Panel>();
        ASSERT_TRUE(screen && screen.get()->kind == PanelKind::creation);
        const int money = play.game().money;
        const int stars = play.game().rubins;
        const auto looks = developer_looks(play.pony());

        type(play);
        EXPECT_TRUE(play.game().in(Room::room_game));
        EXPECT_TRUE(screen) << "the design is kept";
        EXPECT_EQ(play.game().money, money);
        EXPECT_EQ(play.game().rubins, stars);
        EXPECT_EQ(play.game().count<o_pony>(), 1);
        EXPECT_EQ(developer_looks(play.pony()), looks);

        play.stroke(Key::j);
        EXPECT_EQ(play.system.screenshots.size(), 1);
        play.stroke(Key::escape);
        EXPECT_FALSE(play.running());
        EXPECT_EQ(play.stored("stats", "stat", "money"), money);
        EXPECT_EQ(play.stored("stats", "stat", "xpos"), stars) << "the stars";
        EXPECT_EQ(play.stored(file, "DATA", "cur_hair"), 4);
    }
}

TEST(Controller, PaysACoinEveryTwentySecondsInTheEverydayRoomsOnly) {
    const std::pair<Room, int> cases[]{{Room::room_beach, 2}, {Room::room_barbershop, 0}, {Room::room_menu, 0}};
    for (const auto& [room, coins] : cases) {
        Play play;
        play.start_in(room);  // the pony, who has pocket money, stays at home
        // The first coin comes soon after the start and the next 1200 frames later, so 1230 frames
        // hold two, and the stored 200 becomes 202.
        play.frames(1230);
        EXPECT_EQ(play.stored("stats", "stat", "money"), 200 + coins);
    }
}

TEST(Controller, EscapeSavesTheCountersAndThePonyBeforeItQuits) {
    Play play;
    play.start_in(Room::room_game);
    play.game().money = 777;
    play.pony().current_hat = 3;
    play.press(Key::escape);
    EXPECT_FALSE(play.running());
    EXPECT_EQ(play.stored("stats", "stat", "money"), 777);
    EXPECT_EQ(play.stored("saves/pony_nTest.pony", "DATA", "cur_hat"), 3);
}

TEST(Controller, PlaysTheMusicAgainAfterTwoSecondsAndOnlyInTheWorld) {
    Play play;
    play.start_in(Room::room_street);
    const auto playing = [&] { return play.game().audio.is_playing(sfx::snd_game); };
    ASSERT_TRUE(playing());
    // Waits for the piece to end by itself, as the pause is counted from there.
    ASSERT_TRUE(play.until([&] { return !playing(); }, seconds(200)));
    // Silent for 119 frames and playing in the 120th: the two checks together pin the pause to
    // exactly two seconds.
    EXPECT_FALSE(play.until(playing, seconds(2) - 1));
    EXPECT_TRUE(play.until(playing, 1));

    play.enter(Room::room_menu);
    play.game().enable_music = false;
    play.enter(Room::room_game);
    // Three seconds go past the two-second pause, so music that ignored the setting would be
    // heard.
    EXPECT_FALSE(play.until(playing, seconds(3)));
}

TEST(Controller, ShowsTipsOnTheFirstRunOnlyAndNotBehindTheCreationScreen) {
    Play play;
    const auto tip = [&] { return is_open(play.game(), PanelKind::tip); };
    play.launch();
    play.enter(Room::room_game);
    EXPECT_FALSE(play.until(tip, 100));
    close_panels(play.game(), PanelKind::creation);
    // The wait counts from the closing of the creation screen: nothing for 59 frames, then the tip
    // in the 60th. The 100 frames spent behind the screen do not shorten it.
    EXPECT_FALSE(play.until(tip, 59));
    EXPECT_TRUE(play.until(tip, 1));

    // Starts with a pony and no longer as a first run, so even a long wait brings no tip.
    play.start_in(Room::room_game);
    EXPECT_FALSE(play.until(tip, 700));
}

TEST(Controller, EditModesEndAwayFromHome) {
    Play play;
    play.start_in(Room::room_game);
    play.tap(HudIcon::move_furniture);
    ASSERT_TRUE(play.game().isMovementMode);
    play.enter(Room::room_street);
    EXPECT_FALSE(play.game().isMovementMode);
}

TEST(Controller, AnswersTheDeveloperKeys) {
    for (const Os os : {Os::windows, Os::linux_desktop}) {
        Play play({.os = os});
        play.start_in(Room::room_street);
        play.stroke(Key::z);
        EXPECT_EQ(play.game().rubins, os == Os::windows ? 10 : 0);

        play.press(Key::shift);
        play.tap({640, 400});
        // The pony lives at home and the street begins empty, so the one counted here was made by
        // the click.
        EXPECT_EQ(play.game().count<o_pony>(), 1);
        play.stroke(Key::r);
        EXPECT_EQ(play.game().count<o_pony>(), 0) << "it had no soul";

        // Takes the first name, so the new picture must go to the next free number and not
        // overwrite this one.
        play.disk.put("screens/screen_0.png", "from the last run");
        play.stroke(Key::j);
        EXPECT_THAT(play.system.screenshots, testing::ElementsAre(testing::EndsWith("screens/screen_1.png")));
    }
}

/// The opacity of the black veils over the whole window.
double darkness(Play& play) {
    double darkest = 0;
    for (const Draw& draw : play.picture().gui) {
        const auto* veil = std::get_if<BoxDraw>(&draw);
        // Only a box of exactly the window's size counts as a veil. With several of them the
        // darkest decides; they are not added up.
        if (veil && veil->box == play.game().canvas.window()) darkest = std::max(darkest, veil->paint.alpha);
    }
    return darkest;
}

TEST(Travel, StaysBlackAcrossTheRoomChangeAndTheLastDestinationWins) {
    Play play;
    play.start_in(Room::room_street);
    travel(play.game(), Room::room_beach);
    play.frames(10);
    // Replaces the destination while the first fade is still running; the beach must not be where
    // the journey ends.
    travel(play.game(), Room::room_barbershop);
    play.frames(59);
    EXPECT_EQ(play.game().room(), Room::room_street);
    // The room changes somewhere in these 30 frames. A single frame that is not fully black would
    // let the player see the switch.
    for (int frame = 0; frame < 30; ++frame) {
        play.frames();
        EXPECT_EQ(darkness(play), 1) << frame;
    }
    EXPECT_EQ(play.game().room(), Room::room_barbershop);
    play.frames(60);
    EXPECT_EQ(darkness(play), 0);
    EXPECT_FALSE(play.game().exists<part_blackend>() || play.game().exists<part_blackstart>());
}

TEST(PlacementOverlay, KeepsEachSlotsNumbers) {
    Play play;
    play.launch();
    play.game().create<obj_setpos>();
    // G comes before D, so that X of slot 0 moves by a step of 1.10. N goes on to slot 1, M
    // switches to the scale and W lowers it by the same step.
    for (const Key key : {Key::g, Key::d, Key::n, Key::m, Key::w}) play.stroke(key);
    EXPECT_TRUE(play.shows("x[1]: 0.00, y[1]: 0.00, s[1]: -1.10, Step: 1.10, Mode: Scale"));
    // Nine more steps from slot 1 make ten and wrap round to slot 0, where the 1.10 must still
    // stand.
    for (int slot = 1; slot < 10; ++slot) play.stroke(Key::n);
    EXPECT_TRUE(play.shows("x[0]: 1.10, y[0]: 0.00, s[0]: 0.00"));
}

}  // namespace
}  // namespace tw
