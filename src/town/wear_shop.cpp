/*
 * Runs a shop screen for things to wear in one `on_gui` pass that both draws and reads taps. The
 * plan supplies the art, prices and layout, so the same code serves either shop. `p_preview` ties
 * the steps together: a tap on a shelf sets it, the preview, the caption and the icon's size
 * follow it, and `buy` sells the item it names. Prices and owned flags share one item number, so
 * `owned_` must be at least as long as the prices.
 */
#include "town/wear_shop.h"

#include <fmt/core.h>

#include "art/boutique.h"
#include "art/hud.h"
#include "core/home.h"
#include "core/purchase.h"
#include "core/texts/interface.h"
#include "core/travel.h"
#include "core/ui.h"

namespace tw {
namespace {

// Frames of `SPHUD`.
constexpr int previous_icon = 0, next_icon = 1, back_icon = 8, no_previous_icon = 21, no_next_icon = 22;
// Frames of `SPMoneyIcons`.
constexpr int coin_icon = 0, star_icon = 1;

/// A shop's first four items cost coins, and all the others stars.
constexpr bool costs_coins(std::size_t item) {
    return item < 4;
}

}  // namespace

WearShop::WearShop(Game& owner, Vec2 at, const WearShopPlan& plan, std::span<bool> owned)
    : Object(owner, at), plan_(plan), owned_(owned) {
    SCR_LoadEnv(game);
}

// The preview is drawn before the shelves read a tap, so a new choice shows in the middle on the
// next call, while `buy` already sees it in this one.
void WearShop::on_gui(Canvas& canvas) {
    canvas.stretch(plan_.backdrop, 0, canvas.window());
    draw_preview(canvas);
    draw_lines(canvas);
    run_shelves(canvas);
    run_corner_buttons(canvas);
    run_arrows(canvas);
}

void WearShop::draw_preview(Canvas& canvas) const {
    const int frame = static_cast<int>(p_preview);
    const Vec2 middle{game.CW, game.CH};
    if (plan_.preview_foot == 0) {
        canvas.sprite(plan_.preview, frame, middle, {.scale = {0.5 * game.AW, 0.5 * game.AH}});
        return;
    }
    // As large as the narrower side allows, and lowered so that the foot stays on the stand.
    const double scale = 0.5 * shelf_scale();
    // With a foot of 236, `AW` 1 and `AH` 1.2, the scale is 0.5 and the shift 236 * (0.6 - 0.5) =
    // 23.6. The foot then lies 118 + 23.6 = 141.6 below the middle, just where stretching by 0.6
    // would put it.
    canvas.sprite(plan_.preview, frame, middle + Vec2{0, plan_.preview_foot * (0.5 * game.AH - scale)},
                  {.scale = scale});
}

void WearShop::draw_lines(Canvas& canvas) const {
    const auto line = [&](double y, std::string_view words, Colour colour) {
        DTT(canvas, in_window({400, y}), words, colour, Align::centre, shelf_scale(), 520 * game.AW);
    };
    if (!plan_.captions.empty()) line(plan_.balance_line + 30, game.tr(plan_.captions[p_preview]), colours::white);
    line(plan_.balance_line,
         fmt::format("{}{}{}{}{}", game.tr(text::HatShop_01), game.rubins, game.tr(text::HatShop_02), game.money,
                     game.tr(text::HatShop_03)),
         colours::yellow);
}

void WearShop::run_shelves(Canvas& canvas) {
    // Pages count from 1. With twelve slots, page 2 of the hat shop starts at item 12, and page 4,
    // from item 36, holds the last two of 38 hats. The stock must fit on `maxShopPages` pages, or
    // the rest cannot be reached.
    const std::size_t first = plan_.columns.size() * plan_.rows.size() * static_cast<std::size_t>(curShopPage - 1);
    std::size_t slot = 0;
    for (const double x : plan_.columns) {
        for (const double y : plan_.rows) {
            if (const std::size_t item = first + slot; item < plan_.prices.size()) {
                run_slot(canvas, item, {x, y});
            } else if (plan_.shut_slots) {
                canvas.sprite(*plan_.shut_slots, static_cast<int>(slot), in_window({x, y}),
                              {.scale = {game.AW, game.AH}});
            }
            ++slot;
        }
    }
}

void WearShop::run_slot(Canvas& canvas, std::size_t item, Vec2 place) {
    const Hit hit = SHSel(game, in_window(place), plan_.slot_radius);
    const double scale = item == p_preview || hit == Hit::hover ? plan_.chosen_icon_scale : plan_.icon_scale;
    plan_.draw_icon(canvas, static_cast<int>(item), in_window(place), scale * shelf_scale(), owned_[item]);
    if (hit == Hit::held && game.input.pressed()) p_preview = item;
    draw_price(canvas, item, place + Vec2{0, plan_.price_drop});
}

void WearShop::draw_price(Canvas& canvas, std::size_t item, Vec2 place) const {
    const std::string price = std::to_string(plan_.prices[item]);
    // The text is right-aligned, so its end is moved right by half its width. At `AW` 1 a price 30
    // wide ends 15 - 11 = 4 right of the slot's middle, and the currency stands 13 beyond that.
    const TextStyle style{.size = 15 * shelf_scale(), .align = Align::right};
    // The number and the currency are centred together.
    const Vec2 end = in_window(place - Vec2{11, 0}) + Vec2{canvas.measure(price, {}, style).width() / 2, 0};
    canvas.text(price, end, style);
    canvas.sprite(art::SPMoneyIcons, costs_coins(item) ? coin_icon : star_icon, end + Vec2{13 * game.AW, 0},
                  {.scale = 0.3 * game.AW});
}

void WearShop::run_corner_buttons(Canvas& canvas) {
    const auto corner_button = [&](const Sheet& sheet, int frame, double x) {
        const double scale = 0.5 * game.AW;
        return pressed(game, canvas, {sheet, frame, in_window({x, 455}), scale, scale, colours::white, 33});
    };
    if (corner_button(art::SPBuy, 0, 755)) buy();
    if (corner_button(art::SPHUD, back_icon, 45)) travel(game, plan_.exit);
}

void WearShop::run_arrows(Canvas& canvas) {
    const auto arrow = [&](int frame, Vec2 centre, double scale) {
        return pressed(game, canvas, {art::SPHUD, frame, centre, scale * game.AW, scale * game.AW});
    };
    const Vec2 right = in_window(plan_.next_arrow), left{game.W - right.x, right.y};

    const bool at_last = curShopPage == maxShopPages;
    const double next_scale = SHSel(game, right, 32) == Hit::held ? plan_.held_next_arrow_scale : plan_.arrow_scale;
    // `arrow` has to come first because it also draws: with `!at_last` in front, the last page
    // would show no arrow here at all.
    if (arrow(at_last ? no_next_icon : next_icon, right, next_scale) && !at_last) ++curShopPage;

    const bool at_first = curShopPage == 1;
    if (arrow(at_first ? no_previous_icon : previous_icon, left, plan_.arrow_scale) && !at_first) --curShopPage;
}

void WearShop::buy() {
    // A reference, so a change made through it reaches the game's own count of coins or stars and
    // not a copy.
    int& balance = costs_coins(p_preview) ? game.money : game.rubins;
    sell_for_keeps(game, balance, plan_.prices[p_preview], owned_[p_preview], [&] { SCR_SaveEnv(game); });
}

}  // namespace tw
