#include "pony/creation/creation_screen.h"

#include "art/creation.h"
#include "art/hud.h"
#include "art/menu.h"
#include "core/ad_services.h"
#include "core/saves/pony_file.h"
#include "core/saves/stats.h"
#include "core/texts/interface.h"
#include "platform/storage/save_area.h"
#include "pony/creation/preview.h"
#include "pony/soul.h"

namespace tw {
namespace {

constexpr int blink_start = 100, blink_period = 122;
constexpr int exit_frame = 1;   // of the menu's small buttons
constexpr int plate_frame = 2;  // of the stage's fittings
constexpr double title_size = 60, heading_size = 38, label_size = 32;

void set_top_banner(Game& game, bool shown) {
    if (auto* ads = game.first<AdDriver>()) ads->set_top_banner(shown);
}

/// One of several buttons of which the selected one is highlighted and takes no press.
template <class Choice>
void offer(const Form& form, Choice& selected, Choice choice, ChoiceIcon icon, Vec2 at) {
    constexpr double scale = 1.3;
    const Sheet& icons = art::SPCreatingPonyHUD2;
    if (selected == choice) {
        form.picture(icons, frame_of(icon) + 1, at, scale);
    } else if (pressed(form.game, form.canvas,
                       {icons, frame_of(icon), form.in_window(at), scale * form.unit, 1.08 * scale * form.unit})) {
        selected = choice;
    }
}

bool labelled_button(const Form& form, ChoiceIcon icon, std::string_view words, Vec2 at, double radius) {
    const double lines = words.find('#') == std::string_view::npos ? 1 : 2;
    form.label(words, at + Vec2{0, radius + 10 + 18 * lines}, label_size);
    return form.button(icon, at, radius);
}

}  // namespace

o_create_pony::o_create_pony(Game& owner, Vec2 at)
    : Panel(owner, at, PanelKind::creation, depths::covering_panel), keyboard_(game.system.language() == "ru") {
    game.randomize();
    design.shuffle(game.random);
    design.current_name = game.system.language() == "ru" ? "ПОНИ" : "PONY";
    set_top_banner(game, false);
    game.input.clear_pointer();  // the press that opened the screen must not end on one of its buttons
}

void o_create_pony::on_gui(Canvas& canvas) {
    canvas.stretch(art::creation_backdrop, 0, canvas.window());
    const Form form(game, canvas);
    switch (mode) {
        case Mode::editor:
            run_editor(form);
            break;
        case Mode::confirmation:
            run_confirmation(form);
            break;
        case Mode::keyboard:
            if (keyboard_.run(form, design.current_name)) switch_to(Mode::editor);
            break;
    }
}

void o_create_pony::run_editor(const Form& form) {
    draw_preview(form, design, to_blink >= blink_start);
    to_blink = (to_blink + 1) % blink_period;
    form.label(game.tr(text::STR_CRPONY_00), {form.middle.x, 64}, title_size);
    run_choices(form);

    // Letting go of a slider over a button does not work the button.
    const bool sliding = sliders_.dragged();
    sliders_.run(form, design.col[selected_item]);
    const auto released_on = [&](ChoiceIcon icon, std::string_view words, Vec2 at) {
        return labelled_button(form, icon, words, at, 60) && !sliding;
    };

    const double bottom_row = form.bottom - 125;
    const std::string name_line = std::string(game.tr(text::STR_CRPONY_08)) + design.current_name;
    if (released_on(ChoiceIcon::random, game.tr(text::STR_CRPONY_06), {125, 125})) design.shuffle(game.random);
    if (released_on(ChoiceIcon::ok, game.tr(text::STR_CRPONY_07), {form.right - 125, bottom_row}))
        switch_to(Mode::confirmation);
    if (released_on(ChoiceIcon::name, name_line, {form.middle.x, bottom_row})) switch_to(Mode::keyboard);

    // Placed by the narrower of the window's two scales, or a tall window would lay it over the sliders; sized by the
    // height, as the other buttons are, so that it stays as easy to press.
    const double corner = std::min(game.AW, game.AH);
    const Vec2 cancel{84 * corner, game.H - 84 * corner};
    if (from_egg && pressed(game, form.canvas, {art::spr_msmall, exit_frame, cancel, 0.5 * game.AH, 0.6 * game.AH})) {
        destroy();
    }
}

void o_create_pony::run_choices(const Form& form) {
    form.label(game.tr(text::STR_CRPONY_01), {form.right - 125, 64}, heading_size, 220);
    offer(form, selected_item, ColourPart::mane, ChoiceIcon::mane, {form.right - 250, 157});
    offer(form, selected_item, ColourPart::eyes, ChoiceIcon::eyes, {form.right - 125, 282});
    offer(form, selected_item, ColourPart::coat, ChoiceIcon::coat, {form.right - 250, 407});

    form.label(game.tr(text::STR_CRPONY_02), {125, form.middle.y - 216}, heading_size);
    offer(form, design.selected_race, Race::earth_pony, ChoiceIcon::earth_pony, {125, form.middle.y - 135});
    offer(form, design.selected_race, Race::unicorn, ChoiceIcon::unicorn, {125, form.middle.y - 10});
    offer(form, design.selected_race, Race::pegasus, ChoiceIcon::pegasus, {125, form.middle.y + 115});
}

void o_create_pony::run_confirmation(const Form& form) {
    form.picture(art::creation_stage, plate_frame, form.middle);
    form.label(game.tr(text::STR_CRPONY_09), form.middle + Vec2{0, -64}, title_size, 620);

    if (labelled_button(form, ChoiceIcon::decline, game.tr(text::STR_CRPONY_11), form.middle + Vec2{-150, 64}, 70)) {
        switch_to(Mode::editor);
    }
    if (labelled_button(form, ChoiceIcon::confirm, game.tr(text::STR_CRPONY_10), form.middle + Vec2{150, 64}, 70)) {
        make_pony();
        set_top_banner(game, true);
        destroy();
    }
}

void o_create_pony::switch_to(Mode next) {
    mode = next;
    game.input.clear_pointer();
}

void o_create_pony::make_pony() {
    auto& soul = game.create<o_pony_soul>(newborn_place(game.random));
    design.bring_to_life(soul);
    soul.my_random_id = new_pony_file_name(game.saves, game.random);
    if (!from_egg) game.change_room(Room::room_game);
    SCR_Savepony(game.saves, PonyFileMode::create, soul, soul.last_place);
    if (from_egg && !hatch(soul)) {
        soul.destroy();
        return;
    }
    soul.embody();
}

bool o_create_pony::hatch(const o_pony_soul& soul) {
    // The egg is spent in the stats at once after the foal's file is on the disk, as a purchase is paid: a crash
    // between the two writes can at worst give the egg back, and none takes it for no foal. A foal whose file or
    // spent egg the disk refuses to keep is not born, and its egg stays.
    if (!is_pony_file_saved(game.saves, soul)) {
        SCR_Savepony(game.saves, PonyFileMode::remove, soul);
        return false;
    }
    --game.item_count[Stock::misc_pony];
    game.save_stats();
    if (game.saves.is_saved(stats_file)) return true;
    SCR_Savepony(game.saves, PonyFileMode::remove, soul);
    ++game.item_count[Stock::misc_pony];
    game.save_stats();
    return false;
}

}  // namespace tw
