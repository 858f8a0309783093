#pragma once

#include <gtest/gtest.h>

#include "app/hud_buttons.h"
#include "items/item.h"
#include "items/stock_items.h"
#include "pony/pony.h"
#include "support/moves.h"
#include "support/play.h"

namespace tw {

/// A game at home with one pony, and what a player does with items, all by the pointer.
class ItemPlay : public Play {
public:
    explicit ItemPlay(double year = 2.5, std::uint64_t seed = 1, Vec2 place = {4096, 2248}) : Play({.seed = seed}) {
        add_pony_file(test_pony(year), place);
        start_in(Room::room_game);
        frames(120);
    }

    int& stock(Stock kind) { return game().item_count[kind]; }

    Handle<ItemBASE> take(Stock kind) { return take_from_inventory(*this, kind); }

    /// Lays an item on the floor, so far to the right of the pony, without any panel.
    ItemBASE& lay(Stock kind, double beside = 400) {
        ++stock(kind);
        ItemBASE& item = *take_from_stock(game(), kind, {pony().pos.x + beside, 2290});
        frames(60);
        return item;
    }

    /// Carries what is held to the pony, keeping the pointer on it, and does not let go.
    void carry_to_pony() {
        glide_in_room(pony().pos, 45);
        for (int i = 0; i < 25; ++i) move_to(in_window(pony().pos));
    }

    /// Rubs to and fro over the pony, twice a second, until the condition holds. Gives the frames that it took.
    int rub_until(const std::function<bool()>& condition, int most) {
        int frame = 0;
        for (; frame < most && !condition(); ++frame) {
            move_to(in_window(pony().pos + Vec2{80 * std::sin(radians(12.0 * frame)), 0}));
        }
        return frame;
    }
};

}  // namespace tw
