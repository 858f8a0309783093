#pragma once

#include <algorithm>
#include <array>
#include <span>

#include "core/game.h"
#include "core/texts/text.h"

namespace tw {

/// All that tells the hat shop from the clothes shop. Places are in the 800 by 500 design.
struct WearShopPlan {
    const Sheet& backdrop;
    const Sheet& preview;
    /// How far below its origin the preview's foot is, when it stands on a stand of the backdrop: then it keeps its
    /// shape in a window of any shape, its foot where the stretched stand is. At 0 it is stretched with the backdrop,
    /// as a piece that a dummy of the backdrop wears must be.
    double preview_foot = 0;
    std::span<const int> prices;       ///< One for each item on sale.
    std::span<const Text> captions{};  ///< The same, or none at all.
    Room exit;

    /// A page fills them in this order, each from the top: the outer and the inner shelf on the left, then the outer
    /// and the inner shelf on the right.
    std::array<double, 4> columns;
    std::span<const double> rows;
    double slot_radius;  ///< In window pixels.
    void (*draw_icon)(Canvas& canvas, int item, Vec2 at, double scale, bool owned);
    /// Frame n, stretched with the backdrop, shuts slot n of a page when it has nothing on sale; none leaves it bare.
    const Sheet* shut_slots = nullptr;
    double icon_scale, chosen_icon_scale;
    double price_drop;  ///< How far below its slot a price stands.

    Vec2 next_arrow;  ///< The other arrow is its mirror image.
    double arrow_scale, held_next_arrow_scale;
    double balance_line;
};

/// A screen that sells things to wear: a tap on a shelf previews an item, and the buy button buys that one.
class WearShop : public Object {
public:
    /// `owned` is the game's table of this shop's items.
    WearShop(Game& owner, Vec2 at, const WearShopPlan& plan, std::span<bool> owned);

    void on_gui(Canvas& canvas) override;

private:
    static constexpr int maxShopPages = 4;

    void draw_preview(Canvas& canvas) const;
    void draw_lines(Canvas& canvas) const;
    void run_shelves(Canvas& canvas);
    void run_slot(Canvas& canvas, std::size_t item, Vec2 place);
    void draw_price(Canvas& canvas, std::size_t item, Vec2 place) const;
    void run_corner_buttons(Canvas& canvas);
    void run_arrows(Canvas& canvas);
    void buy();
    Vec2 in_window(Vec2 place) const { return {place.x * game.AW, place.y * game.AH}; }
    /// `AW`, but less in a wide window, where icons and lines would otherwise run into those below them.
    double shelf_scale() const { return std::min(game.AW, game.AH); }

    WearShopPlan plan_;
    std::span<bool> owned_;
    std::size_t p_preview = 0;  ///< The item in the middle, which the buy button buys.
    int curShopPage = 1;
};

/// The hat shop in the street.
class o_hatshop final : public WearShop {
public:
    o_hatshop(Game& owner, Vec2 at);
};

/// The clothes shop on the beach.
class o_clothshop final : public WearShop {
public:
    o_clothshop(Game& owner, Vec2 at);
};

}  // namespace tw
