#pragma once

// What a player does on the game's screens, by the pointer alone.

#include "items/item.h"
#include "support/buttons.h"
#include "support/play.h"

namespace tw {

/// Launches and presses Play.
void launch_and_play(Play& play);

/// The button over the followed pony, which opens the action bar.
void tap_focus_button(Play& play);

void open_inventory(Play& play);
/// The middle of the inventory's k-th cell.
Vec2 inventory_cell(const Game& game, int k);
/// Takes a kind that is in stock out of the inventory, and waits for the panel to go.
Handle<ItemBASE> take_from_inventory(Play& play, Stock kind);

/// The buy button of one of the three rows in the leftmost column of the grocery or the ice-cream stand.
Vec2 shop_buy_button(const Game& game, int row);
void turn_shop_page(Play& play);

}  // namespace tw
