/*
 * Runs black veils by counting a shade up or down by one per drawn frame, so their pace follows
 * frames, not seconds. The fade to black ends by creating the fade-in before it destroys itself.
 */
#include "core/fades.h"

#include "core/ad_services.h"
#include "core/depths.h"

namespace tw {
namespace {

constexpr int full_black = 50;
constexpr int lead_in = 5;  // frames before a window's veil starts to change

void draw_veil(Canvas& canvas, const Rect& area, int shade) {
    canvas.rectangle(area, {colours::black, std::min(static_cast<double>(shade) / full_black, 1.0)});
}

}  // namespace

o_fade_out::o_fade_out(Game& owner, Vec2 at) : Object(owner, at), shade_(full_black) {
    depth = depths::fade;
}

void o_fade_out::on_draw_end(Canvas& canvas) {
    if (shade_ <= 0) destroy();
    draw_veil(canvas, game.visible_area().grown(2), --shade_);
}

part_blackstart::part_blackstart(Game& owner, Vec2 at) : Object(owner, at), shade_(full_black + lead_in) {
    depth = depths::fade;
}

void part_blackstart::on_gui(Canvas& canvas) {
    draw_veil(canvas, canvas.window(), shade_);
    if (--shade_ <= 0) destroy();
}

part_blackend_f::part_blackend_f(Game& owner, Vec2 at) : Object(owner, at), shade_(-lead_in) {
    depth = depths::fade;
    lasting = true;
}

void part_blackend_f::on_gui(Canvas& canvas) {
    draw_veil(canvas, canvas.window(), shade_);
    // The count runs on past 50 while the timer waits, so testing for equality makes the hook and
    // the timer's start happen once. Meanwhile draw_veil caps the opacity at 1, which keeps the
    // window black.
    if (++shade_ != full_black) return;
    on_full_black();
    hand_over_.set(seconds(0.5));
}

void part_blackend_f::hand_over() {
    game.create<part_blackstart>();
    destroy();
}

void part_blackend::on_full_black() {
    if (auto* ads = game.first<AdDriver>()) ads->request_video(1);
}

}  // namespace tw
