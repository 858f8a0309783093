#pragma once

#include <string>
#include <vector>

#include "core/panel.h"

namespace tw {

/// The cupboard of everything in stock. A tap drops one thing into the middle of the view, and the panel fades away.
/// The world goes on under it.
class o_inventory final : public Panel {
public:
    o_inventory(Game& owner, Vec2 at);

    void on_gui(Canvas& canvas) override;

private:
    /// A kind that was in stock when the panel opened.
    struct Cell {
        Stock stock;
        std::string label;
        std::string count;  ///< Such as " x3".
    };

    void inv_add_item(const StockKind& kind);
    Vec2 close_button_centre() const;
    void run_close_button();
    void draw_close_button(Canvas& canvas) const;
    void draw_cupboard(Canvas& canvas) const;
    void run_cell(Canvas& canvas, const Cell& cell, Vec2 centre);
    void draw_help(Canvas& canvas) const;
    void take(Stock stock);
    double total_alpha() const { return 0.05 * fade_; }

    std::vector<Cell> item_grid;
    bool to_destroy = false;  ///< It is fading out.
    int fade_ = 0;            // frames of the fade that it has behind it
};

/// Opens the inventory or the fridge, unless one of the two is open already.
template <class Screen>
void open_stock_screen(Game& game) {
    if (!is_open(game, PanelKind::inventory, PanelKind::fridge)) game.create<Screen>();
}

}  // namespace tw
