#include "core/saves/reset.h"

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "core/saves/environment.h"
#include "core/saves/settings.h"
#include "core/saves/stats.h"
#include "platform/storage/save_area.h"

namespace tw {
namespace {

/// The mark of a reset that has only begun, which owes every step.
constexpr const char* whole_reset = "1";

/// The files that the reset still has to write or delete.
std::vector<std::string> owed_files(SaveArea& area, const std::string& mark) {
    std::vector<std::string> owed;
    if (mark == whole_reset) {
        owed = {environment_file, stats_file};
        // Every pony goes, and whatever else the folder holds, as if it had been emptied.
        for (const std::string& name : area.list("saves", "")) {
            if (std::string path = "saves/" + name; path != environment_file) owed.push_back(std::move(path));
        }
        return owed;
    }
    std::istringstream names(mark);
    for (std::string name; names >> name;) owed.push_back(std::move(name));
    return owed;
}

/// What the disk has not yet taken, written down in place of the mark, or no mark once it has taken all. Later
/// launches then do only that again, and never touch the ponies or the stats of the game that goes on after it.
void store_what_is_left(SaveArea& area, const std::vector<std::string>& owed) {
    std::string left;
    for (const std::string& name : owed) {
        if (!area.is_saved(name)) left.append(left.empty() ? "" : " ").append(name);
    }
    if (left != read_reset_mark(area)) store_reset_mark(area, left);
}

}  // namespace

void finish_reset(SaveArea& area) {
    const std::string mark = read_reset_mark(area);
    if (mark.empty()) return;

    const std::vector<std::string> owed = owed_files(area, mark);
    for (const std::string& name : owed) {
        if (name == environment_file) {
            Belongings kept;
            HomeLayout old_home;
            SCR_LoadEnv(area, kept, old_home);
            SCR_SaveEnv(area, kept, {}, EnvMode::reset);
        } else if (name == stats_file) {
            Stats stats;
            SCR_PlayerStats(area, StatsMode::read, stats);
            SCR_PlayerStats(area, StatsMode::reset, stats);
        } else if (name.starts_with("saves/")) {
            area.remove(name);
        }
    }
    store_what_is_left(area, owed);
}

void settle_reset(SaveArea& area) {
    const std::string mark = read_reset_mark(area);
    if (!mark.empty() && mark != whole_reset) store_what_is_left(area, owed_files(area, mark));
}

}  // namespace tw
