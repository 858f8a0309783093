/*
 * Draws the buttons for dealing with a pony and acts on a press in the same pass. Each button of
 * the bar closes the talk panel before its own action, and the close button ends the interactive
 * mode of all ponies unless a journey is under way.
 */
#include "app/hud.h"
#include "app/hud_buttons.h"
#include "core/panel.h"
#include "core/travel.h"
#include "pony/pony.h"
#include "pony/release_panel.h"
#include "pony/talk_menu.h"
#include "town/wardrobe_menu.h"

namespace tw {
namespace {

void run_close_button(Game& game, Canvas& canvas) {
    const Vec2 centre = in_window(game, {800 - 48, grid::bottom_row});
    const bool over = distance(game.input.pointer(), centre) < 40 * game.A;
    canvas.sprite(art::SPHUD, static_cast<int>(HudIcon::close), centre, {.scale = (over ? 0.5 : 0.4) * game.AH});
    if (!over || !game.input.pressed() || travel_destination(game)) return;

    close_panels(game, PanelKind::talk);
    for (o_pony& pony : game.all<o_pony>()) pony.interactive_mode = false;
    game.interactive_pony = false;
}

}  // namespace

void run_action_bar(Game& game, Canvas& canvas) {
    const auto bar_button = [&](HudIcon icon, double x, bool on = false) {
        if (!hud_button(game, canvas, icon, {x, grid::bottom_row}, on, 0.37)) return false;
        close_panels(game, PanelKind::talk);
        return true;
    };

    run_close_button(game, canvas);

    // Read before the button runs, because a press closes the talk panel. A press while talking
    // therefore just closes it, and otherwise opens a new one.
    const bool talking = is_open(game, PanelKind::talk);
    if (bar_button(HudIcon::talk, 128, talking) && !talking) {
        game.create<o_dial>({}, game.interact_pony);
    }
    if (bar_button(HudIcon::hats, 224)) game.create<o_hatmenu>();
    if (bar_button(HudIcon::clothes, 320)) game.create<o_clothmenu>();
    // The order matters: with a single pony the button is not even drawn, and with the release
    // panel already open a press still closes the talk panel but creates no second one.
    if (game.count<o_pony>() > 1 && bar_button(HudIcon::release, 416) && !is_open(game, PanelKind::release)) {
        game.create<o_conftpony>({}, game.interact_pony);
    }
}

}  // namespace tw
