/*
 * Keeps the running game supplied with its settings, saves, music, income and tips through one
 * lasting object. Start-up loads everything once. After that, each room start stores the
 * statistics and prepares the room, and a room end normally stores them again with the
 * environment. Every step moves the camera target before the view is centred on it. Three timers
 * run beside the steps, and two of them renew themselves from their own handlers.
 */
#include "app/controller.h"

#include <array>

#include "app/camera.h"
#include "core/ad_services.h"
#include "core/fades.h"
#include "core/hint.h"
#include "core/home.h"
#include "core/panel.h"
#include "core/play_sound.h"
#include "core/saves/reset.h"
#include "core/texts/interface.h"
#include "core/travel.h"
#include "core/ui.h"
#include "house/fixture.h"
#include "platform/storage/save_area.h"
#include "pony/creation/creation_screen.h"
#include "pony/particles.h"
#include "pony/pony.h"
#include "pony/soul.h"
#include "sounds.h"

namespace tw {
namespace {

// The wait between two payments, as given to the timer. The first wait is only 30, set in
// on_create, so the first coin comes much sooner than the rest.
constexpr int income_interval = 1200;
// Values of help_showed at which a tip appears. They must rise, since counting stops past the last
// one, and the position of each also picks its text in STR_HELP.
constexpr std::array tip_frames{60, 600, 1200, 1800};

}  // namespace

void Controller::on_create() {
    lasting = true;
    game.measure_window();
    finish_reset(game.saves);
    SCR_LoadEnv(game);

    const std::string os_language = game.system.language();
    SCR_LoadLang(game.saves, game, os_language);
    SCR_SaveLang(game.saves, game);

    SCR_PlayerStats(game.saves, StatsMode::read, game);
    SCR_LoadCaveWork(game.saves, game);
    passive_income_.set(30);

    // Asked before the settings are written below, so that write cannot affect the answer.
    its_demo_banner_enagle = fs_get(game.saves, SettingsCommand::check_first_run, game);
    fs_get(game.saves, SettingsCommand::read, game, os_language);
    fs_get(game.saves, SettingsCommand::write, game);

    // Must come before the analytics start, which takes both of its keys from this configuration.
    game.config = load_config(game.saves);
    analytics.configure_build(TUMBLEWICK_VERSION);
    analytics.initialise(game.config.analytics_game_key, game.config.analytics_secret_key);
}

void Controller::on_room_start() {
    // The controller is created inside room_ini, which goes straight on to the menu, so there is
    // nothing to prepare.
    if (game.in(Room::room_ini)) return;

    if (is_world_room(game.room())) {
        if (!game.exists<o_pony_soul>()) summon_souls(game);
        // Looks again after the summoning: if there is still no soul, the player has to make a
        // pony first.
        if (!game.exists<o_pony_soul>() && !is_open(game, PanelKind::fridge)) {
            game.create<o_create_pony>();
        }
        // Only the home has the buttons that end these modes.
        if (!game.in(Room::room_game)) game.isMovementMode = game.isColorMode = false;
    }
    game.save_stats();
    settle_reset(game.saves);
    if (is_everyday_room(game.room())) game.create<o_fade_out>();
    if (game.in(Room::room_game)) set_up_home();
    game.canvas.release_textures();
    if (!game.in(Room::room_menu)) resume_or_record_location(game);
}

void Controller::set_up_home() {
    SCR_LoadFur(game.saves, game);
    SCR_LoadWalls(game);
    SCR_CreateFur(game);
    // Clearing both flags keeps this store to once in a run, however often the home is entered.
    if (isFirstLoaded && game.isFirstStart) {
        isFirstLoaded = game.isFirstStart = false;
        SCR_SaveEnv(game);
        SCR_SaveFur(game.saves, game);
    }
    SCR_LoadEnv(game);
    environment_autosave_.set(seconds(1));
}

void Controller::on_room_end() {
    // With isClear set, the state in memory is not written to the saves here.
    if (game.isClear) return;
    game.save_stats();
    SCR_SaveEnv(game);
}

void Controller::on_begin_step() {
    // Measured before the step, so that the camera works with the window's present size.
    game.measure_window();
}

void Controller::on_step() {
    play_world_music();
    step_camera(game);
    aim_view(game);
    keep_sparkle_loop_going();
    answer_developer_keys();
    count_towards_tips();
}

// Plays the music with a pause between plays. While a play runs, bLockStart is set. When the sound
// has ended, the first branch clears it and holds bLoopLock for two seconds, and then the second
// branch may start the next play. Leaving the world rooms stops the sound, which counts as an end
// too.
void Controller::play_world_music() {
    const bool due = game.enable_music && !bLoopLock && !game.audio.is_playing(sfx::snd_game);
    if (due && bLockStart) {
        bLockStart = false;
        bLoopLock = true;
        music_pause_.set(seconds(2));
    } else if (due && is_world_room(game.room())) {
        bLockStart = true;
        game.audio.play({.sound = &sfx::snd_game, .priority = 10});
    }
    if (!is_world_room(game.room())) game.audio.stop(sfx::snd_game);
}

void Controller::keep_sparkle_loop_going() {
    const bool sparkling = game.exists<o_part_bloom>();
    // The test for silence keeps a long sparkle from starting another copy of the loop in every
    // step.
    if (sparkling && !is_mobile(game) && !game.audio.is_playing(sfx::snd_magicloop)) {
        SND_play_global(game, sfx::snd_magicloop);
    }
}

void Controller::answer_developer_keys() {
    const Input& keys = game.input;
    // Escape and J come before the quiet test, so they are answered even when the keys below it
    // are not.
    if (keys.pressed(Key::escape)) game.quit();
    if (keys.pressed(Key::j)) game.system.save_screenshot(game.saves.next_unused_path("screens", "screen_", ".png"));
    if (developer_keys_are_quiet(game)) return;

    // The start-up room would make a second controller.
    if (keys.pressed(Key::r) && !game.in(Room::room_ini)) game.change_room(game.room());
    // A screen room has no floor for a pony to stand on.
    if (keys.pressed() && keys.held(Key::shift) && is_world_room(game.room())) {
        game.create<o_pony>(game.pointer_in_room());
    }
    // Held, not pressed, so it pays in every step: ten steps give 210 coins.
    if (keys.held(Key::f12)) game.money += 21;
    if (keys.held(Key::f3)) game.change_room(Room::room_work);

    if (game.system.os() != Os::windows) return;
    if (keys.pressed(Key::z)) {
        game.money += 1000;
        game.rubins += 10;
    }
    if (keys.pressed(Key::v)) game.change_room(game.in(Room::room_icecream) ? Room::room_beach : Room::room_icecream);
}

void Controller::count_towards_tips() {
    // The count is allowed to reach 1801, one past the last tip, and then stays there. The guards
    // below only hold it, so an open panel delays a tip without losing it.
    if (!its_demo_banner_enagle || !game.in(Room::room_game) || help_showed > tip_frames.back()) return;
    if (is_open(game, PanelKind::fridge, PanelKind::inventory, PanelKind::creation)) return;
    if (const auto* commercial = game.first<CommercialBreak>(); commercial && commercial->active()) return;

    ++help_showed;
    for (std::size_t tip = 0; tip < tip_frames.size(); ++tip) {
        if (help_showed == tip_frames[tip]) {
            create_hint(game, game.tr(text::STR_HELP[tip]));
        }
    }
}

void Controller::pay_passive_income() {
    // The timer is set again for each payment. Outside the everyday rooms the round passes without
    // a coin.
    passive_income_.set(income_interval);
    if (is_everyday_room(game.room())) ++game.money;
    game.save_stats();
}

void Controller::autosave_environment() {
    SCR_SaveEnv(game);
    environment_autosave_.set(seconds(5));
}

}  // namespace tw
