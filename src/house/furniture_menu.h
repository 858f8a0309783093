#pragma once

#include "house/catalogue_screen.h"

namespace tw {

/// The furniture catalogue. A tap on a model takes it out of the home, puts it in, or offers it for sale.
class o_furmenu final : public CatalogueScreen {
public:
    /// It lies under the HUD, which draws the coins on it.
    o_furmenu(Game& owner, Vec2 at) : CatalogueScreen(owner, at, PanelKind::furniture_menu, depths::under_hud) {}

    void on_gui(Canvas& canvas) override;

private:
    void draw_labels(Canvas& canvas) const;
    void run_tabs(Canvas& canvas);
    void run_grid(Canvas& canvas);
    void choose(int model);
    void put_in_home(int model);

    int menu_idx = 0;          // the page of tabs
    Piece f_cat = Piece::bed;  // the category whose models are shown
};

}  // namespace tw
