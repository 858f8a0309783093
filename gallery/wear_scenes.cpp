/*
 * Takes pictures of the hat and clothes shops and of the two wardrobe menus. Each scene puts a
 * room into a known state through play, unlocks items, lets frames run so that the screen settles,
 * and then calls shoot() with the picture's name.
 */
#include "art/hud.h"
#include "gallery.h"
#include "pony/pony.h"
#include "support/moves.h"
#include "town/wardrobe_menu.h"

namespace tw {

TEST_P(Screen, wear_shops) {
    for (const auto& [room, name] :
         {std::pair{Room::room_hatshop, "hat-shop"}, {Room::room_clothshop, "clothes-shop"}}) {
        play.start_in(room);
        Game& game = play.game();
        for (const std::size_t item : {1u, 2u, 4u, 7u}) game.p_hat_opened[item] = game.p_cloth_opened[item] = true;
        play.frames(90);
        shoot(name);

        for (int page = 2; page <= 4; ++page) play.tap(art::SPHUD, next_button);
        play.tap({76 * game.AW, 80 * game.AH});
        play.resize({1920, 1080});
        play.frames();
        shoot(std::string(name) + "-last-page");
        // The loop goes round again, and the second shop must not start in the 1920 by 1080
        // window.
        play.resize({1280, 800});
    }
}

TEST_P(Screen, wardrobe_menus) {
    play.start_in(Room::room_game);
    play.frames(120);
    Game& game = play.game();
    tap_focus_button(play);
    play.pony().current_hat = 11;
    play.pony().current_shirt = 5;
    game.p_hat_opened.fill(true);
    game.p_cloth_opened.fill(true);

    auto& hats = game.create<o_hatmenu>();
    play.frames(30);
    close_panels(game, PanelKind::tip);
    play.frames();
    shoot("wardrobe-hats");
    // Gone before the clothes menu is created, so that the two do not share a picture.
    hats.destroy();
    game.create<o_clothmenu>();
    play.frames();
    shoot("wardrobe-clothes");
}

}  // namespace tw
