/*
 * Runs the furniture catalogue, drawing each frame and answering the pointer in the same pass.
 * Arrows turn the page of tabs, a tab picks the category, and the grid below shows that category's
 * models. A tap on a card either leads to the purchase screen or changes `fur_used`, from which
 * the room's fixtures are then rebuilt. Tabs run before the grid, so a newly picked category shows
 * at once.
 */
#include "house/furniture_menu.h"

#include <cmath>

#include "core/texts/interface.h"
#include "house/catalogue.h"
#include "house/fixture.h"
#include "house/furniture_purchase.h"

namespace tw {
namespace {

constexpr int tabs_per_page = 3;
constexpr int last_page = (category_count - 1) / tabs_per_page;
constexpr int cells_per_row = 5;
constexpr double spacing = 96;
constexpr double tab_row = 119;
constexpr Vec2 first_cell{208, 213};

/// The frames of `art::furniture_cell` and `art::furniture_badge`.
enum CellState { for_sale, owned, standing };

CellState state_of(const Game& game, Piece category, int model) {
    // Ownership is tested first, so a model that is not owned counts as for sale whatever
    // `fur_used` says.
    if (!game.fur_opened[category][model]) return for_sale;
    return game.fur_used[category] == model ? standing : owned;
}

}  // namespace

void o_furmenu::on_gui(Canvas& canvas) {
    canvas.stretch(art::catalogue_backdrop, 0, canvas.window());
    draw_labels(canvas);
    if (close_pressed(canvas)) {
        game.input.clear_pointer();  // the HUD comes back in this frame, with a button in the same corner
        destroy();
    }
    // Turning the page leaves `f_cat` alone, so the grid may show a category whose tab is on
    // another page.
    if (menu_idx > 0 && button(canvas, CatalogueButton::back, {208, tab_row})) --menu_idx;
    if (menu_idx < last_page && button(canvas, CatalogueButton::forward, {592, tab_row})) ++menu_idx;
    run_tabs(canvas);
    run_grid(canvas);
}

void o_furmenu::draw_labels(Canvas& canvas) const {
    canvas.text(game.tr(text::furniture_title), in_window({400, 45}),
                {.size = 28 * unit(), .colour = colours::cream, .align = Align::centre, .fit = 240 * game.AW});
    for (const CellState state : {for_sale, owned, standing}) {
        const Vec2 place{190.0 + 165 * state, 390};
        canvas.sprite(art::furniture_badge, state, in_window(place), {.scale = unit()});
        canvas.text(game.tr(text::furniture_states[state]), in_window(place + Vec2{20, 1}),
                    {.size = 15 * unit(), .colour = colours::cream, .fit = 115 * game.AW});
    }
}

void o_furmenu::run_tabs(Canvas& canvas) {
    const int first = menu_idx * tabs_per_page;
    // The last page may be short. With eleven categories page 3 starts at 9 and shows two tabs,
    // centred at x 352 and 448; a full page has them at 304, 400 and 496.
    const int shown = std::min(tabs_per_page, category_count - first);
    for (int slot = 0; slot < shown; ++slot) {
        const auto category = static_cast<Piece>(first + slot);
        const Vec2 centre = in_window({400 + spacing * (slot - (shown - 1) / 2.0), tab_row});
        const Hit hit = SHSel(game, centre, 32);
        if (hit == Hit::held) f_cat = category;
        canvas.sprite(art::furniture_tabs, first + slot, centre,
                      {.scale = (hit == Hit::hover ? 0.5 : 0.46) * unit(), .tint = mode_tint(category == f_cat)});
    }
}

void o_furmenu::run_grid(Canvas& canvas) {
    const int room_size = models_offered(f_cat);
    // What answers a tap is the same size in every window, so the cards grow more slowly than the rest.
    const double card_scale = 0.92 * std::sqrt(unit());
    for (int model = 0; model < room_size; ++model) {
        // Model 7 falls in column 2 of row 1, at 400, 309 before scaling to the window.
        const int column = model % cells_per_row, row = model / cells_per_row;
        const Vec2 centre = in_window(first_cell + Vec2{spacing * column, spacing * row});
        const Hit hit = SHSel(game, centre, 32);
        const Look look{.scale = card_scale * (hit == Hit::outside ? 1 : 1.15)};
        canvas.sprite(art::furniture_cell, state_of(game, f_cat, model), centre, look);
        canvas.sprite(art::furniture_icons, catalogue_number(f_cat, model), centre, look);
        // The hit alone would stay true while the button is down, and the model would go in and
        // out of the home on every frame.
        if (hit == Hit::held && game.input.pressed()) choose(model);
    }
}

void o_furmenu::choose(int model) {
    const CellState state = state_of(game, f_cat, model);
    if (state == for_sale) {
        game.create<o_buyfur>({}, f_cat, model);
        destroy();
        return;
    }
    SCR_SaveEnv(game);  // the rebuild reads every place and tint back from the file
    // The piece is taken out even when another model is to replace it, because SCR_CreateFur lets
    // a standing fixture keep its model. For a model that was standing, this removal is the whole
    // change.
    put_in_home(no_model);
    if (state == owned) put_in_home(model);
}

void o_furmenu::put_in_home(int model) {
    game.fur_used[f_cat] = model;
    SCR_SaveFur(game.saves, game);
    SCR_CreateFur(game);
}

}  // namespace tw
