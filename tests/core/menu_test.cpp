/*
 * Drives the main menu, its settings page, the reset of a game and the tip cards through simulated
 * play, and compares the screen with what is written to disk. The reset tests share three helpers:
 * up_to_a_reset stores an old game and stops at the question, reset says yes and waits, and
 * found_old_or_reset_game judges the files after the next launch. Between those steps the tests
 * kill the game or make the disk refuse a step, so the order of the calls matters. Values such as
 * 5000 coins and 50 stars are chosen to tell an old game from a new one.
 */
#include <gtest/gtest.h>

#include "art/hud.h"
#include "art/menu.h"
#include "core/choice_icons.h"
#include "core/hint.h"
#include "core/home.h"
#include "core/texts/interface.h"
#include "platform/storage/save_area.h"
#include "support/buttons.h"
#include "support/disk_faults.h"
#include "support/play.h"

namespace tw {
namespace {

// The switches of the settings page, in the default window.
constexpr Vec2 detail_switch{896, 219}, sound_switch{896, 312}, language_switch{896, 405}, music_switch{896, 498};

// Reads the file on the disk and not the running game, so it shows what has really been stored. A
// missing key comes back as an empty string, which the reset tests use to see that a mark is gone.
std::string setting(Play& play, const std::string& section, const std::string& key) {
    return IniFile::parse(play.disk.contents("sets.ini"))->read_string(section, key, "");
}

TEST(Menu, PlayResumesWhereThePlayerLeftAndExitQuits) {
    Play play;
    play.start_with_pony(Location::street, {4096, 2310});
    play.enter(Room::room_menu);
    play.tap(art::spr_mplay, 0);
    EXPECT_EQ(play.game().room(), Room::room_street);

    play.enter(Room::room_menu);
    play.tap(art::spr_msmall, exit_button);
    EXPECT_FALSE(play.running());
}

TEST(Menu, OnlyWebAddressesAreOpenedWhateverTheCaseOfTheirScheme) {
    struct Case {
        const char* configured;
        const char* opened;  ///< Null when the link is greyed and does nothing.
    };
    for (const Case& link : {Case{"https://example.org/ponies", "https://example.org/ponies"},
                             Case{"HTTPS://example.org/Ponies", "https://example.org/Ponies"},
                             Case{"Http://example.org", "http://example.org"}, Case{"file:///etc/passwd", nullptr},
                             Case{"example.org", nullptr}, Case{"", nullptr}}) {
        SCOPED_TRACE(link.configured);
        Play play;
        play.launch();
        play.game().config.community_url = link.configured;
        play.tap(art::spr_msmall, community_button);

        const auto expected = link.opened ? std::vector<std::string>{link.opened} : std::vector<std::string>{};
        EXPECT_EQ(play.system.opened_urls, expected);
        EXPECT_EQ(play.sprites(art::spr_msmall, community_button).at(0).look.tint == colours::white,
                  link.opened != nullptr);
    }
}

TEST(SettingsPanel, SwitchesAreStoredAtOnceAndTheMenuWaitsBehind) {
    Play play;
    play.launch();
    play.tap(art::spr_msmall, settings_button);
    // A tap beside the switches must not get through to the menu behind the page.
    play.tap({640, 400});
    ASSERT_EQ(play.game().room(), Room::room_menu);

    play.tap(detail_switch);
    EXPECT_EQ(setting(play, "settings", "high_graphics"), "low");
    play.tap(sound_switch);
    EXPECT_EQ(play.stored("sets.ini", "settings", "enable_sound"), 0);
    EXPECT_EQ(play.stored("sets.ini", "settings", "enable_music"), 1);
    play.tap(music_switch);
    EXPECT_EQ(play.stored("sets.ini", "settings", "enable_music"), 0);

    play.tap(language_switch);
    EXPECT_TRUE(play.shows("Музыка"));
    EXPECT_EQ(setting(play, "CORE", "LANG"), "RUS");
    // The language has two entries. The one under CORE changes with the tap, while the one under
    // settings keeps its old value until the page is closed.
    EXPECT_EQ(setting(play, "settings", "lang"), "ENG");

    play.frames(20);
    play.tap(HudIcon::close);
    EXPECT_EQ(setting(play, "settings", "lang"), "RUS");
    // The page takes a moment to close: it still counts as open after 8 frames, and after 2 more
    // the menu is back.
    play.frames(8);
    EXPECT_TRUE(is_open(play.game(), PanelKind::settings));
    play.frames(2);
    EXPECT_TRUE(play.shows(art::spr_mplay));
}

TEST(SettingsPanel, AResetNeedsAYesAndKeepsOnlyStarsOutfitsAndSettings) {
    Play play;
    play.start_in(Room::room_street);
    play.game().money = 5000;
    play.game().rubins = 50;
    play.game().p_hat_opened[2] = true;
    play.enter(Room::room_menu);
    play.tap(art::spr_msmall, settings_button);
    play.tap(music_switch);

    play.tap(art::smenu_spreset, 0);
    play.tap(ChoiceIcon::decline);
    // Longer than the 100 frames that a confirmed reset takes below. The settings page must still
    // be there afterwards for the second tap, so the No really ended the matter.
    play.frames(120);
    play.tap(art::smenu_spreset, 0);
    play.tap(ChoiceIcon::confirm);
    const Vec2 pointer = play.game().input.pointer();
    // The old pony's file must survive 99 frames after the Yes. The next frame and the start-up
    // after it carry the reset through.
    play.frames(99);
    EXPECT_EQ(pony_files(play.disk.area).size(), 1);
    play.frames();
    // The restart's start-up finishes the reset.
    play.frames(5);
    EXPECT_TRUE(pony_files(play.disk.area).empty());
    // The restart must not lose the pointer's place, since the player has not moved it.
    EXPECT_EQ(play.game().input.pointer(), pointer);
    play.tap(art::spr_mplay, 0);
    Game& game = play.game();
    EXPECT_EQ(game.room(), Room::room_game);
    EXPECT_TRUE(is_open(game, PanelKind::creation));
    EXPECT_EQ(game.money, 200);
    EXPECT_EQ(game.rubins, 50);
    EXPECT_TRUE(game.p_hat_opened[2]);
    EXPECT_FALSE(game.enable_music);
}

/// A game with a pony in the street, and things that a reset keeps or clears, up to the reset's Yes.
void up_to_a_reset(Play& play) {
    play.start_in(Room::room_street);
    Game& game = play.game();
    game.money = 5000;
    game.rubins = 50;
    game.p_hat_opened[2] = game.p_cloth_opened[3] = true;
    game.fur_opened[Piece::bed][1] = true;
    game.cur_bucket = 2;
    // Puts the old game on the disk in full, so that what is found there later can be told apart
    // from values that were merely in memory.
    game.save_stats();
    SCR_SaveCaveWork(game.saves, game);
    SCR_SaveEnv(game);
    SCR_SaveFur(game.saves, game);
    play.enter(Room::room_menu);
    play.tap(art::spr_msmall, settings_button);
    play.tap(music_switch);
    play.tap(art::smenu_spreset, 0);
}

void reset(Play& play) {
    play.tap(ChoiceIcon::confirm);
    // Long enough for the 100 frames before the restart and for the start-up that finishes the
    // work.
    play.frames(110);
}

/// The files that the launch finds hold either the whole old game or the whole reset one, never a mix, and what a
/// reset keeps either way.
bool found_old_or_reset_game(Play& play) {
    const auto owns_bed = play.stored("saves/env.bin", "DATA", "fur_opened_01");
    const auto money = play.stored("stats", "stat", "money"), room = play.stored("stats", "ROOM", "LASTROOM");
    const std::size_t ponies = pony_files(play.disk.area).size();
    // Four facts from different files have to agree. With 200 coins but one pony left, neither
    // `old` nor `fresh` holds and the check below fails, which is how a half-done reset is
    // noticed.
    const bool old = money == 5000 && room == 1 && ponies == 1 && owns_bed == 1;
    const bool fresh = money == 200 && room == 0 && ponies == 0 && owns_bed == 0;
    EXPECT_TRUE(old || fresh) << money << " coins, room " << room << ", " << ponies << " ponies, bed " << owns_bed;
    // The stars, 50 of them in `rubins`, are stored under the key xpos. They and the values below
    // must be there whichever game is found.
    EXPECT_EQ(play.stored("stats", "stat", "xpos"), 50);
    EXPECT_EQ(play.stored("stats", "CAVE", "CurrentBucket"), 2);
    EXPECT_EQ(play.stored("saves/env.bin", "DATA", "p_hat2"), 1);
    EXPECT_EQ(play.stored("saves/env.bin", "DATA", "p_cloth3"), 1);
    EXPECT_EQ(setting(play, "settings", "enable_music"), "0");
    EXPECT_EQ(setting(play, "CORE", "reset"), "");
    return fresh;
}

TEST(SettingsPanel, AResetKilledAtAnyStepLeavesTheOldGameOrTheResetOneWithWhatItKeeps) {
    kill_at_each_step(up_to_a_reset, reset, [](Play& play, const std::vector<TakenStep>&, int kill) {
        const bool fresh = found_old_or_reset_game(play);
        // In this case nothing but the reset game will do. For the other kills either game is
        // accepted, as long as it is whole.
        if (kill == 0) {
            EXPECT_TRUE(fresh);
        }
    });
}

TEST(SettingsPanel, AResetThatTheDiskRefusesIsCalledOffOrFinishedByTheNextLaunch) {
    struct Refusal {
        DiskStep step;
        const char* file;
        bool called_off;
    };
    // A refusal to write sets.ini stops the reset before it has begun, so the page stays open and
    // the old game is found. In the other three cases the page closes and the next launch has to
    // complete what was held up.
    for (const Refusal& refusal : {Refusal{DiskStep::rename, "/sets.ini", true},
                                   {DiskStep::rename, "/env.bin", false},
                                   {DiskStep::rename, "/stats", false},
                                   {DiskStep::remove, ".pony", false}}) {
        SCOPED_TRACE(refusal.file);
        Play play;
        up_to_a_reset(play);
        refuse(play, refusal.step, refusal.file);
        reset(play);
        EXPECT_EQ(is_open(play.game(), PanelKind::settings), refusal.called_off);
        play.quit();
        play.launch();
        EXPECT_EQ(found_old_or_reset_game(play), !refusal.called_off);
    }
}

TEST(SettingsPanel, WhatThePlayerMakesAfterAResetTheDiskHeldUpIsKept) {
    // The disk will not delete the old pony's file, and the player plays on in the reset game before a quit.
    for (const int launches_still_refusing : {0, 1}) {
        SCOPED_TRACE(launches_still_refusing);
        Play play;
        up_to_a_reset(play);
        const std::string old_pony = pony_files(play.disk.area).front();
        refuse(play, DiskStep::remove, ".pony");
        reset(play);
        PonyRecord foal = test_pony(0.5, "Foal");
        // The foal has an id of its own, so its file lies beside the old pony's. Finishing the
        // reset must delete the old file and spare this one.
        foal.my_random_id = "pony_nPONYfoal.pony";
        SCR_Savepony(play.game().saves, PonyFileMode::create, foal, {4096, 2248});
        // Neither the old 5000 nor the fresh 200, so finding 777 later proves that the player's
        // own progress was kept.
        play.game().money = 777;
        play.game().save_stats();
        play.quit();
        for (int launch = 0; launch < launches_still_refusing; ++launch) {
            play.launch();
            // A refusal does not outlast a quit and a launch, so it is set anew for each further
            // launch that is to be held up.
            refuse(play, DiskStep::remove, ".pony");
            play.quit();
        }

        play.launch();
        EXPECT_EQ(pony_files(play.disk.area), std::vector<std::string>{foal.my_random_id}) << old_pony;
        EXPECT_EQ(play.stored("stats", "stat", "money"), 777);
        EXPECT_EQ(play.stored("saves/env.bin", "DATA", "p_hat2"), 1);
        EXPECT_EQ(play.stored("saves/env.bin", "DATA", "fur_opened_01"), 0);
        play.quit();
        // One more launch shows that the reset is over: its mark is gone and the foal is not
        // deleted by a second pass.
        play.launch();
        EXPECT_EQ(setting(play, "CORE", "reset"), "");
        EXPECT_EQ(pony_files(play.disk.area).size(), 1);
    }
}

TEST(Tip, ReplacesTheLastAndClosesOnAReleaseOnceItHasSprungOpen) {
    constexpr Vec2 close{768, 275};
    Play play;
    play.start_in(Room::room_street);
    create_hint(play.game(), "first tip");
    play.frames(5);
    create_hint(play.game(), "second tip");
    play.frames(5);
    // This tap comes while the second tip is still opening and must have no effect, which the
    // check after 40 frames confirms.
    play.tap(close);
    play.frames(40);
    EXPECT_FALSE(play.shows("first tip"));
    ASSERT_TRUE(play.shows("second tip"));

    play.press();
    // The press lands on the close button but the release 40 pixels beside it, so the tip must
    // stay.
    play.move_to(close + Vec2{40, 0});
    play.release();
    play.frames();
    ASSERT_TRUE(play.shows("second tip"));

    play.tap(close);
    play.frames();
    EXPECT_FALSE(play.shows("second tip"));
    // The words vanish at once, while the hint lives on for a few frames to draw its closing
    // pieces. It is gone after ten more.
    EXPECT_TRUE(play.shows(art::SPHudCirclePart));
    play.frames(10);
    EXPECT_FALSE(play.game().exists<o_hint>());
}

TEST(Tip, EveryTipFitsItsCardInBothLanguages) {
    for (const char* language : {"en", "ru"}) {
        Play play({.language = language});
        play.start_in(Room::room_street);
        for (const Text& tip : text::STR_HELP) {
            const std::string_view words = play.game().tr(tip);
            create_hint(play.game(), words);
            play.frames(45);

            // The card's box is moved to where the card is drawn and shrunk by 6 on each side, so
            // that the words keep a margin.
            const Rect card = art::tip_card.box.moved(play.sprites(art::tip_card).at(0).at).grown(-6);
            const auto texts = play.texts();
            const auto drawn = std::ranges::find(texts, words, &TextDraw::text);
            ASSERT_NE(drawn, texts.end());
            const Rect box = play.game().canvas.measure(words, drawn->at, drawn->style);
            // Longer words push the text to the right and downwards, so its lower right corner is
            // the one that would leave the card.
            EXPECT_TRUE(card.contains({box.right, box.bottom})) << words;
        }
    }
}

}  // namespace
}  // namespace tw
