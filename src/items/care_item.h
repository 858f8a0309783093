#pragma once

#include "items/item.h"
#include "items/stock_items.h"

namespace tw {

/// One unit of stock that lies in a room. Its body is fitted to its picture, and it goes back when the room ends.
class CareItem : public ItemBASE, public OutOfStock {
public:
    void on_draw(Canvas& canvas) override;
    void on_room_end() override;
    /// Itself, until the room's end has put it back.
    void count_into(PerStock<int>& counts) const override;

    const StockKind& kind;

protected:
    CareItem(Game& owner, Vec2 at, Stock stock);

    /// Whether it is still a whole unit, one that goes back to the stock.
    virtual bool whole() const { return true; }

    /// Whether it gives way to a pony: it is then drawn up to 32 pixels lower, as if it lay in front.
    virtual bool sinks() const { return false; }
    /// Draws one frame of its sheet where its picture belongs.
    void draw_layer(Canvas& canvas, int frame, double alpha = 1) const;
    /// From its box to that of the nearest pony; infinite without one.
    double gap_to_pony() const;

private:
    bool put_away_ = false;
};

/// A body of the given shape that fills a picture's extent.
BodyPlan body_for(const Rect& extent, Shape shape);

}  // namespace tw
