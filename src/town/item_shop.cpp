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

}  // namespace

void ItemShop::on_gui(Canvas& canvas) {
    scroll = 0.9091 * (scroll - 70 * page);  // settles one column, 700, further left for each page
    if (show_loading != State::open) {
        run_bars(canvas);
    } else if (!game.advers_is_show) {
        run_shop(canvas);
    }
}

void ItemShop::run_bars(Canvas& canvas) {
    const bool entering = show_loading == State::entering;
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
    canvas.rectangle(canvas.window(), {colours::plum});
    draw_walk_bars(game, canvas, time_goto, {entering ? blue : colours::yellow, 0.5},
                   entering ? text::STR_SHOP7 : text::STR_SHOP8);
}

void ItemShop::run_shop(Canvas& canvas) {
    const double A = game.A;
    canvas.stretch(plan_.background, 0, canvas.window());

    int column = 0;
    for (int id = 0; const ShopRow& row : plan_.shop_grid) {
        column = id / rows_per_column;
        const int place = id++ % rows_per_column;
        const Vec2 origin = Vec2{game.CW, game.CH} + Vec2{-600 + 700 * column + scroll, -200.0 + 200 * place} * A;
        const Rect band{origin.x - 128 * A, 0, origin.x + 576 * A, game.H};
        if (!band.overlaps(canvas.window())) continue;
        if (place == 0 && column % 2 == 1) canvas.rectangle(band, {colours::black, 0.3});
        run_row(canvas, row, origin);
    }
    if (page > 0) run_arrow(canvas, -1);
    if (page < column) run_arrow(canvas, +1);

    if (buy_time > 0) buy_time -= 2;
    food_rotator += 0.01;

    canvas.rectangle({0, 0, game.W, 128 * A}, {colours::black, 0.5});
    canvas.text(game.tr(text::STR_SHOPTITLE), {game.CW, 32 * A},
                {.size = 36 * std::min(2 * A, 1.3), .align = Align::centre, .valign = VAlign::top, .outline = 3});
    draw_coin_footer(game, canvas);
    run_exit_button(canvas);
}

void ItemShop::run_row(Canvas& canvas, const ShopRow& row, Vec2 origin) {
    const double A = game.A;
    canvas.rounded(Rect{-64, -64, 512, 64}.scaled(A).moved(origin), 32 * A, {frame_colour(row), 0.5});
    draw_stock(canvas, row.stock, origin + row.offset,
               {.scale = row.scale * A, .angle = 45 + 15 * std::sin(food_rotator)});
    if (affordable(row)) run_buy_button(canvas, row, origin + Vec2{472 * A, 0});
    draw_label(canvas, row, origin + Vec2{72 * A, 0});
}

Colour ItemShop::frame_colour(const ShopRow& row) const {
    if (buy_time > 0 && i_buy_last == &row) {
        const bool lit = (15 < buy_time && buy_time < 20) || (5 < buy_time && buy_time < 10);
        return lit ? color_buying : colours::black;
    }
    return affordable(row) ? colours::black : colours::red;
}

void ItemShop::draw_label(Canvas& canvas, const ShopRow& row, Vec2 at) const {
    // A label fades as it slides off the window, so that no cut words stand at its edges.
    const double width = 336 * game.A;
    const double overhang = std::max({0.0, -at.x, at.x + width - game.W});
    const double scale = std::max(game.A, 0.5);
    canvas.text(fmt::format("{}{}{}{}{}", game.tr(stock_kinds[row.stock].label), game.tr(text::STR_SHOP1), row.price,
                            game.tr(text::STR_SHOP2), game.item_count[row.stock]),
                at,
                {.size = 22 * scale,
                 .alpha = 1 - overhang / (200 * game.A),
                 .fit = width,
                 .line_height = 24 * scale,
                 .outline = 2 * scale});
}

void ItemShop::run_buy_button(Canvas& canvas, const ShopRow& row, Vec2 centre) {
    const Hit hit = s_meet(game, centre, 72);
    const double scale = hit == Hit::outside ? 1.3 : hit == Hit::held ? 1.35 : 1.25;
    canvas.sprite(art::sp_shop_buy, 0, centre + Vec2{5 * game.A, 0}, {.scale = scale * game.A});
    if (hit == Hit::released) buy(row);
}

void ItemShop::buy(const ShopRow& row) {
    SND_play_global(game, sfx::purchase, game.random.real(0.95, 1.05));
    game.money -= row.price;
    ++game.item_count[row.stock];
    game.save_stats();
    buy_time = 20;
    i_buy_last = &row;
}

void ItemShop::run_arrow(Canvas& canvas, int step) {
    const Vec2 centre{game.CW + 96 * step * game.A, game.H - 180 * game.A};
    const bool hovered = Rect::around(centre, 64 * game.A, 32 * game.A).contains(game.input.pointer());
    canvas.sprite(art::SPHudArrowShop, step < 0 ? 0 : 1, centre, {.scale = (hovered ? 1.6 : 1.5) * game.A});
    if (hovered && game.input.any_pressed()) page += step;
}

void ItemShop::run_exit_button(Canvas& canvas) {
    const Vec2 centre{game.W - 64 * game.A, game.H - 64 * game.A};
    const bool hovered = s_meet(game, centre, 48) != Hit::outside;
    canvas.sprite(art::SPHudPartsMenu, 1, centre, {.scale = (hovered ? 1.05 : 1) * game.A});
    if (!hovered || !game.input.any_pressed()) return;

    game.input.clear_pointer();
    show_loading = State::leaving;
    time_goto = 0;
    for (CommercialBreak& commercial : game.all<CommercialBreak>()) commercial.poke();
}

}  // namespace tw
