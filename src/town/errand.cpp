/*
 * Draws the progress track of a walk and the strip with the coin balance. Both keep nothing
 * between calls, so the caller moves `percent` on and draws them again each frame.
 */
#include "town/errand.h"

#include <fmt/core.h>

#include "art/shops.h"
#include "core/texts/interface.h"

namespace tw {

void draw_walk_bars(const Game& game, Canvas& canvas, double percent, const Paint& paint, const Text& caption,
                    Cart cart) {
    const double A = game.A, head = game.W * percent / 100;
    // The bars fill the lanes of a track that runs the width of the window, and the cart rolls along its top.
    const Rect track{0, game.CH - 60 * A, game.W, game.CH + 60 * A};
    enum LaneFrame { road_bed, rails, mine_bed };
    canvas.stretch(art::way_lanes, cart == Cart::gems ? mine_bed : road_bed, track);
    // Each bar is 20 units high, which leaves 12 between neighbours.
    for (const double offset : {-32, 0, 32}) {
        const double y = game.CH + offset * A;
        canvas.rectangle({0, y - 10 * A, head, y + 10 * A}, paint);
    }
    // After the bars, so that the fill lies beneath the rails.
    canvas.stretch(art::way_lanes, rails, track);
    canvas.sprite(art::way_cart, static_cast<int>(cart), {head + 40 * A, game.CH - 46 * A}, {.scale = A});
    TextStyle style{
        .size = 40, .colour = colours::black, .align = Align::centre, .outline = 3, .outline_colour = colours::black};
    // The black copy, one pixel lower, goes first to lie under the white one as its shadow.
    canvas.text(game.tr(caption), {game.CW, game.CH + 1}, style);
    style.colour = colours::white;
    style.outline_colour = colours::plum;
    canvas.text(game.tr(caption), {game.CW, game.CH}, style);
}

void draw_coin_footer(const Game& game, Canvas& canvas) {
    canvas.rectangle({0, game.H - 128 * game.A, game.W, game.H}, {colours::black, 0.5});
    // The text grows with the window until `A` reaches 0.5, then stays at 34.
    canvas.text(fmt::format("{}{}{}", game.tr(text::STR_SHOP3), game.money, game.tr(text::STR_SHOP4)),
                {game.CW, game.H - 48 * game.A},
                {.size = 34 * std::min(2 * game.A, 1.0),
                 .colour = colours::yellow,
                 .align = Align::centre,
                 .valign = VAlign::bottom,
                 .outline = 2});
}

}  // namespace tw
