/*
 * Runs the cave as a state machine: a menu, the run itself and two endings. During play a timer
 * lets something fall once a second, and on_contacts passes what the bucket catches to catch_stone
 * or catch_diamond, which count it and may end the run. on_gui both draws and takes presses, so
 * the menu, the trade and the endings change the state from within a frame.
 */
#include "town/cave_work.h"

#include <fmt/core.h>

#include "art/work.h"
#include "core/fades.h"
#include "core/texts/cave.h"
#include "core/ui.h"
#include "town/cave_things.h"

namespace tw {
namespace {

constexpr int bucket_size[bucket_count]{5, 10, 15};
// A visit starts with two lives whatever the bucket, so the larger kinds need a repair to reach
// their number.
constexpr int max_lives[bucket_count]{2, 4, 6};
constexpr int upgrade_price[bucket_count - 1]{1000, 2000};
constexpr int repair_price_per_life = 350;
constexpr int DIAMOND_PRICE = 50;
constexpr int diamond_spawn_chance = 10;  // in 101

// The frames of `cave_button` and `cave_icon`.
enum Button { start_button, exit_button, repair_button, menu_button };
enum Icon { coin_icon, lives_icon, diamond_icon };

/// The scale of the board and the end pictures, which keep their shape in any window.
double picture_scale(const Game& game) {
    return std::min(game.AW, game.AH);
}

bool button(const Game& game, Canvas& canvas, const Sheet& sheet, int frame, Vec2 at, bool enabled = true) {
    const Colour tint = enabled ? colours::white : colours::grey;
    // The press is tested first because pressed() also draws the button: with `enabled` in front,
    // a grey button would not appear at all.
    return pressed(game, canvas, {sheet, frame, at, 0.37 * game.AW, 0.4 * game.AW, tint}) && enabled;
}

/// One of the two counters in the top left corner.
void draw_counter(const Game& game, Canvas& canvas, int line, Icon icon, std::string_view value) {
    const double scale = picture_scale(game);
    const Vec2 at = Vec2{30, 30 + 40.0 * line} * scale;
    canvas.sprite(art::cave_icon, icon, at, {.scale = 0.5 * scale});
    DTT(canvas, at + Vec2{24 * scale, 0}, value, colours::yellow, Align::left, scale, 124 * scale);
}

void draw_price(const Game& game, Canvas& canvas, Vec2 at, int price) {
    const double scale = picture_scale(game);
    canvas.sprite(art::cave_icon, coin_icon, at - Vec2{26 * scale, 0}, {.scale = 0.3 * scale});
    DTT(canvas, at - Vec2{13 * scale, 0}, std::to_string(price), colours::yellow, Align::left, 0.8 * scale);
}

}  // namespace

o_cw_main::o_cw_main(Game& owner, Vec2 at) : Object(owner, at) {
    SCR_LoadCaveWork(game.saves, game);
    drop_.set(1);
}

void o_cw_main::drop() {
    // Set again before the state is checked, so that the timer also runs outside play. With the
    // two lines swapped, the first call in the menu would end the chain and nothing would ever
    // fall.
    drop_.set(seconds(1));
    if (game_state != State::play) return;

    const bool diamond = game.random.whole(0, 100) < diamond_spawn_chance;
    const Vec2 at{static_cast<double>(game.random.whole(64, static_cast<int>(game.W) - 64)), 10};
    if (diamond) {
        game.create<o_cw_diamond>(at);
    } else {
        game.create<o_cw_stone>(at);
    }
}

void o_cw_main::on_contacts() {
    auto* bucket = game.first<o_cw_bucket>();
    if (!bucket) return;
    for (FallingThing& thing : game.all<FallingThing>()) {
        if (game_state != State::play) return;  // the touch that ends a run is its last
        if (!bucket->catches(thing)) continue;
        if (dynamic_cast<o_cw_diamond*>(&thing)) {
            catch_diamond(*bucket);
        } else {
            catch_stone(*bucket);
        }
        // Gone as soon as it is counted, or the same touch would count again on the next step.
        thing.destroy();
    }
}

void o_cw_main::catch_stone(o_cw_bucket& bucket) {
    // Tested before a life is taken: from 2 lives, two stones lead to 1 and 0, and a third breaks
    // the bucket.
    if (current_lives == 0) {
        SCR_SaveCaveWork(game.saves, game);
        game_state = State::broken;
        return;
    }
    --current_lives;
    if (bucket.current_fill < bucket_size[game.cur_bucket]) {
        ++bucket.current_fill;
        ++current_fill_s;
    } else {
        game_state = State::loot;
    }
}

void o_cw_main::catch_diamond(o_cw_bucket& bucket) {
    // Counted in both branches, so the diamond that ends the run can be sold too.
    ++current_score;
    if (bucket.current_fill < bucket_size[game.cur_bucket] - 1) {
        ++bucket.current_fill;
        ++current_fill_d;
    } else {
        SCR_SaveCaveWork(game.saves, game);
        game_state = State::loot;
    }
}

void o_cw_main::on_gui(Canvas& canvas) {
    Vec2 background_shake;
    if (game_state == State::play) {
        background_shake = {game.random.whole(-10, 10) * game.AW, game.random.whole(-10, 10) * game.AH};
    } else {
        // Clears what is left of a run on the first frame after it. The catch methods therefore
        // only change the state, and on_contacts can finish with the thing in hand.
        game.destroy_all<FallingThing>();
        game.destroy_all<o_cw_bucket>();
    }
    canvas.sprite(art::cave_backdrop, 0, Vec2{game.CW, game.CH} + background_shake, {.scale = {game.AW, game.AH}});

    switch (game_state) {
        case State::menu:
            run_menu(canvas);
            break;
        case State::play:
            draw_counter(game, canvas, 0, diamond_icon,
                         fmt::format("{}/{}", current_score, bucket_size[game.cur_bucket]));
            draw_counter(game, canvas, 1, lives_icon, std::to_string(current_lives));
            break;
        case State::broken:
            run_ending(canvas, art::cave_broken, game.tr(text::cave_broken));
            break;
        case State::loot:
            // The translated text is itself the format string, hence fmt::runtime. It is given the
            // diamonds first, then the stones, and a malformed translation would throw here.
            run_ending(canvas, art::cave_loot,
                       fmt::format(fmt::runtime(game.tr(text::cave_loot)), current_fill_d, current_fill_s));
            run_sell_button(canvas);
            break;
    }
}

void o_cw_main::run_menu(Canvas& canvas) {
    canvas.sprite(art::cave_board, game.is_russian() ? 1 : 0, {game.CW, game.CH}, {.scale = picture_scale(game)});
    draw_counter(game, canvas, 0, coin_icon, std::to_string(game.money));
    draw_counter(game, canvas, 1, lives_icon, std::to_string(current_lives));
    run_bucket_trade(canvas);

    const double row = game.H - 56 * game.AH;
    // With no lives left the button stays grey until a repair or a new bucket is bought.
    if (button(game, canvas, art::cave_button, start_button, {game.CW, row}, current_lives > 0)) {
        // The places start from none, but current_score stays, as it also holds unsold diamonds
        // from earlier runs.
        current_fill_s = current_fill_d = 0;
        game_state = State::play;
        game.create<o_cw_bucket>();
    }
    if (button(game, canvas, art::cave_button, exit_button, {56 * game.AW, row})) {
        game.create<part_blackend>();
        leave_.set(seconds(1));
    }
}

void o_cw_main::run_bucket_trade(Canvas& canvas) {
    const Vec2 price_offset{0, 42 * game.AW};

    const Vec2 upgrade{game.W - 56 * game.AW, 44 * game.AH};
    // Drawn for the best bucket too, where a press does nothing and upgrade_price has no entry.
    const bool upgrade_pressed = button(game, canvas, art::cave_upgrade, game.cur_bucket, upgrade);
    if (game.cur_bucket < bucket_count - 1) {
        const int price = upgrade_price[game.cur_bucket];
        draw_price(game, canvas, upgrade + price_offset, price);
        if (upgrade_pressed) buy_bucket(game.cur_bucket + 1, price);
    }

    // Read after the upgrade above, which fills the lives, so one frame cannot charge for both. A
    // new visit with the third kind has 2 of 6 lives, and the repair costs 4 * 350 = 1400.
    if (const int lost = max_lives[game.cur_bucket] - current_lives; lost > 0) {
        const Vec2 repair{upgrade.x, game.H - 56 * game.AH};
        const int price = lost * repair_price_per_life;
        draw_price(game, canvas, repair - price_offset, price);
        if (button(game, canvas, art::cave_button, repair_button, repair)) buy_bucket(game.cur_bucket, price);
    }
}

void o_cw_main::buy_bucket(int kind, int price) {
    // The exact price is not enough: a bucket for 1000 takes 1001 coins.
    if (game.money <= price) return;
    game.money -= price;
    game.cur_bucket = kind;
    // A repair is a purchase of the kind already owned, so both cases end with full lives.
    current_lives = max_lives[kind];
    // The bucket first, so that a crash between the two saves cannot take the coins and keep the old bucket.
    SCR_SaveCaveWork(game.saves, game);
    game.save_stats();
}

void o_cw_main::run_ending(Canvas& canvas, const Sheet& picture, std::string_view message) {
    const double scale = picture_scale(game);
    canvas.sprite(picture, 0, {game.CW, game.CH}, {.scale = scale});
    DTT(canvas, {game.CW, game.CH + 109 * scale}, message, colours::white, Align::centre, 1.1 * scale, 480 * scale);
    if (button(game, canvas, art::cave_button, menu_button, {game.CW, game.CH + 182 * scale})) game_state = State::menu;
}

void o_cw_main::run_sell_button(Canvas& canvas) {
    const Vec2 at = Vec2{game.CW, game.CH} + Vec2{-100, 182} * picture_scale(game);
    if (button(game, canvas, art::cave_sell, game.is_russian() ? 1 : 0, at, current_score > 0)) {
        game.money += current_score * DIAMOND_PRICE;
        // Greys the button and keeps a second press from paying again: three diamonds bring 3 * 50
        // = 150 coins once.
        current_score = 0;
    }
}

}  // namespace tw
