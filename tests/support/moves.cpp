/*
 * Carries out a player's screen actions as taps through `Play`, with extra frames where a panel or
 * page has to move.
 */
#include "support/moves.h"

#include <algorithm>

#include "art/menu.h"
#include "art/shops.h"

namespace tw {

void launch_and_play(Play& play) {
    play.launch();
    play.tap(art::spr_mplay, 0);
}

void tap_focus_button(Play& play) {
    play.tap(art::SPHUD, focus_button);
}

void open_inventory(Play& play) {
    play.tap(HudIcon::inventory);
    play.frames(10);
}

// Cell 9 is in column 2 of row 1, so its offset from (`CW`, `CH`) is (-130, -65) times `A`.
Vec2 inventory_cell(const Game& game, int k) {
    const int column = k % 7, row = k / 7;
    return Vec2{game.CW, game.CH} + Vec2{-400 + 135.0 * column, -200 + 135.0 * row} * game.A;
}

Handle<ItemBASE> take_from_inventory(Play& play, Stock kind) {
    const auto& counts = play.game().item_count;
    // Only kinds in stock take a cell: with counts 2, 0, 5, the third kind is in cell 1.
    const auto cells_before = std::count_if(counts.begin(), &counts[kind], [](int count) { return count > 0; });
    open_inventory(play);
    play.tap(inventory_cell(play.game(), static_cast<int>(cells_before)));
    Handle<ItemBASE> newest;
    for (ItemBASE& item : play.game().all<ItemBASE>()) newest = &item;
    play.frames(12);
    return newest;
}

Vec2 shop_buy_button(const Game& game, int row) {
    return Vec2{game.CW, game.CH} + Vec2{-128, -200.0 + 200 * row} * game.A;
}

void turn_shop_page(Play& play) {
    play.tap(art::SPHudArrowShop, 1);
    play.frames(60);
}

}  // namespace tw
