#pragma once

#include "core/location.h"
#include "core/stock.h"

namespace tw {

class SaveArea;

inline constexpr const char* stats_file = "stats";

inline constexpr int pickaxe_count = 5;
inline constexpr int bucket_count = 3;

/// The player's counters, kept in the file "stats". They start as those of a new game.
struct Stats {
    int money = 200;  ///< Coins.
    int rubins = 0;   ///< Stars.
    PerStock<int> item_count = new_game_stock();
    int last_pickaxe = 0;       ///< The pickaxe level of the stone-breaking game.
    int total_stonesbreak = 0;  ///< Stones broken, all time.
    int cur_bucket = 0;         ///< The bucket kind of the cave work.
    int cw_cur_lives = 2;       ///< Stored with the bucket and written back as it was read.

    bool operator==(const Stats&) const = default;
};

enum class StatsMode {
    read,
    save,
    reset,  ///< Writes a new game that keeps the stars and starts at home. The record itself is left as it is.
};

/// Moves every counter but the two of the cave work.
void SCR_PlayerStats(SaveArea& area, StatsMode mode, Stats& stats);

void SCR_LoadCaveWork(SaveArea& area, Stats& stats);
void SCR_SaveCaveWork(SaveArea& area, const Stats& stats);

/// Records where Play resumes.
void SCR_SaveRoomIndex(SaveArea& area, Location location);
Location saved_location(SaveArea& area);

}  // namespace tw
