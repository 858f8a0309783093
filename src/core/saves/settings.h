#pragma once

#include <string>
#include <string_view>

#include "core/texts/text.h"

namespace tw {

class SaveArea;

enum class Quality { low, high };

/// The player's settings, kept in "sets.ini".
struct Settings {
    std::string my_local = "ENG";          ///< The language: "RUS" is Russian, anything else English.
    Quality game_quailty = Quality::high;  ///< Low leaves out the home's sky and the house's silhouette.
    bool enable_sounds = true;
    bool enable_music = true;
    bool first_run = true;  ///< No start had been completed before this one.

    bool is_russian() const { return my_local == "RUS"; }
    /// A text in the player's language.
    std::string_view tr(const Text& text) const { return is_russian() ? text.rus : text.eng; }

    bool operator==(const Settings&) const = default;
};

enum class SettingsCommand {
    check_first_run,  ///< Only answers.
    read,             ///< On a first run it first stores the defaults, in the language of the OS.
    write,            ///< Also marks the first run as done.
};

/// The settings store. Only `check_first_run` has an answer, and only `read` needs the OS's two-letter language.
bool fs_get(SaveArea& area, SettingsCommand command, Settings& settings, std::string_view os_language = {});

/// The first write of a reset: the settings as `write` leaves them, once deleted, and a mark that the reset is under
/// way until the reset is on the disk. False when the disk refuses it, and then nothing has changed.
bool mark_reset(SaveArea& area, const Settings& settings);
/// The mark as `mark_reset` or `store_reset_mark` left it; empty when there is none.
std::string read_reset_mark(SaveArea& area);
/// Replaces the mark; an empty one lifts it.
void store_reset_mark(SaveArea& area, std::string_view mark);

/// Sets `my_local` to the stored language, or to that of the OS when none is stored.
void SCR_LoadLang(SaveArea& area, Settings& settings, std::string_view os_language);
void SCR_SaveLang(SaveArea& area, const Settings& settings);

/// Whether the player has agreed to personalised ads.
bool load_consent(SaveArea& area);
void save_consent(SaveArea& area, bool consent);

/// The values that a publisher fills in, in section "config" of "sets.ini". Each key is named as its field and is
/// empty by default. The game never writes them, and none of them may reach a log.
struct Config {
    std::string community_url;
    std::string privacy_url;
    std::string analytics_game_key;
    std::string analytics_secret_key;
    std::string ad_host;  ///< The ad configuration service: a host name, with a port if it needs one.
    std::string ad_app_key;
    std::string ad_banner_id;
};

Config load_config(SaveArea& area);

}  // namespace tw
