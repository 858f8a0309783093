/*
 * Answers how the pointer stands to a control and draws the shared widgets. The controls keep no
 * state: each call reads the input anew, so a button is drawn and tested by the same call, once in
 * each frame it is shown.
 */
#include "core/ui.h"

#include "art/hud.h"

namespace tw {
namespace {

Hit left_button_hit(const Game& game, bool inside) {
    if (!inside) return Hit::outside;
    return game.input.held() ? Hit::held : Hit::hover;
}

}  // namespace

Hit SHSel(const Game& game, Vec2 centre, double radius) {
    return left_button_hit(game, distance(game.input.pointer(), centre) < radius);
}

Hit SHSelR(const Game& game, const Rect& area) {
    return left_button_hit(game, area.contains(game.input.pointer()));
}

Hit s_meet(const Game& game, Vec2 centre, double radius) {
    return s_meetadv(game, game.input.pointer(), centre, radius);
}

// A button held down outranks another one let go in the same frame.
Hit s_meetadv(const Game& game, Vec2 point, Vec2 centre, double radius) {
    if (distance(point, centre) >= radius * game.A) return Hit::outside;
    if (game.input.any_held()) return Hit::held;
    return game.input.any_released() ? Hit::released : Hit::hover;
}

bool pressed(const Game& game, Canvas& canvas, const RoundButton& button) {
    const Hit hit = SHSel(game, button.centre, button.radius);
    canvas.sprite(button.sheet, button.frame, button.centre,
                  {.scale = hit == Hit::hover ? button.hover_scale : button.scale, .tint = button.tint});
    // Needs the press itself, not just a held button, so dragging onto the control does not set it
    // off.
    return hit == Hit::held && game.input.pressed();
}

void DTT(Canvas& canvas, Vec2 at, std::string_view text, Colour colour, Align align, double size, double fit) {
    // At size 1 this is 22 pixels, with an outline of about 1.2.
    const double pixels = font4 * size / 2;
    DT(canvas, at, text, {.size = pixels, .colour = colour, .align = align, .fit = fit, .outline = pixels / 18});
}

void DT(Canvas& canvas, Vec2 at, std::string_view text, const TextStyle& style) {
    // The copy keeps size, alignment and fit, so the shadow has the same shape as the text.
    TextStyle shadow = style;
    shadow.colour = colours::black;
    shadow.alpha *= 0.8;
    shadow.outline = 0;
    canvas.text(text, at + Vec2{3, 3}, shadow);
    canvas.text(text, at, style);
}

bool is_mobile(const Game& game) {
    return game.system.os() == Os::android;
}

void draw_gauge(Canvas& canvas, const Rect& tube, Colour backing, const Rect& filled, Colour filling) {
    constexpr double tube_height = 16, stretch_width = 10;  // in the art
    constexpr int case_frames = 0, glass_frames = 3;        // each the left end, the stretch and the right end
    // A tube 200 by 32 has unit 2 and round 16; its ends are 168 apart, so the stretch is scaled
    // by 16.8 across.
    const double unit = tube.height() / tube_height, round = tube.height() / 2;
    const Vec2 left{tube.left + round, tube.centre().y}, right{tube.right - round, left.y};
    const auto three_pieces = [&](int first_frame) {
        // The stretch goes first, so that the end pieces cover its edges.
        canvas.sprite(art::gauge, first_frame + 1, left, {.scale = {(right.x - left.x) / stretch_width, unit}});
        canvas.sprite(art::gauge, first_frame, left, {.scale = unit});
        canvas.sprite(art::gauge, first_frame + 2, right, {.scale = unit});
    };

    // Case, backing, filling, glass: this order keeps the colours inside the case and under the
    // shine.
    three_pieces(case_frames);
    canvas.rounded(tube, round, {backing});
    canvas.rounded(filled, filled.height() / 2, {filling});
    three_pieces(glass_frames);
}

}  // namespace tw
