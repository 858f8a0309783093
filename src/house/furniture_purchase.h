#pragma once

#include "house/catalogue_screen.h"

namespace tw {

/// Shows one model and sells it for coins. Putting it in the home is left to the menu, to which it leads back.
class o_buyfur final : public CatalogueScreen {
public:
    o_buyfur(Game& owner, Vec2 at, Piece category, int model)
        : CatalogueScreen(owner, at, PanelKind::furniture_purchase, depths::covering_panel),
          cat(category),
          idx(model) {}

    void on_gui(Canvas& canvas) override;

private:
    void draw_preview(Canvas& canvas) const;
    void run_price_line(Canvas& canvas);

    const Piece cat;  // the category
    const int idx;    // the model within it
};

}  // namespace tw
