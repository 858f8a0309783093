#pragma once

#include "items/care_item.h"

namespace tw {

/// Goes on to the first pony without one that it is carried up to; it need not be let go.
class ItemNappy final : public CareItem {
public:
    ItemNappy(Game& owner, Vec2 at) : CareItem(owner, at, Stock::misc_nappy) {}

    void on_end_step() override;
};

}  // namespace tw
