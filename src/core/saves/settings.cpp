/*
 * Keeps the player's settings, language, consent and reset mark in "sets.ini", and reads the
 * configuration from the same file. Each of these has its own section or key, and writers go
 * through `SaveArea::update`, so that one does not disturb the others. The language is stored
 * twice, in "settings" and in "CORE", and the "CORE" copy wins on reading. `mark_reset` begins a
 * reset here, and the code that finishes it works through `read_reset_mark` and
 * `store_reset_mark`.
 */
#include "core/saves/settings.h"

#include "core/saves/section.h"

namespace tw {
namespace {

constexpr const char* settings_file = "sets.ini";
// The key in "CORE" holds "1" for a reset that has just begun, or else the names of the files
// still owed.
constexpr const char* reset_mark = "reset";

// Any system language other than "ru" gives English.
const char* language_code(std::string_view os_language) {
    return os_language == "ru" ? "RUS" : "ENG";
}

void write_first_start_defaults(IniFile& file, std::string_view os_language) {
    const SectionWriter out(file, "settings");
    out.text("lang", language_code(os_language));
    out.text("high_graphics", "high");
    out.number("enable_sound", 1);
    out.number("enable_music", 1);
    // The value stays 1 until `write_settings` stores 0, so a launch that never writes its
    // settings leaves the next one a first run too.
    out.number("first_run", 1);
}

bool is_first_run(const IniFile& file) {
    return file.read_real("settings", "first_run", 1) != 0;
}

void read_settings(const IniFile& file, Settings& settings) {
    const SectionReader in(file, "settings");
    // The code in "CORE" is stored the moment the language changes, so where the two differ it is the newer.
    settings.my_local = file.read_string("CORE", "LANG", in.text("lang", "ENG"));
    // A missing key means high, but any stored text other than "high" means low.
    settings.game_quailty = in.text("high_graphics", "high") == "high" ? Quality::high : Quality::low;
    settings.enable_sounds = in.flag("enable_sound", true);
    settings.enable_music = in.flag("enable_music", true);
    settings.first_run = is_first_run(file);
}

void write_settings(IniFile& file, const Settings& settings) {
    const SectionWriter out(file, "settings");
    out.number("first_run", 0);
    out.text("high_graphics", settings.game_quailty == Quality::high ? "high" : "low");
    out.text("lang", settings.my_local);
    out.number("enable_sound", settings.enable_sounds);
    out.number("enable_music", settings.enable_music);
}

void erase_settings(IniFile& file) {
    for (const char* key : {"high_graphics", "first_run", "lang", "enable_sound", "enable_music"}) {
        file.erase("settings", key);
    }
}

}  // namespace

// The result has a meaning only for `check_first_run`. The other commands return false.
bool fs_get(SaveArea& area, SettingsCommand command, Settings& settings, std::string_view os_language) {
    switch (command) {
        case SettingsCommand::check_first_run:
            return is_first_run(area.read(settings_file));
        case SettingsCommand::read:
            // Reading is an update because it may have to store the defaults first.
            area.update(settings_file, [&](IniFile& file) {
                // The presence of the key, not its value, shows that the defaults were stored. A 0
                // from `write_settings` therefore keeps them from overwriting the player's
                // choices.
                if (!file.has("settings", "first_run")) write_first_start_defaults(file, os_language);
                read_settings(file, settings);
            });
            break;
        case SettingsCommand::write:
            area.update(settings_file, [&](IniFile& file) { write_settings(file, settings); });
            break;
    }
    return false;
}

bool mark_reset(SaveArea& area, const Settings& settings) {
    // Taken before the update, so that a refused write can be undone.
    const std::string before = area.read(settings_file).to_text();
    // The settings and the mark go in with one update, so the mark is not stored without the
    // settings that belong to it.
    area.update(settings_file, [&](IniFile& file) {
        erase_settings(file);
        write_settings(file, settings);
        file.write_real("CORE", reset_mark, 1);
    });
    if (area.is_saved(settings_file)) return true;
    // Left waiting, the mark could reach the disk with a later save and reset a game that goes on.
    area.update(settings_file, [&](IniFile& file) { file = IniFile::parse(before).value_or(IniFile()); });
    // The old settings are back in place and no reset is under way.
    return false;
}

// An empty result means that no reset is owed.
std::string read_reset_mark(SaveArea& area) {
    return area.read(settings_file).read_string("CORE", reset_mark, "");
}

void store_reset_mark(SaveArea& area, std::string_view mark) {
    area.update(settings_file, [&](IniFile& file) {
        // An empty mark removes the key, and `finish_reset` then returns at once.
        if (mark.empty()) {
            file.erase("CORE", reset_mark);
        } else {
            file.write_string("CORE", reset_mark, mark);
        }
    });
}

// Looks only at "CORE". If that has no code, the system language decides, even where "settings"
// holds one.
void SCR_LoadLang(SaveArea& area, Settings& settings, std::string_view os_language) {
    settings.my_local = area.read(settings_file).read_string("CORE", "LANG", language_code(os_language));
}

void SCR_SaveLang(SaveArea& area, const Settings& settings) {
    area.update(settings_file, [&](IniFile& file) { file.write_string("CORE", "LANG", settings.my_local); });
}

bool load_consent(SaveArea& area) {
    // Only a stored 1 counts as consent, so a missing answer reads as none.
    return area.read(settings_file).read_real("gdpr", "result", 0) == 1;
}

void save_consent(SaveArea& area, bool consent) {
    area.update(settings_file, [&](IniFile& file) { file.write_real("gdpr", "result", consent); });
}

Config load_config(SaveArea& area) {
    // The reader refers to this file, so it must outlive the calls below. A missing key gives an
    // empty text.
    const IniFile file = area.read(settings_file);
    const SectionReader in(file, "config");
    return {
        .community_url = in.text("community_url", ""),
        .privacy_url = in.text("privacy_url", ""),
        .analytics_game_key = in.text("analytics_game_key", ""),
        .analytics_secret_key = in.text("analytics_secret_key", ""),
        .ad_host = in.text("ad_host", ""),
        .ad_app_key = in.text("ad_app_key", ""),
        .ad_banner_id = in.text("ad_banner_id", ""),
    };
}

}  // namespace tw
