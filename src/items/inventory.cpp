#include "items/inventory.h"

#include "art/hud.h"
#include "core/ui.h"
#include "items/stock_items.h"
#include "pony/creation/creation_screen.h"

namespace tw {
namespace {

// Lengths are multiplied by the GUI scale, and places are measured from the middle of the window.
constexpr std::size_t columns = 7;
constexpr Vec2 first_cell{-400, -200};
constexpr double cell_pitch = 135;
constexpr double half_cell = 48;
constexpr double label_size = 25, help_size = 18;
constexpr int fade_frames = 10;
constexpr double low_window = 0.4;      // at this GUI scale or less, names would be too small to read
constexpr double cupboard_reach = 545;  // from the middle of the window to either side of the cupboard, with a margin

constexpr Colour pocket{84, 56, 150};

enum CupboardFrame { crown, shelf, plinth };

/// How a kind's picture sits in its cell.
struct Icon {
    double scale = 1;
    Vec2 offset;
};

constexpr PerStock<Icon> icons = [] {
    using enum Stock;
    PerStock<Icon> all;
    all.fill({0.5});
    all[food_apples] = all[food_cake] = all[food_carrot] = {0.7};
    all[food_cherry] = {0.4};
    all[food_berry] = all[misc_pony] = {1};
    all[misc_brush] = {0.6, {20, 20}};
    all[misc_nappy] = {0.4, {-30, -30}};
    all[misc_milk] = {0.4, {-10, -10}};
    return all;
}();

/// The scale of the cupboard and its cells: the GUI scale, unless a narrow window would cut off its sides.
double grid_scale(const Game& game) {
    return std::min(game.A, game.CW / cupboard_reach);
}

Vec2 grid_point(const Game& game, std::size_t column, std::size_t line) {
    const Vec2 steps{static_cast<double>(column), static_cast<double>(line)};
    return Vec2{game.CW, game.CH} + (first_cell + steps * cell_pitch) * grid_scale(game);
}

Rect square(Vec2 centre, double scale) {
    return Rect::around(centre, half_cell * scale, half_cell * scale);
}

}  // namespace

o_inventory::o_inventory(Game& owner, Vec2 at) : Panel(owner, at, PanelKind::inventory) {
    close_panels(game, PanelKind::tip);
    for (const StockKind& row : stock_kinds) inv_add_item(row);
}

void o_inventory::inv_add_item(const StockKind& row) {
    const int owned = game.item_count[row.stock];
    if (owned <= 0) return;
    const std::string count = " x" + std::to_string(owned);
    item_grid.push_back({row.stock, std::string(game.tr(row.label)) + count, count});
}

void o_inventory::on_gui(Canvas& canvas) {
    fade_ = std::clamp(fade_ + (to_destroy ? -1 : 1), 0, fade_frames);
    if (fade_ == 0) return destroy();
    canvas.rectangle(canvas.window(), {colours::black, 0.98 * total_alpha()});

    if (!to_destroy) run_close_button();
    if (to_destroy) return;

    draw_cupboard(canvas);
    for (std::size_t k = 0; k < item_grid.size(); ++k) {
        run_cell(canvas, item_grid[k], grid_point(game, k % columns, k / columns));
    }
    draw_help(canvas);
    // Last, so that the help card of a narrow window, which grows down to it, cannot hide it.
    draw_close_button(canvas);
}

Vec2 o_inventory::close_button_centre() const {
    return Vec2{game.W, game.H} - Vec2{128, 128} * game.A;
}

void o_inventory::run_close_button() {
    if (square(close_button_centre(), game.A).contains(game.input.pointer()) && game.input.any_pressed()) {
        to_destroy = true;
    }
}

void o_inventory::draw_close_button(Canvas& canvas) const {
    const Vec2 centre = close_button_centre();
    const bool over = square(centre, game.A).contains(game.input.pointer());
    canvas.sprite(art::close_plate, 0, centre, {.scale = game.A});
    canvas.sprite(art::sprite_x, 0, centre, {.scale = game.A, .alpha = over ? 1 : 0.85});
}

void o_inventory::draw_cupboard(Canvas& canvas) const {
    const std::size_t lines = (item_grid.size() + columns - 1) / columns;
    if (lines == 0) return;

    const auto draw = [&](CupboardFrame part, std::size_t line) {
        canvas.sprite(art::inventory_cupboard, part, grid_point(game, columns / 2, line), {.scale = grid_scale(game)});
    };
    draw(plinth, lines - 1);
    for (std::size_t line = lines; line-- > 0;) draw(shelf, line);
    draw(crown, 0);
}

void o_inventory::run_cell(Canvas& canvas, const Cell& cell, Vec2 centre) {
    const double unit = grid_scale(game);
    const Rect area = square(centre, unit);
    const bool over = area.contains(game.input.pointer());
    if (over && game.input.any_pressed()) take(cell.stock);

    canvas.rounded(area, 20 * unit, {over ? colours::white : pocket, total_alpha()});
    canvas.rounded(area, 20 * unit, {.colour = colours::cream, .alpha = over ? 1 : total_alpha(), .stroke = 3 * unit});

    const bool named = game.A > low_window;
    const double size = label_size * (named ? 0.8 : 1.5) * unit;
    canvas.text(named ? cell.label : cell.count, centre + Vec2{0, 68 * unit},
                {.size = size,
                 .colour = colours::plum,
                 .align = Align::centre,
                 .wrap = 200 * unit,
                 .fit = 124 * unit,
                 .line_height = size});

    const Icon& icon = icons[cell.stock];
    draw_stock(canvas, cell.stock, centre + icon.offset * unit, {.scale = icon.scale * unit, .angle = 45});
}

void o_inventory::draw_help(Canvas& canvas) const {
    const double scale = (game.A > low_window ? 1.5 : 2) * game.A;
    const std::string_view help = game.tr(text::STR_item_help);
    const Vec2 at{game.CW, game.CH + 295 * game.A};
    const TextStyle style{
        .size = help_size * scale, .colour = colours::plum, .align = Align::centre, .wrap = game.W / 2 * scale};

    // On a card of its own, because this is also where the ponies stand and talk.
    const Rect card = canvas.measure(help, at, style).grown(18 * game.A);
    canvas.rounded(card, 20 * game.A, {colours::cream});
    canvas.rounded(card, 20 * game.A, {.colour = colours::plum, .stroke = 4 * game.A});
    canvas.text(help, at, style);
}

void o_inventory::take(Stock stock) {
    if (stock != Stock::misc_pony) {
        take_from_stock(game, stock, game.camera);
    } else if (game.item_count[stock] > 0) {
        game.create<o_create_pony>().from_egg = true;  // the egg is only used up once the pony is made
    }
    game.input.clear_pointer();
    to_destroy = true;
}

}  // namespace tw
