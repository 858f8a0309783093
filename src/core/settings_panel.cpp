/*
 * Draws the settings and reset pages and handles their buttons in the same pass, once per
 * `on_gui`. `current_panel` picks the page, and a press changes it for the next pass. Switches
 * change the game's own settings and store them at once. A confirmed reset counts up in `to_reset`
 * before `reset_game` marks it on the disk and restarts.
 */
#include "core/settings_panel.h"

#include "art/hud.h"
#include "art/menu.h"
#include "core/choice_icons.h"
#include "core/texts/interface.h"
#include "core/ui.h"

namespace tw {
namespace {

constexpr Text heading{"Settings", "Настройки"};
constexpr Text language_in_use{"Language: English", "Язык: русский"};
// The promise about the stars and the bucket matches `StatsMode::reset`, which keeps the stars and
// writes nothing about the bucket. A change there needs both wordings changed here.
constexpr Text reset_warning{
    "Your ponies, coins, furniture and eggs will be gone,#and all the food, the care things and the pickaxe.#"
    "Stars, hats, clothes and the bucket will stay.",
    "Пони, монеты, мебель и яйца пропадут,#а с ними вся еда, вещи для ухода и кирка.#"
    "Звёзды, шляпы, одежда и ведро останутся."};

// The values double as frames of `smenu_icons` and as positions down the page, so reordering them
// changes both.
enum Row { detail_row, sound_row, language_row, music_row };
// The values are frames of `smenu_sptext`.
enum Switch { language_switch, low_detail, high_detail, switched_off, switched_on };
constexpr int close_icon = 2;

/// A point of the design size, measured from the window's centre.
Vec2 on_page(const Game& game, Vec2 at) {
    return {game.CW + at.x * game.AW, game.CH + at.y * game.AH};
}

void draw_page(const Game& game, Canvas& canvas, const Sheet& page) {
    // Stretched by the same two factors as `on_page`, so that text and buttons keep their places
    // on the picture.
    canvas.sprite(page, 0, on_page(game, {}), {.scale = {game.AW, game.AH}});
}

/// The style's lengths are in design units.
void write(const Game& game, Canvas& canvas, const Text& words, Vec2 at, TextStyle style) {
    // The smaller factor keeps letters from outgrowing the page, while the fit follows its width:
    // with AW 2 and AH 1.5, size 18 becomes 27 and fit 450 becomes 900.
    const double unit = std::min(game.AW, game.AH);
    style.size *= unit;
    style.outline *= unit;
    style.line_height *= unit;
    style.fit *= game.AW;
    canvas.text(game.tr(words), on_page(game, at), style);
}

constexpr TextStyle on_ribbon{.size = 26, .align = Align::centre, .fit = 290, .outline = 1.5};
constexpr TextStyle on_paper{
    .size = 18, .colour = colours::plum, .align = Align::centre, .fit = 450, .line_height = 28};

bool page_button(const Game& game, Canvas& canvas, const Sheet& sheet, int frame, Vec2 at) {
    return pressed(game, canvas, {sheet, frame, on_page(game, at), 0.5 * game.AW, 0.6 * game.AW});
}

bool row_switch(const Game& game, Canvas& canvas, Row row, const Text& label, Switch shown) {
    // Rows stand 58 apart: -113, -55, 3 and 61.
    const double y = -113 + 58 * static_cast<int>(row);
    canvas.sprite(art::smenu_icons, row, on_page(game, {-176, y}), {.scale = 0.5 * std::min(game.AW, game.AH)});
    write(game, canvas, label, {-146, y}, {.size = 21, .colour = colours::plum, .fit = 265});
    return page_button(game, canvas, art::smenu_sptext, shown, {160, y});
}

}  // namespace

void o_settings::on_gui(Canvas& canvas) {
    // A closing panel loses 2 a frame and may step past 0, as from 1 to -1, which is why the test
    // below is `<= 0`.
    total_scale = total_destroy ? total_scale - 2 : std::min(total_scale + 1, 40);
    // Runs before the page is chosen, so a refused reset shows the settings page in this same
    // frame. The count passes 100 only after a frame has drawn the full bar.
    if (to_reset > 100) reset_game();

    if (current_panel == Page::settings) {
        run_settings_page(canvas);
    } else {
        run_confirmation_page(canvas);
    }
    if (current_panel == Page::resetting) ++to_reset;
    if (total_destroy && total_scale <= 0) destroy();
}

void o_settings::run_settings_page(Canvas& canvas) {
    draw_page(game, canvas, art::smenu_bgtext);
    write(game, canvas, heading, {0, -188}, on_ribbon);

    // `setting` refers to the game's own field, so the flip takes effect before `apply` stores it.
    // The switch has already been drawn in its old state.
    const auto on_off_switch = [&](Row row, const Text& label, bool& setting) {
        if (!row_switch(game, canvas, row, label, setting ? switched_on : switched_off)) return;
        setting = !setting;
        apply();
    };

    const bool high = game.game_quailty == Quality::high;
    if (row_switch(game, canvas, detail_row, text::STR_SET0, high ? high_detail : low_detail)) {
        game.game_quailty = high ? Quality::low : Quality::high;
        apply();
    }
    on_off_switch(sound_row, text::STR_SET1, game.enable_sounds);
    if (row_switch(game, canvas, language_row, language_in_use, language_switch)) {
        game.my_local = game.is_russian() ? "ENG" : "RUS";
        SCR_SaveLang(game.saves, game);
    }
    on_off_switch(music_row, text::STR_SET2, game.enable_music);

    write(game, canvas, text::STR_SET5, {0, 118}, on_paper);
    if (page_button(game, canvas, art::smenu_spreset, 0, {0, 160})) current_panel = Page::confirmation;

    if (page_button(game, canvas, art::SPHUD, close_icon, {360, -200})) {
        apply();
        total_destroy = true;
        // Closing takes at most ten frames, 20 down to 0 by twos, and fewer if the panel had
        // barely opened.
        total_scale = std::min(total_scale, 20);
    }
}

void o_settings::run_confirmation_page(Canvas& canvas) {
    draw_page(game, canvas, art::smenu_confirm);
    write(game, canvas, text::STR_SET7, {0, -128}, on_ribbon);
    write(game, canvas, reset_warning, {0, -30}, on_paper);

    if (current_panel == Page::resetting) {
        write(game, canvas, text::STR_SET10, {0, 66}, on_paper);
        const Vec2 from = on_page(game, {-200, 94}), to = on_page(game, {200, 110});
        const Rect bar{from.x, from.y, to.x, to.y};
        Rect done = bar;
        // Dividing by 100.0 keeps the fraction: at 25 a quarter of the bar is filled. The cap
        // stops the fill at the bar's right edge for counts above 100.
        done.right = bar.left + bar.width() * std::min(to_reset / 100.0, 1.0);
        draw_gauge(canvas, bar.grown(bar.height() / 6), colours::black, done, colours::green);
        // Returning here leaves out the Yes and No buttons, so a confirmed reset can't be called
        // off from this page.
        return;
    }
    const auto answer = [&](ChoiceIcon icon, const Text& label, double x) {
        write(game, canvas, label, {x, 112}, on_paper);
        return page_button(game, canvas, art::SPCreatingPonyHUD2, frame_of(icon), {x, 75});
    };
    if (answer(ChoiceIcon::confirm, text::STR_SET8, -120)) current_panel = Page::resetting;
    if (answer(ChoiceIcon::decline, text::STR_SET9, 120)) current_panel = Page::settings;
}

void o_settings::apply() {
    fs_get(game.saves, SettingsCommand::write, game);
}

void o_settings::reset_game() {
    // The restart's start-up does the rest of the reset, as a launch after a crash in the middle of it would.
    if (!mark_reset(game.saves, game)) {
        // The disk refuses it: the game goes on as it was.
        current_panel = Page::settings;
        // Without this the count would stay above 100 and `on_gui` would try the reset again on
        // the next frame.
        to_reset = 0;
        return;
    }
    game.isClear = true;
    game.restart();
}

}  // namespace tw
