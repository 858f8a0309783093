/*
 * Runs the stone-breaking job in three phases, which `on_gui` picks by two counters: the walk in
 * until `going_work` reaches 100, then the workshop, then the walk home once `going_home` is above
 * 0. In the workshop a tap only starts a swing; `on_step` plays it, takes the damage off the stone
 * and breaks the stone when its health is gone. Coins, the pickaxe and the count of broken stones
 * live in `Game`, while the kind of stone and its health belong to this object.
 */
#include "town/work_game.h"

#include <fmt/core.h>
#include <utility>

#include "art/shops.h"
#include "art/work.h"
#include "core/ad_services.h"
#include "core/play_sound.h"
#include "core/texts/interface.h"
#include "core/ui.h"
#include "sounds.h"
#include "town/errand.h"

namespace tw {
namespace {

struct StoneKind {
    int strength;
    int reward;
    Colour tint;  ///< Of its fragments.
};

// Health goes in whole blows: a pickaxe of damage 30 needs 27 of them for a strength of 800, and a
// single one for any strength up to 30.
constexpr StoneKind stone_kinds[]{
    {4, 1, {128, 150, 128}},     // friable
    {10, 2, {121, 115, 150}},    // brittle
    {18, 5, {150, 135, 135}},    // simple
    {28, 10, {109, 145, 143}},   // hard
    {40, 15, {73, 120, 7}},      // emerald
    {70, 20, {109, 145, 143}},   // quartz
    {100, 25, {180, 170, 11}},   // amber
    {150, 30, {150, 52, 9}},     // ruby
    {270, 50, {7, 87, 120}},     // lapis lazuli
    {400, 100, {130, 11, 180}},  // amethyst
    {800, 200, {10, 167, 106}},  // diamond
};
// Lets `run_selector` take the sheet's frames as the limit of this table too.
static_assert(std::ssize(stone_kinds) == art::work_stone.frames());

constexpr int pickaxe_damage[pickaxe_count]{1, 2, 6, 12, 30};
// Entry n is the price of going from pickaxe n to n + 1, hence one entry fewer. From 1 to 2 costs
// 300 and raises the damage from 2 to 6.
constexpr int pickaxe_upgrade_price[pickaxe_count - 1]{100, 300, 1000, 2000};
constexpr double rest_angle = 15;

// Places, in units of `A` from the window's centre.
constexpr Vec2 bench_place{0, 130};
constexpr Vec2 stone_place{0, 40};
constexpr Vec2 grip_place{-205, -5};
constexpr Vec2 tap_zone_place{-12, 30};
constexpr double rug_half_width = 168;  // within its stitching, in units of the backdrop, which is 800 wide

constexpr Colour teal{95, 191, 179};
constexpr Colour gold{244, 185, 66};
constexpr Colour coral{239, 111, 106};
constexpr Colour leaf{124, 197, 118};

TextStyle lettering(const Game& game, double size, Align align = Align::centre) {
    return {.size = size * game.A, .align = align, .outline = 3 * game.A};
}

/// Controls shrink a little under an idle pointer.
double button_scale(const Game& game, Hit hit) {
    return (hit == Hit::hover ? 0.94 : 1) * game.A;
}

}  // namespace

o_work_game::o_work_game(Game& owner, Vec2 at) : Object(owner, at) {
    // Gives the stone its health before the first `on_step`, which breaks a stone that has none.
    select_stone(0);
}

void o_work_game::on_step() {
    if (pickaxe_seq_start) swing();
    // Eases back a fifth of the remaining way each step, but not in frames 1 to 6, which belong to
    // the stroke and a short hold at its end.
    if (pickaxe_seq_frame == 0 || pickaxe_seq_frame > 6) pickaxe_angle += 0.2 * (rest_angle - pickaxe_angle);
    if (stone_health <= 0) break_stone();
}

// A full swing lasts 16 steps. The first four turn the pickaxe by 18 each, from 15 to -57, and the
// damage falls on the second. The last clears the flag and the frame.
void o_work_game::swing() {
    if (pickaxe_seq_frame == 1) stone_health -= pickaxe_damage[game.last_pickaxe];
    if (++pickaxe_seq_frame <= 4) pickaxe_angle -= 18;
    if (pickaxe_seq_frame > 15) {
        pickaxe_seq_start = false;
        pickaxe_seq_frame = 0;
    }
}

void o_work_game::break_stone() {
    // The next stone starts at full strength, so surplus damage is lost: a blow of 6 on a stone of
    // 4 breaks one stone and pays once.
    stone_health = stone_kinds[stone_level].strength;
    fragments_.launch(game, from_centre(stone_place));
    ++game.total_stonesbreak;
    game.money += stone_kinds[stone_level].reward;
    SND_play_global(game, sfx::stone_break, game.random.real(0.9, 1.25));
}

void o_work_game::select_stone(int kind) {
    stone_level = kind;
    stone_health = stone_kinds[kind].strength;
}

void o_work_game::on_gui(Canvas& canvas) {
    if (going_work < 100) {
        if (!std::exchange(advLock[0], true)) nudge_ad_placeholder(game, 1);
        going_work += 0.8;
        draw_walk(canvas, going_work, teal, text::STR_WORK_0);
        return;
    }
    if (going_home <= 0) run_workshop(canvas);
    // Tested again because `run_workshop` may just have set `going_home`. The walk then starts in
    // this same call and paints over the workshop.
    if (going_home <= 0) return;

    if (!std::exchange(advLock[1], true)) nudge_ad_placeholder(game, 15);
    going_home += 0.8;
    draw_walk(canvas, going_home, gold, text::STR_SHOP8);
    if (going_home >= 100) {
        game.change_room(Room::room_street);
        SND_play_global(game, sfx::departure, game.random.real(0.9, 1.1));
    }
}

void o_work_game::draw_walk(Canvas& canvas, double percent, Colour colour, const Text& caption) const {
    canvas.rectangle(canvas.window(), {colours::black});
    // The mine keeps to the height of the window, but grows with a window wider than 1680 by 1050, so that its glow
    // still reaches the sides where the cart rides in and out. Its floor, 22 above the middle of its picture, stays on
    // the top of the track.
    const double scale = 2.1 * std::max(game.A, game.W / 1680);
    // With `A` 1 and a window 2100 wide the scale is 2.625, and the picture moves down by 22 *
    // 0.525 = 11.55, which cancels the extra rise of its floor.
    canvas.sprite(art::work_tunnel, 0, {game.CW, game.CH + 22 * (scale - 2.1 * game.A)}, {.scale = scale});
    draw_walk_bars(game, canvas, percent, {colour, 0.7}, caption, Cart::gems);
}

void o_work_game::run_workshop(Canvas& canvas) {
    const double A = game.A;
    canvas.stretch(art::work_backdrop, 0, canvas.window());
    canvas.sprite(art::work_bench, 0, from_centre(bench_place), {.scale = A});
    canvas.sprite(art::work_stone, stone_level, from_centre(stone_place), {.scale = 3.2 * A});
    canvas.sprite(art::work_pickaxe, game.last_pickaxe, from_centre(grip_place),
                  {.scale = 1.7 * A, .angle = pickaxe_angle});
    run_tap_zone(canvas);
    draw_coin_footer(game, canvas);

    const Vec2 home{game.W - 64 * A, game.H - 64 * A};
    const Hit hit = s_meet(game, home, 24);
    canvas.sprite(art::SPHudPartsMenu, 0, home, {.scale = (hit == Hit::outside ? 0.62 : 0.58) * A});
    if (hit == Hit::released) going_home = 1;

    // The last pickaxe has no next price to read, so the button must not run for it.
    if (game.last_pickaxe < pickaxe_count - 1) run_upgrade_button(canvas);
    run_selector(canvas);
    draw_strength(canvas);
    // In a narrow window the count breaks into two lines before it reaches the stone selector's arrow.
    TextStyle count_style = lettering(game, 32, Align::left);
    count_style.wrap = game.CW - 180 * A;
    count_style.valign = VAlign::top;
    canvas.text(fmt::format("{}{}", game.tr(text::STR_WORK_STAT), game.total_stonesbreak), Vec2{32, 28} * A,
                count_style);
    fragments_.move_and_draw(game, canvas, stone_kinds[stone_level].tint);
}

void o_work_game::run_tap_zone(Canvas& canvas) {
    const Vec2 centre = from_centre(tap_zone_place);
    if (game.input.any_pressed() && s_meet(game, centre, 256) != Hit::outside) {
        pickaxe_seq_start = true;
        // A tap in mid-swing starts the swing over, so a blow counts only if two steps pass before
        // the next tap.
        pickaxe_seq_frame = 0;
        pickaxe_angle = rest_angle;
        SND_play_global(game, sfx::pickaxe_swing, game.random.real(1.2, 1.4));
    }
    if (pickaxe_seq_start) return;

    canvas.text(game.tr(text::STR_WORK_1), centre + Vec2{12, -176} * game.A, lettering(game, 36));
    canvas.circle(centre, 128 * game.A + 8 * std::cos(sin_round), {colours::cream, 0.7, 5 * game.A});
    // The ring swells and shrinks by 8 pixels, once in about 79 calls, and its phase stands still
    // during a swing.
    sin_round += 0.08;
}

void o_work_game::run_upgrade_button(Canvas& canvas) {
    const double A = game.A;
    const Vec2 centre{game.W - 140 * A, 96 * A};
    const int price = pickaxe_upgrade_price[game.last_pickaxe];
    const Hit hit = s_meet(game, centre, 64);

    canvas.sprite(art::work_medallion, 1, centre, {.scale = button_scale(game, hit)});
    canvas.sprite(art::work_pickaxe, game.last_pickaxe + 1, centre + Vec2{-22, 32} * A,
                  {.scale = 0.5 * A, .angle = -35});
    canvas.text(fmt::format("{}#{}{}", game.tr(text::STR_WORK_2), game.tr(text::STR_WORK_3), price),
                centre + Vec2{0, 112 * A}, lettering(game, 28));
    // Money equal to the price is enough. `price` was read before the level goes up, so the player
    // pays for the step just taken.
    if (hit != Hit::released || game.money < price) return;

    ++game.last_pickaxe;
    game.money -= price;
    SND_play_global(game, sfx::purchase, game.random.real(0.9, 1.2));
}

void o_work_game::run_selector(Canvas& canvas) {
    const double A = game.A;
    const Vec2 centre{game.CW, 96 * A};
    canvas.text(fmt::format("{}{}{})", game.tr(text::STR_WORK_S[0]), game.tr(text::STR_WORK_S[stone_level + 1]),
                            stone_kinds[stone_level].strength),
                centre + Vec2{0, 116 * A}, lettering(game, 32));
    canvas.sprite(art::work_medallion, 0, centre, {.scale = A});
    canvas.sprite(art::work_stone, stone_level, centre, {.scale = 1.2 * A});

    for (const int step : {+1, -1}) {
        // No arrow is drawn or tested past either end, which keeps `stone_level` a valid index.
        if (!art::work_stone.has(stone_level + step)) continue;
        const Vec2 arrow = centre + Vec2{96 * step * A, 0};
        const Hit hit = s_meet(game, arrow, 32);
        const double scale = button_scale(game, hit);
        canvas.sprite(art::work_arrow, 0, arrow, {.scale = {step * scale, scale}});
        if (hit == Hit::released) select_stone(stone_level + step);
    }
}

void o_work_game::draw_strength(Canvas& canvas) const {
    const Vec2 centre = from_centre({0, 322});
    TextStyle style = lettering(game, 28);
    style.line_height = 44 * game.A;  // the empty middle line makes room for the bar
    canvas.text(fmt::format("{}{}##({}{})", game.tr(text::STR_WORK_P1), stone_health, game.tr(text::STR_WORK_P0),
                            pickaxe_damage[game.last_pickaxe]),
                centre, style);
    // The bar lies on the rug, which the backdrop stretches with the window: in a narrow window, narrower than it.
    const double half_width = std::min(256 * game.A, rug_half_width * game.AW);
    // Without the cast the division would be in whole numbers and give 0 for a damaged stone; 8
    // left of 10 must fill 0.8 of the bar.
    canvas.bar(Rect::around(centre, half_width, 16 * game.A),
               static_cast<double>(stone_health) / stone_kinds[stone_level].strength, coral, leaf);
}

}  // namespace tw
