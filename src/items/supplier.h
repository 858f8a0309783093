#pragma once

#include "pony/surroundings.h"

namespace tw {

/// Makes the items that come from a pony, and sees that none is lost with it when the game is closed or crashes.
class ItemSupplier final : public ItemMaker, public OutOfStock {
public:
    ItemSupplier(Game& owner, Vec2 at) : ItemMaker(owner, at) { lasting = true; }

    LooseItem& make_bottle(Vec2 at, double emkost) override;
    LooseItem& make_teat(Vec2 at) override;
    LooseItem& make_nappy(Vec2 at) override;
    void make_dropping(Vec2 at, double scale, double spin) override;
    void make_crumbs(Vec2 at, FoodClass food, bool spat_out) override;

    void on_room_end() override;
    /// What the ponies have on, until quitting has put it back.
    void count_into(PerStock<int>& counts) const override;

private:
    bool put_away_ = false;
};

}  // namespace tw
