/*
 * Draws the open fridge and handles the choice from it in one pass, `on_gui`. `run_shelves` stacks
 * the kinds that are in stock, lights the row under the pointer and passes it to `take` on a
 * release; `take` fetches the item, puts it into the player's hand and closes the panel. Stock
 * counts are read from the game on each pass, so no copy can grow stale.
 */
#include "items/fridge.h"

#include <array>
#include <string>

#include "art/hud.h"
#include "core/texts/interface.h"
#include "core/ui.h"
#include "items/item.h"
#include "items/stock_items.h"
#include "pony/pony.h"

namespace tw {
namespace {

// Lengths are multiplied by the GUI scale.
constexpr double band_height = 128;
constexpr double shelf_height = 100;

struct Shelf {
    Stock stock;
    double scale = 1;
    // Raises the picture alone; the row's plate, cross and count stay where they are.
    double lift = 0;
};

constexpr std::array<Shelf, 6> shelves{{
    {Stock::food_berry},
    {Stock::food_cake, 0.5},
    {Stock::food_cherry},
    {Stock::food_apples},
    {Stock::food_carrot},
    {Stock::misc_milk, 0.25, 12},
}};

// Runs on every step of the open fridge, and once more in `take` just before the new item is
// picked up, which leaves that one alone in the hand.
void let_go_of_items(Game& game) {
    for (LooseItem& item : game.all<LooseItem>()) item.Item_taked = false;
}

/// The beam crosses the whole window, because the row can be taken anywhere along it.
void light_shelf(const Game& game, Canvas& canvas, double y) {
    const bool held = game.input.any_held();
    canvas.rectangle(Rect::around({game.CW, y}, game.CW, shelf_height / 2 * game.A),
                     {held ? colours::yellow : colours::white, 0.3});
    canvas.sprite(art::fridge_glow, held ? 1 : 0, {game.CW, y}, {.scale = game.A});
}

/// Reads as a sum: the picture, "times", the count.
void draw_contents(const Game& game, Canvas& canvas, const Shelf& shelf, double y, double angle) {
    const double A = game.A;
    const auto draw = [&](Vec2 shift, Colour tint, double alpha) {
        draw_stock(canvas, shelf.stock, Vec2{game.CW - 128 * A, y - shelf.lift * A} + shift,
                   {shelf.scale * A, angle, tint, alpha});
        canvas.sprite(art::sprite_x, 0, Vec2{game.CW, y} + shift, {A, 0, tint, alpha});
    };
    canvas.sprite(art::fridge_plate, 0, {game.CW - 128 * A, y}, {.scale = A});
    // The same picture and cross are drawn twice: first in faint black, shifted by 4, as a shadow,
    // then in their own colours on top.
    draw(Vec2{4, 4} * A, colours::black, 0.15);
    draw({}, colours::white, 1);

    const Vec2 label{game.CW + 128 * A, y};
    canvas.sprite(art::fridge_label, 0, label, {.scale = A});
    canvas.text(std::to_string(game.item_count[shelf.stock]), label,
                {.size = 46 * A, .colour = colours::plum, .align = Align::centre, .fit = 88 * A});
}

}  // namespace

o_refrigerator::o_refrigerator(Game& owner, Vec2 at) : Panel(owner, at, PanelKind::fridge) {
    game.input.clear_pointer();  // or the end of the press that opened it would take something
    close_panels(game, PanelKind::tip);

    // The button lies over the followed pony, so the same press has usually picked that up.
    for (o_pony& pony : game.all<o_pony>()) pony.Pony_taked = false;
    // A hold is recorded twice, as a flag on the thing held and here, so both have to be cleared.
    game.CurrentTaked = nullptr;
}

void o_refrigerator::on_step() {
    // An item's own step picks it up on a press nearby without asking whether a panel is open, so
    // the hold is undone each time.
    let_go_of_items(game);
}

void o_refrigerator::on_gui(Canvas& canvas) {
    items_sin += 0.01;
    draw_backdrop(canvas);
    run_shelves(canvas);
    run_close_button(canvas);
}

void o_refrigerator::draw_backdrop(Canvas& canvas) const {
    const double A = game.A;
    const Paint shade{colours::black, 0.5};
    canvas.rectangle(canvas.window(), shade);
    // The two bands lie over the first shade, so the room shows through them at 0.5 * 0.5, a
    // quarter of its brightness.
    canvas.rectangle({0, 0, game.W, band_height * A}, shade);
    canvas.rectangle({0, game.H - band_height * A, game.W, game.H}, shade);
    canvas.sprite(art::open_fridge, 0, {game.CW, game.CH}, {.scale = A});

    DTT(canvas, {game.CW, 42 * A}, game.tr(text::STR_FRIG0), colours::white, Align::centre, 2.3 * A);
    DTT(canvas, {game.CW, 96 * A}, game.tr(text::STR_FRIG1), colours::cream, Align::centre, 1.4 * A, 0.9 * game.W);
}

void o_refrigerator::run_shelves(Canvas& canvas) {
    const double A = game.A;
    double y = game.CH - 300 * A;
    bool empty = true;
    for (const Shelf& shelf : shelves) {
        // A skipped shelf does not advance `y`, so the rows below close up: without berries, the
        // cake takes the top place.
        if (game.item_count[shelf.stock] <= 0) continue;
        empty = false;
        // Only the height counts. The comparison is strict, so a pointer exactly on the border of
        // two rows is in neither.
        const bool hovered = std::abs(game.input.pointer().y - y) < shelf_height / 2 * A;
        if (hovered) light_shelf(game, canvas, y);
        // The pictures swing between 35 and 55 degrees, and a full swing takes about 628 draws.
        draw_contents(game, canvas, shelf, y, 45 + 10 * std::sin(items_sin));
        // The loop goes on after a take, but rows do not overlap, so one release takes one thing
        // at most.
        if (hovered && game.input.any_released()) take(shelf.stock);
        y += shelf_height * A;
    }
    if (empty) DTT(canvas, {game.CW, game.CH}, game.tr(text::STR_FRIG2), colours::white, Align::centre, 2 * A, 420 * A);
}

void o_refrigerator::run_close_button(Canvas& canvas) {
    const Vec2 centre = Vec2{game.W, game.H} - Vec2{64, 64} * game.A;
    canvas.sprite(art::close_plate, 0, centre, {.scale = 1.2 * game.A});
    canvas.sprite(art::sprite_x, 0, centre, {.scale = 1.5 * game.A});
    if (game.input.released() && s_meet(game, centre, 80) != Hit::outside) destroy();
}

void o_refrigerator::take(Stock stock) {
    let_go_of_items(game);
    // If no item comes back, nothing is picked up, and the fridge closes all the same.
    if (ItemBASE* item = take_from_stock(game, stock, game.pointer_in_room())) item->pick_up();
    destroy();
}

}  // namespace tw
