#include "core/saves/reset.h"

#include <string>

#include "core/saves/environment.h"
#include "core/saves/settings.h"
#include "core/saves/stats.h"
#include "platform/storage/save_area.h"

namespace tw {

void finish_reset(SaveArea& area) {
    if (!is_reset_marked(area)) return;

    Belongings kept;
    HomeLayout old_home;
    SCR_LoadEnv(area, kept, old_home);
    SCR_SaveEnv(area, kept, {}, EnvMode::reset);

    Stats stats;
    SCR_PlayerStats(area, StatsMode::read, stats);
    SCR_PlayerStats(area, StatsMode::reset, stats);

    // Every pony goes, and whatever else the folder holds, as if it had been emptied.
    for (const std::string& name : area.list("saves", "")) {
        if (const std::string path = "saves/" + name; path != environment_file) area.remove(path);
    }
    settle_reset(area);
}

void settle_reset(SaveArea& area) {
    if (area.is_all_saved() && is_reset_marked(area)) unmark_reset(area);
}

}  // namespace tw
