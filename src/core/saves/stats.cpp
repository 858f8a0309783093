/*
 * Moves the player's counters, the cave work and the place to resume between memory and the
 * sections "stat", "CAVE" and "ROOM" of one ini file. Counter reads pass a new game's value as the
 * fallback for each key, and writes go through `SaveArea::update`. The cave work has a load and a
 * save of its own, so filling a whole `Stats` takes both `SCR_PlayerStats` and `SCR_LoadCaveWork`.
 */
#include "core/saves/stats.h"

#include "core/saves/section.h"

namespace tw {
namespace {

/// The stock in the order of its keys in the file, which is not the inventory's.
constexpr std::array<Stock, stock_count> stored_order = [] {
    std::array<Stock, stock_count> order{};
    // Turns the table inside out: misc_soap is row 5 with stats_line 13, so order[13] becomes
    // misc_soap. The checks in stock.h give each line from 0 to 18 one kind, so this loop fills
    // every slot.
    for (const StockKind& kind : stock_kinds) order[static_cast<std::size_t>(kind.stats_line)] = kind.stock;
    return order;
}();

constexpr Stats new_game;

void read_counters(const IniFile& file, Stats& stats) {
    const SectionReader in(file, "stat");
    stats.money = in.count("money", new_game.money);
    // The stars live under "xpos"; under another key, the stars of existing saves would no longer
    // be found.
    stats.rubins = in.count("xpos", new_game.rubins);
    for (const StockKind& kind : stock_kinds) {
        stats.item_count[kind.stock] = in.count(std::string(kind.key), kind.new_game_count);
    }
    stats.last_pickaxe = in.entry("i_pickaxe_level", 0, pickaxe_count - 1, new_game.last_pickaxe);
    stats.total_stonesbreak = in.count("i_stonesbreak", new_game.total_stonesbreak);
}

void write_counters(IniFile& file, const Stats& stats, StatsMode mode) {
    const SectionWriter out(file, "stat");
    out.number("money", stats.money);
    out.number("xpos", stats.rubins);
    if (mode == StatsMode::reset) out.number("rubins", stats.rubins);  // Never read back.
    for (const Stock stock : stored_order) out.number(std::string(stock_kinds[stock].key), stats.item_count[stock]);
    out.number("i_pickaxe_level", stats.last_pickaxe);
    out.number("i_stonesbreak", stats.total_stonesbreak);
}

void write_location(IniFile& file, Location location) {
    file.write_real("ROOM", "LASTROOM", static_cast<int>(location));
}

}  // namespace

void SCR_PlayerStats(SaveArea& area, StatsMode mode, Stats& stats) {
    switch (mode) {
        case StatsMode::read:
            read_counters(area.read(stats_file), stats);
            break;
        case StatsMode::save:
            area.update(stats_file, [&](IniFile& file) { write_counters(file, stats, mode); });
            break;
        case StatsMode::reset:
            area.update(stats_file, [&](IniFile& file) {
                // Only the stars are carried over: coins go back to 200 and the pickaxe to level
                // 0. Nothing is written to "CAVE", so the bucket is not reset here.
                write_counters(file, Stats{.rubins = stats.rubins}, mode);
                write_location(file, Location::home);
            });
            break;
    }
}

void SCR_LoadCaveWork(SaveArea& area, Stats& stats) {
    const IniFile file = area.read(stats_file);
    const SectionReader in(file, "CAVE");
    stats.cur_bucket = in.entry("CurrentBucket", 0, bucket_count - 1, new_game.cur_bucket);
    stats.cw_cur_lives = in.count("CurrentLives", new_game.cw_cur_lives);
}

void SCR_SaveCaveWork(SaveArea& area, const Stats& stats) {
    area.update(stats_file, [&](IniFile& file) {
        const SectionWriter out(file, "CAVE");
        out.number("CurrentBucket", stats.cur_bucket);
        out.number("CurrentLives", stats.cw_cur_lives);
    });
}

void SCR_SaveRoomIndex(SaveArea& area, Location location) {
    area.update(stats_file, [&](IniFile& file) { write_location(file, location); });
}

Location saved_location(SaveArea& area) {
    const IniFile file = area.read(stats_file);
    return static_cast<Location>(SectionReader(file, "ROOM").entry("LASTROOM", 0, location_count - 1, 0));
}

}  // namespace tw
