#include "town/dive.h"

#include <cmath>

#include "art/outdoors.h"
#include "core/depths.h"
#include "core/fades.h"
#include "core/ui.h"
#include "pony/look/look.h"
#include "town/sea_life.h"

namespace tw {
namespace {

constexpr int room_y = 2148;  // the room's middle line
constexpr double narrow_window = 1000;

constexpr Colour aqua{35, 247, 255};
constexpr Colour cyan{0, 255, 255};

/// A height at which something may turn up.
double random_level(Random& random) {
    return random.whole(room_y - 450, room_y + 150);
}

}  // namespace

o_underwater::o_underwater(Game& owner, Vec2 at) : Object(owner, at) {
    depth = depths::under_hud;
    next_spawn_.set(15);
    next_breath_.set(15);
}

void o_underwater::spawn() {
    Random& random = game.random;
    const bool from_left = random.whole(0, 64) < 32;
    game.create<o_fishes>({from_left ? 2000.0 : 6000.0, random_level(random)}, from_left ? 1 : -1);
    if (random.whole(0, 384) < 16) {
        game.create<o_starobject>({static_cast<double>(random.whole(3000, 5000)), random_level(random)});
    }
    next_spawn_.set(seconds(random.whole(5, 7)));
}

void o_underwater::breathe() {
    next_breath_.set(seconds(0.5));
    if (remaining_air > 0) {
        remaining_air -= 0.5;
        return;
    }

    if (o_pony* pony = pony_inst.get()) {
        pony->pony_layer = Location::beach;
        pony->save_request.set(1);
    }
    if (!std::exchange(isCreated, true)) {
        game.create<part_blackend>();
        surface_.set(seconds(1));
    }
}

void o_underwater::on_gui(Canvas& canvas) {
    if (!pony_inst) pony_inst = game.nearest<o_pony>(pos);
    canvas.rectangle(canvas.window(), {aqua, 0.5});
    ++bubble_clock_;
    for (const o_pony& pony : game.all<o_pony>()) {
        draw_bubbles(canvas, show_helmet_over_veil(canvas, pony), pony.Main_scale / game.view.zoom);
    }
    draw_air(canvas);
}

/// A few bubbles that rise and wobble from a diver's valve, and fade as they go; `size` is the diver's on the window.
void o_underwater::draw_bubbles(Canvas& canvas, Vec2 valve, double size) const {
    constexpr int bubbles = 3, period = 96;
    constexpr double rise = 520, wobble = 40;  // in the helmet's art
    for (int bubble = 0; bubble < bubbles; ++bubble) {
        const double age = static_cast<double>((bubble_clock_ + bubble * period / bubbles) % period) / period;
        const Vec2 at = valve + Vec2{wobble * std::sin(age * 9 + bubble), -rise * age} * size;
        const double radius = (14 + 22 * age) * size, alpha = std::min(1.0, 4 * (1 - age));
        canvas.circle(at, radius, {colours::white, 0.3 * alpha});
        canvas.circle(at, radius, {colours::white, alpha, std::max(1.5, 7 * size)});
        canvas.circle(at - Vec2{radius, radius} * 0.35, radius * 0.25, {colours::white, alpha});
    }
}

void o_underwater::draw_air(Canvas& canvas) const {
    // The icon grows with the window, and goes first so that it never hides the last of the air.
    canvas.sprite(art::diving_icon, 0, {game.W - 64, game.H - 64}, {.scale = game.W / 1600});

    // In a narrow window the gauge reaches as far left as the HUD's star counter, and so stands above it.
    const double bottom = game.H - (game.W < narrow_window ? 44 * game.AH : 32);
    const Rect gauge{game.W - 300, bottom - 32, game.W - 100, bottom};
    Rect air = gauge.grown(-4);
    air.left = air.right - air.width() * remaining_air / 100;
    draw_gauge(canvas, gauge, colours::black, air, cyan);
}

}  // namespace tw
