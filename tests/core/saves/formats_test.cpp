/*
 * Pins down the text of the save files and the rules for reading them back. Some tests save a
 * struct and compare the whole file, which makes the order of keys and the form of numbers part of
 * the check; others put handwritten text on the disk and compare what loads. The fixture is itself
 * a scratch area, and its helpers run the loaders in one fixed order, so the tests differ only in
 * their data.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "core/saves/environment.h"
#include "core/saves/pony_file.h"
#include "core/saves/reset.h"
#include "core/saves/settings.h"
#include "core/saves/stats.h"
#include "platform/runtime/random.h"
#include "support/scratch_area.h"

namespace tw {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

// GoogleTest builds a new fixture for each test, so no test sees another's files, and the random
// numbers start from the same seed each time.
class SaveFormats : public testing::Test, public ScratchArea {
protected:
    /// A file on one line, with a space after each entry.
    std::string flat(const std::string& name) const {
        std::istringstream lines(contents(name));
        std::string result;
        for (std::string line; std::getline(lines, line);) {
            // Dropping blank lines keeps the expected texts free of the spacing between sections:
            // "[a]\n\nb=1\n" gives "[a] b=1 ".
            if (!line.empty()) result += line + ' ';
        }
        return result;
    }

    // Starts from values unlike a fresh Stats, such as 1 life instead of 2, so a loader that left
    // a field alone when its key is missing would show up in the comparison with the defaults.
    Stats load_stats() {
        Stats stats{.money = 1, .rubins = 1, .item_count = {}, .last_pickaxe = 1, .cur_bucket = 1, .cw_cur_lives = 1};
        SCR_PlayerStats(area, StatsMode::read, stats);
        SCR_LoadCaveWork(area, stats);
        return stats;
    }

    // Returns the layout and fills the caller's belongings through the reference, so a call
    // changes both.
    HomeLayout load_home(Belongings& belongings) {
        HomeLayout home;
        home.pieces.fill(Placement{});
        home.sections.fill(SectionLook{});
        SCR_LoadFur(area, belongings);
        SCR_LoadEnv(area, belongings, home);
        SCR_LoadWalls(area, home);
        return home;
    }

    /// The settings' part of a launch. Answers whether it was a first run.
    bool launch(Settings& settings, std::string_view os_language) {
        SCR_LoadLang(area, settings, os_language);
        SCR_SaveLang(area, settings);
        // The answer has to be taken before the write below, which stores first_run=0 and so ends
        // the first run.
        const bool first_run = fs_get(area, SettingsCommand::check_first_run, settings);
        fs_get(area, SettingsCommand::read, settings, os_language);
        fs_get(area, SettingsCommand::write, settings);
        return first_run;
    }

    // Each call replaces the same file. If the pony cannot be read, value() throws and the test
    // fails.
    StoredPony pony_from(const std::string& keys) {
        put("saves/a.pony", "[DATA]\n" + keys);
        return SCR_Readpony(area, "a.pony", random).value();
    }

    Random random{1};
};

TEST_F(SaveFormats, StatsAreSavedInOrderAndAResetKeepsTheStarsAndTheBucket) {
    EXPECT_EQ(load_stats(), Stats{});

    Stats stats{.money = 1234, .rubins = 56, .last_pickaxe = 4, .total_stonesbreak = 78, .cur_bucket = 2};
    // Giving each row its own number shows which row a key is tied to: i_grape=15 comes from row
    // 15 although it is written sixth among the items.
    for (int row = 0; row < stock_count; ++row) stats.item_count[row] = row;
    SCR_PlayerStats(area, StatsMode::save, stats);
    SCR_SaveRoomIndex(area, Location::barbershop);
    SCR_SaveCaveWork(area, stats);
    EXPECT_EQ(flat("stats"),
              "[stat] money=1234 xpos=56 i_apples=0 i_cake=1 i_carrot=2 i_cherry=3 i_berry=4 i_grape=15 i_pear=14 "
              "i_sliva=13 i_banan=12 i_brokk=11 i_ice1=16 i_ice2=17 i_ice3=18 i_soap=5 i_brush=6 i_teat=7 i_nappy=8 "
              "i_milk=9 i_pony=10 i_pickaxe_level=4 i_stonesbreak=78 [ROOM] LASTROOM=3 "
              "[CAVE] CurrentBucket=2 CurrentLives=2 ");
    EXPECT_EQ(load_stats(), stats);
    EXPECT_EQ(saved_location(area), Location::barbershop);

    SCR_PlayerStats(area, StatsMode::reset, stats);
    // The reset changes the file and not the struct passed in: memory keeps 1234 while the file
    // gets 200. The stars stay at 56, now also under a rubins key, and the CAVE section is
    // untouched.
    EXPECT_EQ(stats.money, 1234);
    EXPECT_EQ(flat("stats"),
              "[stat] money=200 xpos=56 i_apples=1 i_cake=0 i_carrot=0 i_cherry=1 i_berry=0 i_grape=0 i_pear=0 "
              "i_sliva=0 i_banan=0 i_brokk=0 i_ice1=0 i_ice2=0 i_ice3=0 i_soap=0 i_brush=0 i_teat=0 i_nappy=0 "
              "i_milk=1 i_pony=0 i_pickaxe_level=0 i_stonesbreak=0 rubins=56 [ROOM] LASTROOM=0 "
              "[CAVE] CurrentBucket=2 CurrentLives=2 ");
}

TEST_F(SaveFormats, StatsOutsideTheirTablesAreMadeSafe) {
    put("stats",
        "[stat]\nmoney=-5\nxpos=1e30\nrubins=7\ni_cake=2.9\ni_pickaxe_level=5\n"
        "[ROOM]\nLASTROOM=5\n[CAVE]\nCurrentBucket=1.5\n");
    // Money of -5 rises to 0, and xpos=1e30 comes down to the limit and wins over rubins=7. A cake
    // count of 2.9 loses its fraction, while a pickaxe level of 5 and a bucket of 1.5 are refused
    // and read as the defaults.
    Stats expected{.money = 0, .rubins = 1'000'000'000};
    expected.item_count[Stock::food_cake] = 2;
    EXPECT_EQ(load_stats(), expected);
    EXPECT_EQ(saved_location(area), Location::home);
}

TEST_F(SaveFormats, ANewHomeIsWrittenWithItsDefaultsInOrder) {
    Belongings belongings;
    const HomeLayout home = load_home(belongings);
    EXPECT_EQ(belongings, Belongings{});
    SCR_SaveEnv(area, belongings, home);
    SCR_SaveFur(area, belongings);

    std::ostringstream expected;
    const auto colour = [&](const std::string& prefix, Colour c) {
        // The unary plus promotes a byte-sized channel to int; without it the stream would print a
        // character instead of a number.
        expected << prefix << "_r=" << +c.r << ' ' << prefix << "_g=" << +c.g << ' ' << prefix << "_b=" << +c.b << ' ';
    };
    expected << "[DATA] ";
    for (int hat = 0; hat <= 37; ++hat) expected << "p_hat" << hat << "=0 ";
    for (int cloth = 0; cloth <= 31; ++cloth) expected << "p_cloth" << cloth << "=0 ";
    std::istringstream places(
        "ref 3228 1912 chair 6282 2069 toilet 3714 2039 table 4410 2150 bed 6950 2042 pic 6820 1702 tv 4929 1968 "
        "kit 2423 1854 wr 5730 1884 lamp 6102 2052 carpet 2415 2334 bath 4080 2050");
    // Takes a key and two coordinates per turn and ends when the words run out. The coordinates
    // stay text, so they are echoed exactly as listed above.
    for (std::string name, x, y; places >> name >> x >> y;) {
        expected << name << "_x=" << x << ' ' << name << "_y=" << y << ' ';
        colour(name + "_color", name == "chair" ? Colour{152, 101, 166} : colours::white);
    }
    char n = '1';
    for (const Colour c : {Colour{215, 86, 156}, {255, 243, 67}, {62, 181, 241}, {206, 78, 92}, {152, 101, 166}}) {
        colour(std::string("o_wall") + n, c);
        colour(std::string("o_floor") + n, c);
        expected << "o_wall" << n << "_t=0 o_wall" << n << "_p=0 o_floor" << n << "_t=0 ";
        ++n;
    }
    std::istringstream models(
        "00 01 02 10 11 12 13 20 21 22 23 24 25 30 31 32 40 41 42 50 51 52 60 61 62 70 71 72 "
        "80A 81A 82A 90A 91A 92A A0A A1A A2A A3A");
    // The second character of a code is the model's number, so only model 0 of a category starts
    // opened: 70 gives 1, 71 gives 0 and 80A gives 1.
    for (std::string code; models >> code;) expected << "fur_opened_" << code << '=' << (code[1] == '0') << ' ';
    for (const char* code : {"0", "1", "2", "3", "4", "5", "6", "7", "8A", "9A", "AA"}) {
        expected << "fur_category_used_" << code << "=0 ";
    }
    expected << "[CORE] first=1 ";
    EXPECT_EQ(flat("saves/env.bin"), expected.str());
}

TEST_F(SaveFormats, TheHomeSurvivesSavesMadeAwayFromItAndAResetKeepsOnlyHatsAndClothes) {
    Belongings owned;
    // The last hat and the last piece of clothing also test the far end of both tables.
    owned.p_hat_opened[37] = owned.p_cloth_opened[31] = true;
    Belongings furnished = owned;
    furnished.isFirstStart = false;
    furnished.fur_opened[Piece::carpet][3] = true;
    furnished.fur_used[Piece::carpet] = 3;
    furnished.fur_used[Piece::bed] = no_model;
    HomeLayout home;
    home.pieces[Piece::lamp] = Placement{{3000.25, 2052}, {1, 2, 3}};
    home.sections[3] = SectionLook{{4, 5, 6}, {7, 8, 9}, 2, 4, 1};
    SCR_SaveEnv(area, furnished, home);
    SCR_SaveFur(area, furnished);
    // An empty layout is what a save away from the home passes. It must not write default places,
    // hence no chair_x below, and must keep the lamp and the section that the file already holds.
    SCR_SaveEnv(area, furnished, {});
    EXPECT_THAT(flat("saves/env.bin"), Not(HasSubstr("chair_x")));

    Belongings loaded;
    const HomeLayout loaded_home = load_home(loaded);
    EXPECT_EQ(loaded, furnished);
    EXPECT_EQ(loaded_home.pieces[Piece::lamp], home.pieces[Piece::lamp]);
    EXPECT_EQ(loaded_home.sections[3], home.sections[3]);

    SCR_SaveEnv(area, furnished, {}, EnvMode::reset);
    // load_home also refills loaded, so this line has to run before the comparison with owned.
    EXPECT_EQ(load_home(loaded).pieces[Piece::lamp], default_placement(Piece::lamp));
    EXPECT_EQ(loaded, owned);
    EXPECT_THAT(flat("saves/env.bin"), EndsWith("fur_category_used_AA=0 [CORE] first=1 "));
}

TEST_F(SaveFormats, AHomeOutsideItsTablesIsMadeSafe) {
    put("saves/env.bin",
        "[DATA]\nfur_category_used_0=3\nfur_category_used_1=-2\nbed_x=1e9\nbed_y=-1\n"
        "o_wall3_g=9\no_wall3_b=256\no_wall3_t=3\no_wall3_p=5\no_floor3_t=2\n");
    Belongings belongings;
    const HomeLayout home = load_home(belongings);
    EXPECT_EQ(belongings, Belongings{});
    // A place out of bounds is moved to the nearest allowed one instead of being reset: 1e9
    // becomes 7468 and -1 becomes 1360.
    EXPECT_EQ(home.pieces[Piece::bed]->place, (Vec2{7468, 1360}));
    // Keys count sections from 1, so o_wall3 is sections[2]. Each channel is judged alone: green
    // takes the 9, while blue refuses 256 and keeps its default 241. The three style numbers are
    // each one past their last valid value and fall back to 0.
    EXPECT_EQ(home.sections[2], (SectionLook{{62, 9, 241}, {62, 181, 241}, 0, 0, 0}));
}

TEST_F(SaveFormats, APonyIsBornSavedReadAndRemoved) {
    // The colours differ by channel to expose the packing, red + 256 * green + 65536 * blue: {0,
    // 1, 0} is stored as 256, {0, 0, 1} as 65536 and white as 16777215. The name ends in a space,
    // which only survives because the file quotes it.
    const PonyRecord pony{.my_random_id = "pony_nPONYabc.pony",
                          .Name = "Искорка ",
                          .Color_main = {1, 0, 0},
                          .Color_outline = {0, 1, 0},
                          .Color_eye = {0, 0, 1},
                          .Color_eye2 = {2, 0, 0},
                          .Color_hair = {255, 255, 255},
                          .corn_visible = true,
                          .current_hair = 9,
                          .current_hat = 37,
                          .current_shirt = 31,
                          .year = 1.0001,
                          .Main_scale = 0.25,
                          .InBondages = false,
                          .pony_food = 400.5,
                          .pony_water = 300,
                          .pony_sleep = 600,
                          .pony_shit = 1050,
                          .DEAD = true,
                          .pony_layer = Location::street,
                          .Animation = Pose::sit_on_toilet,
                          .is_ragdoll = false};
    const std::string path = "saves/" + pony.my_random_id;
    const std::string head =
        "[DATA] color_outline=256 color_main=1 color_eye2=2 color_eye=65536 name=\"Искорка \" color_hair=16777215 "
        "corn=1 wing=0 year=1.0001 likelyjob=0 food=400.5 water=300 sleep=600 shit=1050 size=0.25 layer=1 cur_hat=37 ";

    SCR_Savepony(area, PonyFileMode::create, pony, {4000, 2248});
    // Creating a pony ignores the record's pose and ragdoll flag, writing NULL and 1, and leaves
    // out the clothes and hair keys that a later save adds.
    EXPECT_EQ(flat(path), head + "DEAD=1 bond=0 last_x=4000 last_y=2248 Animation=NULL is_ragdoll=1 ");

    SCR_Savepony(area, PonyFileMode::remove, pony);
    // A record that was given no file name must not leave a pony file behind.
    SCR_Savepony(area, PonyFileMode::save, PonyRecord{});
    EXPECT_TRUE(pony_files(area).empty());

    SCR_Savepony(area, PonyFileMode::save, pony, {2500.5, 2300});
    EXPECT_EQ(flat(path), head +
                              "cur_cloth=31 DEAD=1 bond=0 last_x=2500.5 last_y=2300 Animation=Sit on toilet "
                              "is_ragdoll=0 cur_hair=9 ");
    const StoredPony stored = SCR_Readpony(area, pony_files(area).at(0), random).value();
    EXPECT_EQ(stored.record, pony);
    EXPECT_EQ(stored.last_place, (Vec2{2500.5, 2300}));
}

TEST_F(SaveFormats, APonysMissingOrImpossibleValuesReadAsDefaults) {
    for (const char* keys : {"",
                             "layer=5\ncur_hat=38\ncur_cloth=32\ncur_hair=10\nAnimation=Flying\ncolor_main=-1\n"
                             "year=-3\nfood=nan\nlast_x=inf\n"}) {
        const StoredPony pony = pony_from(keys);
        EXPECT_EQ(pony.record, PonyRecord{.my_random_id = "a.pony"});
        // A missing or infinite last_x gives no fixed number but one within 256 of 4096, that is
        // 3840 to 4352, so only the range is checked; y is exact.
        EXPECT_NEAR(pony.last_place.x, 4096, 256);
        EXPECT_EQ(pony.last_place.y, 2248);
    }
    std::string long_name = "a";
    for (int i = 0; i < 500; ++i) long_name += "я";
    // The limit is in bytes, and the cut falls between letters: one byte for the "a" and two for
    // each of 63 Cyrillic letters make 127.
    EXPECT_EQ(pony_from("name=" + long_name).record.Name, long_name.substr(0, 127));
}

TEST_F(SaveFormats, NoPonyIsStrandedUnderwaterOrOverwrittenByANewOne) {
    SCR_SaveRoomIndex(area, Location::underwater);
    // Layer 4 is kept only while the last saved room is underwater too; with the street saved, the
    // same file puts the pony on the beach.
    EXPECT_EQ(pony_from("layer=4").record.pony_layer, Location::underwater);
    SCR_SaveRoomIndex(area, Location::street);
    EXPECT_EQ(pony_from("layer=4").record.pony_layer, Location::beach);

    for (int launch = 0; launch < 3; ++launch) {
        // The same seed offers the same names at each turn, so the second and third ponies get
        // files of their own only if names already taken are passed over.
        Random same_seed(7);
        const std::string name = new_pony_file_name(area, same_seed);
        EXPECT_THAT(name, testing::MatchesRegex("pony_nPONY[A-Za-z0-9]{3,5}\\.pony"));
        SCR_Savepony(area, PonyFileMode::create, {.my_random_id = name});
    }
    // The three new ponies and the a.pony left by pony_from.
    EXPECT_EQ(pony_files(area).size(), 4U);
}

TEST_F(SaveFormats, OnlyTheFirstLaunchTakesTheLanguageOfTheOs) {
    Settings settings;
    // Consent is stored before the first launch, so sets.ini already exists; its presence alone
    // must not end the first run.
    save_consent(area, false);
    EXPECT_TRUE(launch(settings, "ru"));
    EXPECT_EQ(settings, Settings{.my_local = "RUS"});
    EXPECT_EQ(flat("sets.ini"),
              "[gdpr] result=0 [CORE] LANG=RUS "
              "[settings] lang=RUS high_graphics=high enable_sound=1 enable_music=1 first_run=0 ");
    EXPECT_FALSE(launch(settings, "en"));
    EXPECT_EQ(settings, (Settings{.my_local = "RUS", .first_run = false}));

    area.remove("sets.ini");
    // With the file gone the launch is a first run again, and a system language of "uk" leads to
    // English.
    EXPECT_TRUE(launch(settings, "uk"));
    EXPECT_EQ(settings.my_local, "ENG");
}

TEST_F(SaveFormats, TheCoreLanguageWinsAndAResetKeepsSettingsConsentAndConfiguration) {
    const std::string kept =
        "[config] ad_host=ads.example:8443 privacy_url=https://example.org/?a=b#c [gdpr] result=1 ";
    std::string text = kept + "[CORE] LANG=rus [settings] lang=RUS high_graphics=low enable_music=0 first_run=0";
    // Puts each entry on its own line. This works because no value in the text contains a space.
    std::ranges::replace(text, ' ', '\n');
    put("sets.ini", text);
    put("saves/a.pony", "[DATA]");
    Settings settings;
    launch(settings, "ru");
    const Settings expected{.my_local = "rus", .game_quailty = Quality::low, .enable_music = false, .first_run = false};
    EXPECT_EQ(settings, expected);
    // The lower-case code is kept as it was read, and tr answers it with the English text.
    EXPECT_EQ(settings.tr(text::STR_item[0]), "Soap");

    // A reset takes two steps: the mark is stored first, then finish_reset removes the ponies and
    // clears the mark.
    ASSERT_TRUE(mark_reset(area, settings));
    finish_reset(area);
    EXPECT_FALSE(area.exists("saves/a.pony"));
    EXPECT_EQ(read_reset_mark(area), "");

    Settings after;
    // The reset keeps first_run=0, so the system language is not consulted again.
    EXPECT_FALSE(launch(after, "ru"));
    EXPECT_EQ(after, expected);
    EXPECT_THAT(flat("sets.ini"), StartsWith(kept));
    EXPECT_TRUE(load_consent(area));
    EXPECT_EQ(load_config(area).ad_host, "ads.example:8443");
    EXPECT_EQ(load_config(area).privacy_url, "https://example.org/?a=b#c");
    EXPECT_EQ(load_config(area).community_url, "");
}

}  // namespace
}  // namespace tw
