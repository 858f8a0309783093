/*
 * Takes the player through a shop visit: bars that fill on the way in, the catalogue, and the bars
 * again on the way out, after which the room changes. Drawing and input share the same calls, so a
 * button that is not drawn cannot be pressed. A press on a row's button leads to buy, which takes
 * the coins, adds the item and starts the flash that frame_colour shows.
 */
#include "town/item_shop.h"

#include <fmt/core.h>

#include "art/shops.h"
#include "core/ad_services.h"
#include "core/fades.h"
#include "core/play_sound.h"
#include "core/texts/interface.h"
#include "core/ui.h"
#include "items/stock_items.h"
#include "sounds.h"
#include "town/errand.h"

namespace tw {
namespace {

constexpr int rows_per_column = 3;
constexpr Colour color_buying{255, 255, 128};
constexpr Colour blue{0, 0, 255};

// The frames of a shop's background, back to front. A shop of one column needs only the first.
enum Layer { wall, awning, counter, keeper };
// The frames of `shop_card`.
enum CardPiece { card, plate };

/// Every second column stands in a shaded bay between two posts.
void draw_bay(Canvas& canvas, const Rect& bay, double scale) {
    canvas.rectangle(bay, {colours::black, 0.3});
    for (const double x : {bay.left, bay.right})
        canvas.sprite(art::shop_post, 0, {x, bay.centre().y}, {.scale = scale});
}

}  // namespace

void ItemShop::on_gui(Canvas& canvas) {
    // Each frame closes about an eleventh of the distance: from 0, a turn to page 1 gives -63.6,
    // then -121.5, and so on towards -700.
    scroll = 0.9091 * (scroll - 70 * page);  // settles one column, 700, further left for each page
    if (show_loading != State::open) {
        run_bars(canvas);
    } else if (!game.advers_is_show) {
        run_shop(canvas);
    }
}

void ItemShop::run_bars(Canvas& canvas) {
    const bool entering = show_loading == State::entering;
    // Steps of 0.5 add up exactly in a double, so this holds on just one frame of each walk. A
    // step such as 0.1 could miss 50.
    if (time_goto == 50) nudge_ad_placeholder(game, 15);  // halfway, both ways
    if (time_goto < 100) {
        time_goto += 0.5;
    } else if (entering) {
        SND_play_global(game, sfx::arrival, game.random.real(1, 1.1));
        game.create<part_blackstart>();
        show_loading = State::open;
    } else {
        SND_play_global(game, sfx::departure, game.random.real(1, 1.1));
        game.change_room(plan_.exit);
    }

    // The bars always run to the right, so the way back is seen from the other side.
    const double scale = std::max(game.AW, game.AH) / 2;
    canvas.sprite(plan_.way, 0, {game.CW, game.CH}, {.scale = {entering ? scale : -scale, scale}});
    draw_walk_bars(game, canvas, time_goto, {entering ? blue : colours::yellow, 0.5},
                   entering ? text::STR_SHOP7 : text::STR_SHOP8, Cart::groceries);
}

void ItemShop::run_shop(Canvas& canvas) {
    const auto draw_layer = [&](Layer layer) { canvas.stretch(plan_.background, layer, canvas.window()); };
    draw_layer(wall);
    // Between the wall and the awning, so that the cards slide beneath the awning and the counter.
    run_catalogue(canvas);
    draw_layer(awning);
    draw_layer(counter);
    if (page > 0) run_arrow(canvas, -1);
    if (page < last_page()) run_arrow(canvas, +1);

    if (buy_time > 0) buy_time -= 2;
    food_rotator += 0.01;

    draw_header(canvas);
    draw_coin_footer(game, canvas);
    draw_layer(keeper);
    run_exit_button(canvas);
}

int ItemShop::last_page() const {
    // Seven rows give 6 / 3 = 2 and six give 5 / 3 = 1. The cast comes before the subtraction, so
    // an empty catalogue gives 0 and not a huge unsigned number.
    return (static_cast<int>(plan_.shop_grid.size()) - 1) / rows_per_column;
}

void ItemShop::run_catalogue(Canvas& canvas) {
    const double A = game.A;
    // The cards of two columns span 1370 units. A window too narrow for them shows the page's own column in its
    // middle instead, and the arrows turn the pages as before.
    const double narrow_shift = game.W < 1380 * A ? 366 : 0;
    for (int id = 0; const ShopRow& row : plan_.shop_grid) {
        const int column = id / rows_per_column;
        // Must follow `column`, because it moves `id` on. Row 4 gets column 1 and place 1, which
        // is 100 units right of the window's middle before any shift or scroll.
        const int place = id++ % rows_per_column;
        const Vec2 origin =
            Vec2{game.CW, game.CH} + Vec2{-600 + narrow_shift + 700 * column + scroll, -200.0 + 200 * place} * A;
        // Drawn with the column's first row, and so beneath all its cards.
        if (place == 0 && column % 2 == 1) draw_bay(canvas, {origin.x - 128 * A, 0, origin.x + 576 * A, game.H}, A);
        if (-576 * A < origin.x && origin.x < game.W + 128 * A) run_row(canvas, row, origin);
    }
}

void ItemShop::draw_header(Canvas& canvas) const {
    const double scale = std::min(2 * game.A, 1.3);
    const Vec2 title{game.CW, 32 * game.A};
    canvas.rectangle({0, 0, game.W, 128 * game.A}, {colours::black, 0.5});
    canvas.sprite(art::shop_ribbon, 0, title, {.scale = scale});
    canvas.text(game.tr(text::STR_SHOPTITLE), title,
                {.size = 36 * scale, .align = Align::centre, .valign = VAlign::top, .outline = 2 * scale});
}

void ItemShop::run_row(Canvas& canvas, const ShopRow& row, Vec2 origin) {
    const double A = game.A;
    canvas.sprite(art::shop_card, card, origin, {.scale = A});
    canvas.rounded(Rect{-64, -64, 512, 64}.scaled(A).moved(origin), 32 * A, {frame_colour(row), 0.5});
    canvas.sprite(art::shop_card, plate, origin, {.scale = A});
    draw_stock(canvas, row.stock, origin + row.offset,
               {.scale = row.scale * A, .angle = 45 + 15 * std::sin(food_rotator)});
    if (affordable(row)) run_buy_button(canvas, row, origin + Vec2{472 * A, 0});
    // After the button, so that a purchase shows in the count on the same frame.
    draw_label(canvas, row, origin + Vec2{72 * A, 0});
}

Colour ItemShop::frame_colour(const ShopRow& row) const {
    if (buy_time > 0 && i_buy_last == &row) {
        // buy sets 20 and run_shop takes off 2 in the same frame, so the colours start from 18:
        // lit at 18 and 16, black from 14 to 10, lit at 8 and 6, then black until 0. That makes
        // two flashes.
        const bool lit = (15 < buy_time && buy_time < 20) || (5 < buy_time && buy_time < 10);
        return lit ? color_buying : colours::black;
    }
    return affordable(row) ? colours::black : colours::red;
}

void ItemShop::draw_label(Canvas& canvas, const ShopRow& row, Vec2 at) const {
    // A label fades as it slides off the window, so that no cut words stand at its edges.
    const double width = 344 * game.A;
    // A label 50 * A over an edge keeps 1 - 50 / 200 = 0.75 of its opacity, and at 200 * A none.
    const double overhang = std::max({0.0, -at.x, at.x + width - game.W});
    const double scale = std::max(game.A, 0.5);
    canvas.text(fmt::format("{}{}{}{}{}", game.tr(stock_kinds[row.stock].label), game.tr(text::STR_SHOP1), row.price,
                            game.tr(text::STR_SHOP2), game.item_count[row.stock]),
                at,
                {.size = 25 * scale,
                 .alpha = 1 - overhang / (200 * game.A),
                 .fit = width,
                 .line_height = 24 * scale,
                 .outline = 1.5 * scale});
}

void ItemShop::run_buy_button(Canvas& canvas, const ShopRow& row, Vec2 centre) {
    const Hit hit = s_meet(game, centre, 72);
    const double scale = hit == Hit::outside ? 1.3 : hit == Hit::held ? 1.35 : 1.25;
    canvas.sprite(art::sp_shop_buy, 0, centre + Vec2{5 * game.A, 0}, {.scale = scale * game.A});
    if (hit == Hit::released) buy(row);
}

// Does not check the balance itself: run_row offers the button only for an affordable row.
void ItemShop::buy(const ShopRow& row) {
    SND_play_global(game, sfx::purchase, game.random.real(0.95, 1.05));
    game.money -= row.price;
    ++game.item_count[row.stock];
    game.save_stats();
    buy_time = 20;
    // Points into the catalogue itself, as the plan holds a span and not the rows, which must
    // therefore outlive the shop.
    i_buy_last = &row;
}

void ItemShop::run_arrow(Canvas& canvas, int step) {
    const Vec2 centre{game.CW + 96 * step * game.A, game.H - 180 * game.A};
    const bool hovered = Rect::around(centre, 64 * game.A, 32 * game.A).contains(game.input.pointer());
    canvas.sprite(art::SPHudArrowShop, step < 0 ? 0 : 1, centre, {.scale = (hovered ? 1.6 : 1.5) * game.A});
    // No limit is checked here: run_shop runs an arrow only if a page lies that way, which keeps
    // `page` from 0 to last_page().
    if (hovered && game.input.any_pressed()) page += step;
}

void ItemShop::run_exit_button(Canvas& canvas) {
    const Vec2 centre{game.W - 64 * game.A, game.H - 64 * game.A};
    const bool hovered = s_meet(game, centre, 48) != Hit::outside;
    canvas.sprite(art::SPHudPartsMenu, 1, centre, {.scale = (hovered ? 1.05 : 1) * game.A});
    if (!hovered || !game.input.any_pressed()) return;

    game.input.clear_pointer();
    show_loading = State::leaving;
    // Still 100 from the way in: without the reset the room would change on the next frame, with
    // no walk back.
    time_goto = 0;
    for (CommercialBreak& commercial : game.all<CommercialBreak>()) commercial.poke();
}

}  // namespace tw
