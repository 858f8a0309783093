#pragma once

#include <span>

#include "core/game.h"

namespace tw {

/// One row of a shop's catalogue.
struct ShopRow {
    Stock stock;
    int price;
    double scale;
    Vec2 offset;  ///< In window pixels: brings a picture whose origin is off its middle into its place.
};

/// All that tells one item shop from another.
struct ShopPlan {
    const Sheet& background;
    const Sheet& way;  ///< The scene behind the bars.
    std::span<const ShopRow> shop_grid;
    Room exit;
};

/// A screen that sells stock for coins, one item at a tap. Its rows stand in columns of three, a column to a page.
class ItemShop : public Object {
public:
    ItemShop(Game& owner, Vec2 at, const ShopPlan& plan) : Object(owner, at), plan_(plan) {}

    void on_gui(Canvas& canvas) override;

private:
    enum class State { open, entering, leaving };

    void run_bars(Canvas& canvas);
    void run_shop(Canvas& canvas);
    void run_catalogue(Canvas& canvas);
    void draw_header(Canvas& canvas) const;
    void run_row(Canvas& canvas, const ShopRow& row, Vec2 origin);
    void run_buy_button(Canvas& canvas, const ShopRow& row, Vec2 centre);
    void run_arrow(Canvas& canvas, int step);
    void run_exit_button(Canvas& canvas);
    void draw_label(Canvas& canvas, const ShopRow& row, Vec2 at) const;
    Colour frame_colour(const ShopRow& row) const;
    bool affordable(const ShopRow& row) const { return game.money > row.price; }
    int last_page() const;
    void buy(const ShopRow& row);

    ShopPlan plan_;
    State show_loading = State::entering;
    double time_goto = 0;  ///< How far the bars have come, from 0 to 100.
    int page = 0;          ///< The column that stands leftmost.
    double scroll = 0;     ///< In units of `A`, so that a resize keeps the page in its place.
    int buy_time = 0;      ///< Counts down while the row bought last flashes.
    const ShopRow* i_buy_last = nullptr;
    double food_rotator = 0;  ///< The phase of the pictures' rocking.
};

/// The grocery shop in the street.
class o_game_shop final : public ItemShop {
public:
    o_game_shop(Game& owner, Vec2 at);
};

/// The ice-cream stand on the beach.
class o_beach_shop final : public ItemShop {
public:
    o_beach_shop(Game& owner, Vec2 at);
};

}  // namespace tw
