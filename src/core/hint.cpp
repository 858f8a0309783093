/*
 * Drives a tip with one counter, start_scale, which on_gui turns into a scale through springy and
 * hands to the button, the card and the words. A press only sets closing_, and the tip destroys
 * itself once the counter has run down.
 */
#include "core/hint.h"

#include "art/hud.h"
#include "core/texts/interface.h"
#include "core/ui.h"

namespace tw {
namespace {

constexpr int fully_open = 40;
constexpr int half_open = fully_open / 2;
constexpr double Font1 = 23;  // in pixels at scale 1: any larger, and the longest tip would not fit its card

/// Reaches 1 half-way, dips, and settles at 1 again.
double springy(double progress) {
    // The sine term is the spring: 0.5 gives 0.5 + 1 * 0.5 = 1, while 0.75 gives about 0.93.
    return progress + std::sin(radians(180 * progress)) * (1 - progress);
}

}  // namespace

void o_hint::on_gui(Canvas& canvas) {
    if (closing_ && start_scale <= 0) return destroy();
    // Returning before the counter moves also pauses the opening or closing until the wardrobe
    // shuts.
    if (is_open(game, PanelKind::wardrobe)) return;  // it would show through the wardrobe's open middle

    const double scale = springy(static_cast<double>(start_scale) / fully_open);
    const bool has_words = !closing_;
    start_scale = closing_ ? start_scale - 2 : std::min(start_scale + 1, fully_open);

    run_close_button(canvas, scale);
    draw_panel(canvas, scale);
    if (has_words) draw_words(canvas, scale);
}

void o_hint::run_close_button(Canvas& canvas, double scale) {
    const Vec2 centre{game.CW + 128, game.CH - 64 - 80 * game.A};
    const bool over = SHSel(game, centre, 25 * scale) != Hit::outside;
    const bool held = game.input.held();
    // Clamping before the step lets the value rest one step outside the range: with the button not
    // held, 0.085 while the pointer is away and -0.01 while it is over.
    close_meeting = std::clamp(close_meeting, 0.0, 0.075) + (held ? 0.015 : 0.01) * (over ? -1 : 1);

    if (over && game.input.released() && scale > 0.95 && !closing_) {
        closing_ = true;
        // From fully open, 40 drops to 20, where springy gives 1 as well, so the card starts to
        // shrink without a jump and without the dip.
        if (start_scale > half_open) start_scale -= half_open;
    }

    const Colour tint = !over ? colours::black : held ? colours::white : colours::light_grey;
    const double disc = scale + close_meeting;
    canvas.circle(centre, 25 * disc + 3 * scale, {colours::plum});
    canvas.circle(centre, 25 * disc, {{198, 150, 250}});
    for (const double across : {-disc, disc}) {
        for (const double down : {-disc, disc}) {
            canvas.sprite(art::SPHudCirclePart, 0, centre, {.scale = {across, down}, .tint = tint, .alpha = 0.5});
        }
    }
    canvas.circle(centre, 25 * disc, {colours::cream, 1, 3 * scale});
    for (const Vec2 arm : {Vec2{10, 10} * scale, Vec2{10, -10} * scale}) {
        canvas.line(centre - arm, centre + arm, 8 * scale, {colours::white});
    }
}

void o_hint::draw_panel(Canvas& canvas, double scale) const {
    const Rect box{-188 * scale, -80, 96 * scale, 76 * scale};
    canvas.stretch(art::tip_card, 0, box.moved({game.CW, game.CH - 80 * game.A * scale}));
}

void o_hint::draw_words(Canvas& canvas, double scale) const {
    const auto line_at = [&](double y) { return Vec2{game.CW, game.CH} + Vec2{-172, y - 80 * game.A} * scale; };
    const Vec2 raised{0, -2};

    const std::string_view heading = game.tr(text::STR_HELP00);
    canvas.text(heading, line_at(-56), {.size = Font1 * scale, .colour = colours::black});
    canvas.text(heading, line_at(-56) + raised, {.size = Font1 * scale});

    canvas.text(hint_text, line_at(-34),
                {.size = 0.7 * Font1 * scale, .valign = VAlign::top, .wrap = 252 * scale, .line_height = 20 * scale});
}

void create_hint(Game& game, std::string_view text) {
    // The old tip must go first: this call takes every tip that exists, so made earlier, the new
    // one would go too.
    close_panels(game, PanelKind::tip);
    game.create<o_hint>({}, text);
}

}  // namespace tw
