#include "app/hud.h"

#include <string>

#include "ads/video_offer.h"
#include "app/hud_buttons.h"
#include "core/panel.h"
#include "core/travel.h"
#include "house/edit_handle.h"
#include "house/fixture.h"
#include "house/furniture_menu.h"
#include "house/palette.h"
#include "items/fridge.h"
#include "items/inventory.h"
#include "pony/pony.h"

namespace tw {
namespace {

using namespace grid;

enum MoneyIcon { coin, star, get_stars };

/// Sized by the height, as long as the window is no narrower than the design: the numbers beside the icons are sized
/// by the width, and in a narrower window a taller icon would cover them.
void draw_icon(const Game& game, Canvas& canvas, MoneyIcon icon, double x) {
    canvas.sprite(art::SPMoneyIcons, icon, in_window(game, {x, 24}), {.scale = 0.35 * std::min(game.AH, game.AW)});
}

void draw_number(const Game& game, Canvas& canvas, const std::string& number, double x) {
    DTT(canvas, in_window(game, {x, 26}), number, colours::yellow, Align::left, game.AW);
}

void draw_coins(const Game& game, Canvas& canvas, double x) {
    draw_icon(game, canvas, coin, x);
    draw_number(game, canvas, std::to_string(game.money), x + 20);
}

void run_counters(Game& game, Canvas& canvas) {
    draw_coins(game, canvas, centre - 164);

    // The stars end before the first button that can stand to their right on the bottom row, so a long count moves
    // them to the left. Paint mode has three buttons there, and everywhere else there are at most two.
    const std::string stars = std::to_string(game.rubins);
    const double digits = 16 * static_cast<double>(stars.size() - 1);
    const double first_button = game.isColorMode ? R3 : R2;
    const double x = std::min(centre + 60, first_button - 100 - digits);
    if (pressed(game, canvas,
                {art::SPMoneyIcons, get_stars, in_window(game, {x, 24}), 0.35 * game.AW, 0.4 * game.AW,
                 mode_tint(game.isCameraMode)}) &&
        !travel_destination(game)) {
        game.create<o_donatemenu>();
    }
    draw_number(game, canvas, stars, x + 20);
    draw_icon(game, canvas, star, x + 44 + digits);
}

void run_fridge_button(Game& game, Canvas& canvas) {
    const Object* fridge = find_fixture(game, Piece::fridge);
    const o_pony* pony = game.pony_captured.get();
    if (!fridge || !pony || std::abs(pony->pos.x - fridge->pos.x) >= 128) return;
    if (hud_button(game, canvas, HudIcon::food, {centre, bottom_row})) {
        open_stock_screen<o_refrigerator>(game);
    }
}

/// Draws the button of a mode, and switches the mode when it is pressed. True when that has switched it on.
bool switch_mode(Game& game, Canvas& canvas, bool& mode, HudIcon icon, HudPlace place) {
    if (!hud_button(game, canvas, icon, place, mode)) return false;
    mode = !mode;
    return mode;
}

constexpr HudPlace floor_pattern_place{R3, second_row};

/// That button lies over some floor, which a press on it must not pick in place of the chosen one.
bool over_floor_pattern_button(Game& game) {
    return game.isFloorMode && paint_target<Object>(game) &&
           SHSel(game, in_window(game, floor_pattern_place), 32) != Hit::outside;
}

void run_pattern_buttons(Game& game, Canvas& canvas) {
    if (!paint_target<Object>(game)) return;

    if (game.isFloorMode) {
        auto* floor = paint_target<o_floorccol>(game);
        if (hud_button(game, canvas, HudIcon::floor_pattern, floor_pattern_place) && floor) floor->next_pattern();
    }
    if (game.isWallMode) {
        auto* wall = paint_target<o_wallccol>(game);
        if (hud_button(game, canvas, HudIcon::wallpaper, {R2, second_row}) && wall) wall->next_wallpaper();
        if (hud_button(game, canvas, HudIcon::overlay, {R1, second_row}) && wall) wall->next_overlay();
    }
}

void run_decorating_buttons(Game& game, Canvas& canvas) {
    if (game.isColorMode) {
        if (switch_mode(game, canvas, game.isFloorMode, HudIcon::floors, {R3, bottom_row})) game.isWallMode = false;
        if (switch_mode(game, canvas, game.isWallMode, HudIcon::walls, {R2, bottom_row})) game.isFloorMode = false;
        run_pattern_buttons(game, canvas);
    } else {
        switch_mode(game, canvas, game.isMovementMode, HudIcon::move_furniture, {R2, bottom_row});
    }
    if (!game.isMovementMode) switch_mode(game, canvas, game.isColorMode, HudIcon::paint, {R1, bottom_row});
}

void end_editing(Game& game) {
    game.destroy_all<o_setcolor>();
    game.isWallMode = game.isFloorMode = false;
    game.objectReference = nullptr;
}

}  // namespace

Hud::Hud(Game& owner, Vec2 at) : Object(owner, at) {
    lasting = true;
    depth = depths::hud;
}

void Hud::on_gui(Canvas& canvas) {
    using enum PanelKind;
    if (is_open(game, creation)) return;  // it covers the window, and hidden buttons must not act

    const bool action_bar_shown = game.interactive_pony && !is_open(game, wardrobe);
    if (is_open(game, furniture_menu, release) && !is_open(game, talk)) {
        draw_coins(game, canvas, action_bar_shown ? centre + 100 : centre - 84);  // clear of the bar's buttons
    }
    if (is_world_room(game.room()) && !game.interactive_pony &&
        !is_open(game, fridge, furniture_menu, furniture_purchase, video_offer)) {
        run_main_hud(canvas);
    }
    if (action_bar_shown) run_action_bar(game, canvas);
}

void Hud::run_main_hud(Canvas& canvas) {
    const bool at_home = game.in(Room::room_game);
    const bool editing = game.isColorMode || game.isMovementMode;

    run_counters(game, canvas);
    if (!editing && !game.onBarberChair)
        switch_mode(game, canvas, game.isCameraMode, HudIcon::camera, {R1, second_row});
    if (game.isCameraMode) game.pony_captured = nullptr;
    if (!editing && at_home && hud_button(game, canvas, HudIcon::furniture, {L1, second_row})) {
        close_panels(game, PanelKind::inventory);  // in a wide window its button stays clear of it
        game.create<o_furmenu>();
    }
    if (game.isCameraMode && !game.isMovementMode) drag_camera();

    if (game.isColorMode && !over_floor_pattern_button(game)) pick_paint_target(game);
    if (!editing) end_editing(game);

    run_fridge_button(game, canvas);
    if (!editing) run_travel_buttons(game, canvas);
    if (!game.isColorMode && hud_button(game, canvas, HudIcon::main_menu, {L1, bottom_row})) {
        game.view_scale = 1;
        game.change_room(Room::room_menu);
    }
    if (at_home) run_decorating_buttons(game, canvas);
    if (!game.isColorMode && !game.in(Room::room_underwater) &&
        hud_button(game, canvas, HudIcon::inventory, {L2, bottom_row})) {
        open_stock_screen<o_inventory>(game);
    }
}

void Hud::drag_camera() {
    const double pointer_x = game.pointer_in_room().x;
    if (game.input.pressed()) drag_x = pointer_x;
    if (game.input.held()) {
        game.camera.x += drag_x - pointer_x;
    } else {
        game.camera.x -= slidePowerX / 20;
        slidePowerX -= slidePowerX / 20;
    }
    if (game.input.released()) slidePowerX = 4 * (pointer_x - drag_x);
}

}  // namespace tw
