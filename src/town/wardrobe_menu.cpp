/*
 * Draws the wardrobe panel and handles its taps in the same pass. The two derived menus differ
 * only in the plan and the table of owned items they pass on; `on_gui` walks that table and
 * `run_icon` deals with one item. The member pointer in the plan picks which field of the pony a
 * tap changes.
 */
#include "town/wardrobe_menu.h"

#include "art/boutique.h"
#include "art/hud.h"
#include "art/wear.h"
#include "core/ui.h"
#include "pony/pony.h"

namespace tw {
namespace {

constexpr int close_icon = 2;  // of `SPHUD`

constexpr WardrobePlan hat_menu{
    .worn = &PonyRecord::current_hat,
    .icons = art::spr_hatselector_icons,
    .titles = art::hat_menu_title,
    .english_title = 0,
    .icons_per_row = 9,
    // Four full rows end above the head of a pony that stands on the floor; the fifth holds two hats at the left.
    .first_icon = {120, 114},
    .spacing = {70, 64},
};

// The titles share a sheet with the panel itself, which is frame 0, so the English one is frame 1
// and the Russian one 2.
constexpr WardrobePlan clothes_menu{
    .worn = &PonyRecord::current_shirt,
    .icons = art::spr_ui_clothicons,
    .titles = art::spr_ui_clothselector,
    .english_title = 1,
    .icons_per_row = 8,
    // The hat menu's rows, eight to a row about the middle: the fourth ends above the wearer's head too.
    .first_icon = {155, 114},
    .spacing = {70, 64},
};

}  // namespace

o_hatmenu::o_hatmenu(Game& owner, Vec2 at)
    : WardrobeMenu(owner, at, hat_menu, std::span(owner.p_hat_opened).first(hat_count)) {}

o_clothmenu::o_clothmenu(Game& owner, Vec2 at)
    : WardrobeMenu(owner, at, clothes_menu, std::span(owner.p_cloth_opened).first(garment_count)) {}

void WardrobeMenu::on_gui(Canvas& canvas) {
    const Vec2 centre{game.CW, game.CH};
    const Look stretched{.scale = {game.AW, game.AH}};
    canvas.sprite(art::spr_ui_clothselector, 0, centre, stretched);
    canvas.sprite(plan_.titles, plan_.english_title + (game.is_russian() ? 1 : 0), centre, stretched);

    const Vec2 corner{755 * game.AW, 455 * game.AH};
    if (pressed(game, canvas, {art::SPHUD, close_icon, corner, 0.5 * game.AW, 0.6 * game.AW})) destroy();

    // `item` counts the whole table and `place` only what is owned, so the icons close up: with 0,
    // 3 and 5 owned, item 5 stands at place 2.
    for (int item = 0, place = 0; const bool owned : owned_) {
        if (owned) run_icon(canvas, item, place++);
        ++item;
    }
}

void WardrobeMenu::run_icon(Canvas& canvas, int item, int place) {
    o_pony* pony = game.interact_pony.get();
    const bool worn = pony && pony->*plan_.worn == item;
    // In the hat menu place 10 is column 1 of row 1, which puts it at 190, 178 in the design.
    const int column = place % plan_.icons_per_row, row = place / plan_.icons_per_row;
    const Vec2 centre{(plan_.first_icon.x + plan_.spacing.x * column) * game.AW,
                      (plan_.first_icon.y + plan_.spacing.y * row) * game.AH};

    const Hit hit = SHSel(game, centre, 32);
    const double scale = (hit == Hit::outside ? 0.5 : 0.6) * std::min(game.AW, game.AH);
    canvas.sprite(plan_.icons, 2 * item + (worn ? 1 : 0), centre, {.scale = scale});
    // Without a focused pony the icons are still drawn, but a tap changes nothing.
    if (!pony || hit != Hit::held || !game.input.pressed()) return;

    pony->*plan_.worn = worn ? nothing_worn : item;
    pony->save_request.set(1);
}

}  // namespace tw
