/*
 * Plays the pony creation screen as a player would, with taps, slides and the on-screen keyboard,
 * and checks the pony that comes out of it. The helpers find a button or letter by what is drawn
 * and then run frames, so the screen has reacted before the next step. Some tests set up or read
 * the design directly through the open screen. Results are read from the design, from the pony
 * files and from the ponies in the room.
 */
#include <gmock/gmock.h>

#include <optional>

#include "art/creation.h"
#include "art/hud.h"
#include "art/menu.h"
#include "art/pony.h"
#include "pony/creation/creation_screen.h"
#include "pony/names.h"
#include "pony/pony.h"
#include "support/buttons.h"
#include "support/moves.h"
#include "support/play.h"

namespace tw {
namespace {

void choose(Play& play, ChoiceIcon icon) {
    play.tap(icon);
    play.frames();
}

void type(Play& play, std::initializer_list<std::string_view> keys) {
    for (const std::string_view key : keys) {
        const std::vector<TextDraw> shown = play.texts();
        // Searched from the last text drawn, so where the same letter appears twice the later one
        // is tapped.
        const auto label =
            std::find_if(shown.rbegin(), shown.rend(), [&](const auto& draw) { return draw.text == key; });
        // A failed assertion leaves this helper but not the test that called it, which goes on and
        // may fail again.
        ASSERT_NE(label, shown.rend()) << key;
        play.tap(label->at);
        play.frames();
    }
}

/// Grabs a slider in its middle, and lets go at a point of the window.
void slide(Play& play, int slider, Vec2 to) {
    play.move_to(play.sprites(art::SPCreatingPonyHud1, slider).at(0).at);
    play.press();
    play.move_to(to);
    play.release();
}

// Needs an open creation screen, since first gives null without one. The reference ends with the
// screen, so it is fetched anew for each use.
PonyDesign& design(Play& play) {
    return play.game().first<o_create_pony>()->design;
}

TEST(Creation, TheFirstPonyIsBornAsDesignedAndIsThereAtTheNextLaunch) {
    Play play;
    launch_and_play(play);
    // Another race is set first, so the test shows that choosing the unicorn also takes the wings
    // away.
    design(play).selected_race = Race::pegasus;
    play.frames();
    choose(play, ChoiceIcon::unicorn);
    EXPECT_TRUE(play.shows(art::SPPonyHead_corn));
    choose(play, ChoiceIcon::coat);
    slide(play, 0, {1279, 0});
    slide(play, 1, {1185, 705});  // over the Ok button
    slide(play, 2, {1279, 0});
    choose(play, ChoiceIcon::name);
    // The name starts as PONY: two letters erased leave PO, and M makes it POM.
    type(play, {"<", "<", "M"});
    choose(play, ChoiceIcon::confirm);

    choose(play, ChoiceIcon::ok);
    // The Ok button only asks. After a refusal there must be no file, and the same question can be
    // asked again.
    choose(play, ChoiceIcon::decline);
    EXPECT_TRUE(pony_files(play.disk.area).empty());
    choose(play, ChoiceIcon::ok);
    choose(play, ChoiceIcon::confirm);
    EXPECT_FALSE(is_open(play.game(), PanelKind::creation));
    EXPECT_EQ(play.game().count<o_pony>(), 1);

    play.start_in(Room::room_game);
    const o_pony& pony = play.pony();
    EXPECT_EQ(pony.Name, "POM");
    EXPECT_EQ(pony.Color_main, colours::red);
    // Three quarters of the coat's 255 is 191.25, cut to 191.
    EXPECT_EQ(pony.Color_outline, (Colour{191, 0, 0}));
    EXPECT_TRUE(pony.corn_visible);
    EXPECT_FALSE(pony.Wing_visible);
    // The margin allows for what the pony uses up in the frames played since its birth.
    EXPECT_NEAR(pony.pony_food, 400, 2);
    EXPECT_NEAR(pony.pony_sleep, 600, 2);
}

TEST(Creation, SlidersStopAtOneAndADarkCoatGetsALighterOutline) {
    Play play;
    launch_and_play(play);
    choose(play, ChoiceIcon::coat);
    slide(play, 1, {0, 0});
    slide(play, 2, {0, 0});
    // Pulled far past its end, the slider stops at 1 and not at 0. The mane has its own value,
    // which the coat's sliders leave alone.
    EXPECT_EQ(design(play).col[ColourPart::coat].value, 1);
    EXPECT_GE(design(play).col[ColourPart::mane].value, 120);

    PonyRecord pony;
    design(play).bring_to_life(pony);
    // A darker shade could not be told from a coat of value 1, so here the outline goes up to 73.
    EXPECT_EQ(pony.Color_outline, (Colour{73, 73, 73}));
    EXPECT_EQ(pony.Color_eye2, (Colour{1, 1, 1}));

    choose(play, ChoiceIcon::random);
    EXPECT_GE(design(play).col[ColourPart::coat].value, 120);
    EXPECT_EQ(design(play).current_name, "PONY");
}

TEST(Creation, APressOnItPicksUpNoPonyBehindIt) {
    Play play;
    play.start_in(Room::room_game);
    play.frames(120);
    play.game().create<o_create_pony>().from_egg = true;
    // The pony stands in the room behind the screen, and the press goes to exactly that place.
    play.move_to(play.in_window(play.pony().pos));
    play.press();
    EXPECT_FALSE(play.pony().held());
}

TEST(Creation, AnEggIsSpentOnlyWhenItHatchesAndItsFoalWaitsAtHome) {
    Play play;
    play.system.clock_stands_still = true;
    play.start_in(Room::room_street);
    Game& game = play.game();
    game.item_count[Stock::misc_pony] = 3;
    const auto open_for_egg = [&] {
        game.create<o_create_pony>().from_egg = true;
        play.frames();
    };

    open_for_egg();
    // Leaving by this button costs no egg: of the three, the two hatched below are the only ones
    // spent.
    play.tap(art::spr_msmall, exit_button);
    EXPECT_FALSE(is_open(game, PanelKind::creation));

    // With the clock standing still both foals draw the same identifier first.
    for (int egg = 0; egg < 2; ++egg) {
        open_for_egg();
        choose(play, ChoiceIcon::ok);
        choose(play, ChoiceIcon::confirm);
    }
    EXPECT_EQ(game.item_count[Stock::misc_pony], 1);
    // Two foals and the pony that was there before. Had the second foal kept the identifier of the
    // first, one file would have replaced the other.
    EXPECT_EQ(pony_files(play.disk.area).size(), 3);
    EXPECT_EQ(game.room(), Room::room_street);
    // The foals hatch in the street but do not appear there. They show up on entering the game
    // room.
    EXPECT_EQ(game.count<o_pony>(), 0);
    play.enter(Room::room_game);
    EXPECT_EQ(game.count<o_pony>(), 3);
}

TEST(Creation, TheEggsBackButtonKeepsOffTheSlidersAndItsSizeInEveryWindow) {
    // Measures the inked part of a sprite rather than its whole frame, so empty margins do not
    // count as overlap.
    const auto drawn_box = [](const SpriteDraw& drawn) {
        const Rect inked = drawn.sheet->bounds(drawn.frame);
        const Scale scale = drawn.look.scale;
        return Rect{inked.left * scale.x, inked.top * scale.y, inked.right * scale.x, inked.bottom * scale.y}.moved(
            drawn.at);
    };
    std::optional<double> share_of_height;  // as large against the window's height as in the first window
    for (const Vec2 window : {Vec2{800, 500}, Vec2{1280, 800}, Vec2{1920, 1080}, Vec2{800, 1080}, Vec2{1080, 1920}}) {
        Play play({.window = window});
        play.start_in(Room::room_game);
        play.game().create<o_create_pony>().from_egg = true;
        play.frames();

        const Rect back = drawn_box(play.sprites(art::spr_msmall, exit_button).at(0));
        const Rect whole_window{0, 0, window.x, window.y};
        EXPECT_TRUE(whole_window.contains({back.left, back.top}) && whole_window.contains({back.right, back.bottom}))
            << window.x << "x" << window.y;
        // The first window sets the measure, and the later ones must match it to a thousandth of
        // their height.
        if (!share_of_height) share_of_height = back.height() / window.y;
        EXPECT_NEAR(back.height() / window.y, *share_of_height, 0.001) << window.x << "x" << window.y;
        std::vector<SpriteDraw> sliders = play.sprites(art::SPCreatingPonyHud1);
        for (const SpriteDraw& part : play.sprites(art::creation_stage, 1)) sliders.push_back(part);  // their tray
        for (const SpriteDraw& part : play.sprites(art::SPSlider)) sliders.push_back(part);
        // Without this the loop below could pass by checking nothing.
        ASSERT_GE(sliders.size(), 7u);
        for (const SpriteDraw& part : sliders) {
            EXPECT_FALSE(back.overlaps(drawn_box(part))) << window.x << "x" << window.y;
        }
    }
}

TEST(NameKeyboard, CountsAndErasesLettersOfEitherAlphabet) {
    Play play({.language = "ru"});
    launch_and_play(play);
    choose(play, ChoiceIcon::name);
    // One erasure takes a whole letter, though it is two bytes long: ПОНИ becomes ПОН. The Rus and
    // Eng labels switch the alphabet and back, so a Latin Z lands among Cyrillic letters.
    type(play, {"<", "Ё", "Rus", "Z", "Eng"});
    play.tap(art::name_key, 3);
    EXPECT_EQ(design(play).current_name, "ПОНЁZ ");

    // Six letters are there already, so sixteen more would make 22, and the name stops at 20. The
    // count is in letters, as the bytes would be nearly twice that.
    for (int i = 0; i < 16; ++i) type(play, {"Ж"});
    EXPECT_EQ(decode_utf8(design(play).current_name).size(), 20);
    for (int i = 0; i < 20; ++i) type(play, {"<"});
    EXPECT_EQ(design(play).current_name, "");
    // The erasing key goes away with the last letter. The helper also checks that it was there for
    // the twenty taps before.
    EXPECT_FALSE(play.shows("<"));
}

TEST(NameKeyboard, EveryKeyStaysInANarrowWindow) {
    Play play({.window = {800, 1080}});
    launch_and_play(play);
    // A full name of wide letters leaves the keyboard the least room.
    design(play).current_name = std::string(20, 'W');
    choose(play, ChoiceIcon::name);
    const std::vector<SpriteDraw> keys = play.sprites(art::name_key, 0);
    ASSERT_EQ(keys.size(), 27 + 2);
    for (const SpriteDraw& key : keys) EXPECT_TRUE((Rect{20, 20, 780, 1060}.contains(key.at)));
}

TEST(Names, KeepToOneAlphabet) {
    Random random(1);
    for (int i = 0; i < 100; ++i) {
        // The whole name must match: a capital and 7 to 14 more signs, so 8 to 15 in all.
        EXPECT_THAT(SCR_generate_name(random, "de"), testing::MatchesRegex("[A-Z][a-z']{7,14}"));
        // Latin letters, blanks and apostrophes all come before the Cyrillic А, so this one
        // comparison rules them out.
        for (const char32_t letter : decode_utf8(SCR_generate_name(random, "ru"))) EXPECT_GE(letter, U'А');
    }
}

}  // namespace
}  // namespace tw
