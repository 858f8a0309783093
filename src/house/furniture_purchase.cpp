/*
 * Shows one model at a size that suits its category, with its name and either its price and a buy
 * button or a note that it is bought. The choice is made anew each frame from the ownership flag,
 * so the screen keeps no state of its own beyond the category and model it was opened with.
 * Closing leads back to a new menu.
 */
#include "house/furniture_purchase.h"

#include <string>

#include "art/hud.h"
#include "core/purchase.h"
#include "core/texts/interface.h"
#include "house/catalogue.h"
#include "house/fixture_kinds.h"
#include "house/furniture_menu.h"

namespace tw {
namespace {

constexpr double price_line = 460;
constexpr int coin_icon = 0;

/// How a category is shown so that its largest model fits between the stand and the title.
struct Preview {
    double zoom;
    double origin_y;
};

// Indexed by category and ending at the carpet: the TV has no entry, so it must not be passed to
// this screen.
constexpr EnumArray<Piece, Preview, category_count> previews{{{
    {0.78, 296},  // bed
    {1.2, 290},   // table
    {0.82, 314},  // chair
    {0.56, 250},  // fridge
    {0.78, 294},  // toilet
    {0.46, 244},  // kitchen
    {0.51, 248},  // wardrobe
    {0.9, 290},   // bath
    {1, 230},     // pictures
    {0.85, 296},  // lamp
    {0.75, 280},  // carpet
}}};

}  // namespace

void o_buyfur::on_gui(Canvas& canvas) {
    canvas.stretch(art::purchase_backdrop, 0, canvas.window());
    if (close_pressed(canvas)) {
        // The new menu starts on its first page with the beds, whatever category led here.
        game.create<o_furmenu>();
        destroy();
    }
    DTT(canvas, in_window({400, 46}), s_furnames(game, cat, idx), colours::white, Align::centre, 1.25 * game.AW,
        465 * game.AW);
    draw_preview(canvas);
    run_price_line(canvas);
}

void o_buyfur::draw_preview(Canvas& canvas) const {
    const Preview& preview = previews[cat];
    const FixtureKind& fixture = fixture_kinds[cat];
    const Rect drawn = fixture.outline.bounds(idx).scaled(fixture.scale * preview.zoom);
    // Centres the outline, not the origin: one reaching from -50 to 70 puts the origin at x 390.
    const Vec2 origin = in_window({400 - (drawn.left + drawn.right) / 2, preview.origin_y});
    // The kind's own scale is left out because draw_model applies it; the bounds above had to
    // include it. A toilet thus shows at 1.25 * 0.78 = 0.975 before the window's stretch.
    const Scale zoom{preview.zoom * game.AW, preview.zoom * game.AH};
    draw_model(canvas, cat, idx, origin, default_placement(cat).color, zoom);
    if (cat == Piece::bath) draw_bath_near_side(canvas, idx, origin, zoom);
}

void o_buyfur::run_price_line(Canvas& canvas) {
    // A reference to the game's own flag, which the sale below is given along with the means to
    // save it.
    bool& owned = game.fur_opened[cat][idx];
    if (owned) {
        DTT(canvas, in_window({400, price_line}), game.tr(text::furniture_bought), colours::white, Align::centre,
            1.25 * unit());
        return;
    }
    const int price = fur_price(cat, idx);
    canvas.sprite(art::SPMoneyIcons, coin_icon, in_window({322, price_line}), {.scale = 0.4 * unit()});
    DTT(canvas, in_window({350, price_line}), std::to_string(price), colours::yellow, Align::left, 1.25 * unit());
    if (button(canvas, CatalogueButton::buy, {494, price_line})) {
        sell_for_keeps(game, game.money, price, owned, [&] { SCR_SaveFur(game.saves, game); });
    }
}

}  // namespace tw
