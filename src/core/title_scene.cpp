/*
 * Draws the animated title picture afresh from the frame number alone. A Stage turns layout units
 * into window pixels and the clock into sine waves, and the helpers draw through it, so nothing is
 * remembered between frames. Later calls paint over earlier ones.
 */
#include "core/title_scene.h"

#include "art/menu.h"

namespace tw {
namespace {

// Passed as frame numbers of `art::title_ponies`, so the order must match the art.
enum Figure { earth_pony, unicorn, pegasus, wing, foal, shadow };

struct Sitter {
    Figure figure;
    Vec2 seat;
    double shadow_scale;
    double sway_period;  ///< In seconds.
};

constexpr Sitter sitters[] = {
    {earth_pony, {-310, 345}, 1.1, 3.1},
    {unicorn, {300, 345}, 1.2, 3.9},
    {foal, {520, 365}, 0.55, 2.3},
};

/// The title's layout: 1300 by 1000 about the window's centre, shrunk to fit.
struct Stage {
    Canvas& canvas;
    Vec2 centre;
    double unit;
    double time;  ///< In seconds.

    // Runs from -1 to 1 and is 0 at time 0; wave(5) peaks at 1.25 seconds.
    double wave(double period) const { return std::sin(radians(360 * time / period)); }

    void put(const Sheet& sheet, int frame, Vec2 at, Scale scale = 1, double angle = 0) const {
        canvas.sprite(sheet, frame, centre + at * unit, {.scale = {scale.x * unit, scale.y * unit}, .angle = angle});
    }
};

void draw_sitter(const Stage& stage, const Sitter& sitter) {
    // Half the period gives two breaths to a sway; the body narrows as it rises.
    const double breath = 0.012 * stage.wave(sitter.sway_period / 2);
    stage.put(art::title_ponies, shadow, sitter.seat, sitter.shadow_scale);
    stage.put(art::title_ponies, sitter.figure, sitter.seat, {1 - breath, 1 + breath},
              2 * stage.wave(sitter.sway_period));
}

void draw_pegasus(const Stage& stage) {
    const Vec2 at{-340 + 24 * stage.wave(9), -44 + 9 * stage.wave(2.4)};
    const double tilt = 5 * stage.wave(4.5);
    const double flap = 4 + 16 * stage.wave(0.6);
    stage.put(art::title_ponies, wing, at, 1, tilt + flap);
    // The mirrored wing takes the flap with the opposite sign, so both beat together while the
    // tilt turns them with the body.
    stage.put(art::title_ponies, wing, at, {-1, 1}, tilt - flap);
    stage.put(art::title_ponies, pegasus, at, 1, tilt);
}

void draw_butterfly(const Stage& stage, int frame, Vec2 haunt, double period) {
    const Vec2 at = haunt + Vec2{70 * stage.wave(period), 30 * stage.wave(period / 3)};
    // The width stays between 0.35 and 0.85, so the wings seem to fold but never turn over.
    stage.put(art::title_butterfly, frame, at, {0.6 + 0.25 * stage.wave(period / 24), 0.85},
              20 * stage.wave(period / 2));
}

}  // namespace

void draw_title(const Game& game, Canvas& canvas) {
    // The tighter side decides the unit: a 650 by 1000 window gives min(0.5, 1) = 0.5.
    const Stage stage{canvas,
                      {game.CW, game.CH},
                      std::min(game.W / 1300, game.H / 1000),
                      static_cast<double>(game.frame()) / frames_per_second};
    stage.put(art::title_logo, 0, {0, -325 + 5 * stage.wave(5)});
    draw_pegasus(stage);
    for (const Sitter& sitter : sitters) draw_sitter(stage, sitter);
    draw_butterfly(stage, 0, {360, -90}, 11);
    draw_butterfly(stage, 1, {-10, 220}, 13);
}

}  // namespace tw
