/*
 * Damages saved files at random and checks that what loads from them stays within range and
 * survives a save and a second load. One undamaged set of files is written first; each seed then
 * corrupts copies of four of them, loads, checks, saves, relaunches and loads again. Everything
 * gathers the loaders and savers so that both passes go through the same sequence. A pony saved
 * beside the damaged files shows that the harm does not spread.
 */
#include <gtest/gtest.h>

#include <map>

#include "core/saves/environment.h"
#include "core/saves/pony_file.h"
#include "core/saves/settings.h"
#include "core/saves/stats.h"
#include "platform/runtime/random.h"
#include "support/scratch_area.h"

namespace tw {
namespace {

/// All that the four kinds of file hold.
struct Everything {
    Stats stats;
    Location location = Location::home;
    Settings settings;
    Belongings belongings;
    HomeLayout home;
    std::map<std::string, StoredPony> ponies;

    void load(SaveArea& area, Random& random) {
        SCR_PlayerStats(area, StatsMode::read, stats);
        SCR_LoadCaveWork(area, stats);
        location = saved_location(area);
        fs_get(area, SettingsCommand::read, settings);
        // A new HomeLayout holds no pieces or sections, and the checks later dereference them, so
        // each slot gets a value before the loaders run.
        home.pieces.fill(Placement{});
        home.sections.fill(SectionLook{});
        SCR_LoadFur(area, belongings);
        SCR_LoadEnv(area, belongings, home);
        SCR_LoadWalls(area, home);
        for (const std::string& name : pony_files(area)) {
            // A pony that cannot be read is left out of the map, and entries already in the map
            // stay.
            if (const auto pony = SCR_Readpony(area, name, random)) ponies[name] = *pony;
        }
    }

    void save(SaveArea& area) {
        SCR_PlayerStats(area, StatsMode::save, stats);
        SCR_SaveCaveWork(area, stats);
        SCR_SaveRoomIndex(area, location);
        fs_get(area, SettingsCommand::write, settings);
        SCR_SaveEnv(area, belongings, home);
        SCR_SaveFur(area, belongings);
        for (const auto& [name, pony] : ponies) SCR_Savepony(area, PonyFileMode::save, pony.record, pony.last_place);
    }
};

// The cast lets enums, integers and fractions share one check. NaN fails both comparisons, so it
// counts as out of range.
template <class T>
bool within(T value, double low, double high) {
    return static_cast<double>(value) >= low && static_cast<double>(value) <= high;
}

bool in_room(Vec2 place) {
    return Rect{1800, 1330, 7500, 2450}.contains(place);
}

// The upper limit for furniture is the piece's own model count: with 4 models, fur_used may be -1
// to 3.
void expect_safe(const Everything& all) {
    EXPECT_TRUE(all.stats.money >= 0 && all.stats.rubins >= 0 && all.stats.total_stonesbreak >= 0);
    for (const int count : all.stats.item_count) EXPECT_GE(count, 0);
    EXPECT_TRUE(within(all.stats.last_pickaxe, 0, 4) && within(all.stats.cur_bucket, 0, 2) &&
                within(all.location, 0, 4));
    for (int piece = 0; piece < piece_count; ++piece) {
        EXPECT_TRUE(within(all.belongings.fur_used[piece], -1, model_count[piece] - 1));
        EXPECT_TRUE(in_room(all.home.pieces[piece]->place));
    }
    for (const auto& look : all.home.sections) {
        EXPECT_TRUE(within(look->current_wall, 0, 2) && within(look->current_pall, 0, 4) &&
                    within(look->current_floor, 0, 1));
    }
    for (const auto& [name, stored] : all.ponies) {
        const PonyRecord& pony = stored.record;
        EXPECT_TRUE(within(pony.current_hat, -1, hat_count - 1) && within(pony.current_shirt, -1, cloth_count - 1) &&
                    within(pony.current_hair, 0, 9));
        EXPECT_TRUE(within(pony.pony_layer, 0, 4) && within(pony.Animation, 0, 10) && in_room(stored.last_place));
        EXPECT_TRUE(within(pony.year, 0, 2.5) && within(pony.Main_scale, 0.1, 2) && within(pony.pony_food, 0, 1000));
    }
}

// Takes the text by value, so the originals stay whole for the next seed. Kinds 0 and 1 cut the
// text short, 2 inserts a run, 3 to 14 a single byte, 15 to 29 a piece of syntax, and the rest
// replace a value. A blow that finds no equals sign after its offset changes nothing.
std::string damaged(std::string text, Random& random) {
    // Reads the size at each call, so offsets follow the text as it grows and shrinks.
    const auto somewhere = [&] { return static_cast<std::size_t>(random.whole(0, static_cast<int>(text.size()))); };
    for (int blows = random.whole(1, 30); blows > 0; --blows) {
        const int kind = random.whole(0, 99);
        if (kind < 2) {
            text.resize(random.one_in(10) ? 0 : somewhere());
        } else if (kind < 3) {
            text.insert(somewhere(), static_cast<std::size_t>(random.pick({1, 5'000, 300'000})),
                        random.pick({'\0', '9', '['}));
        } else if (kind < 15) {
            text.insert(somewhere(), 1, static_cast<char>(random.whole(1, 255)));
        } else if (kind < 30) {
            text.insert(somewhere(),
                        random.pick({"[", "]", "=", "\"", "\r", "\n", "\n;", "\n[]\n", "\n[DATA]\n", " "}));
        } else if (const std::size_t sign = text.find('=', somewhere()); sign != std::string::npos) {
            // Replaces what lies between the sign and the line's end: in "year=2\n" the sign is at
            // 4 and the newline at 6, so 6 - 4 - 1 = 1 character goes. On a last line without a
            // newline the count becomes huge, and replace stops at the end of the text.
            text.replace(sign + 1, text.find('\n', sign) - sign - 1,
                         random.pick({"-1", "-2", "0.5", "3", "5", "11", "38", "256", "4294967296", "-1e308", "1e308",
                                      "nan", ""}));
        }
    }
    return text;
}

TEST(DamagedFiles, ReadAsSafeValuesSaveCleanlyAndNeverCostAnotherPony) {
    const PonyRecord bystander{.my_random_id = "b.pony", .Name = "Dot", .year = 2, .pony_food = 700};
    ScratchArea originals;
    Random random;
    Everything whole;
    // The scratch area is still empty, so this default pony outlasts the load and is saved as a
    // file to damage.
    whole.ponies["a.pony"].record.my_random_id = "a.pony";
    whole.load(originals.area, random);
    whole.save(originals.area);

    for (int seed = 0; seed < 300 && !HasFailure(); ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        // Reseeding makes the damage depend on the seed alone, so a failing seed can be run by
        // itself.
        random = Random(static_cast<std::uint64_t>(seed));
        ScratchArea scratch;
        for (const char* name : {"stats", "sets.ini", "saves/env.bin", "saves/a.pony"}) {
            scratch.put(name, damaged(originals.contents(name), random));
        }
        SCR_Savepony(scratch.area, PonyFileMode::save, bystander, {3000, 2300});

        Everything first;
        first.load(scratch.area, random);
        expect_safe(first);
        first.save(scratch.area);

        scratch.relaunch();
        Everything second;
        second.load(scratch.area, random);
        // Saving stores first_run as 0, so the second load reads false whatever the first one
        // held.
        first.settings.first_run = false;
        EXPECT_EQ(second.stats, first.stats);
        EXPECT_EQ(second.settings, first.settings);
        EXPECT_EQ(second.belongings, first.belongings);
        EXPECT_EQ(second.home.pieces, first.home.pieces);
        EXPECT_EQ(second.ponies["a.pony"].record, first.ponies["a.pony"].record);
        EXPECT_EQ(second.ponies["b.pony"].record, bystander);
        // Looking up a pony with [] yields a default one when none was read, so the file's
        // presence is checked separately.
        EXPECT_TRUE(scratch.area.exists("saves/a.pony"));
    }
}

}  // namespace
}  // namespace tw
