/*
 * Photographs the furniture menu, the purchase screen of each category, and a home refurnished
 * with the last model of everything. All three scenes set the game's state directly instead of
 * buying anything.
 */
#include "gallery.h"
#include "house/catalogue.h"
#include "house/fixture.h"
#include "house/furniture_menu.h"
#include "house/furniture_purchase.h"

namespace tw {

TEST_P(Screen, furniture_menu) {
    play.start_in(Room::room_game);
    play.game().fur_opened[Piece::chair][1] = true;
    play.game().create<o_furmenu>();
    play.frames(120);
    play.tap(art::furniture_tabs, static_cast<int>(Piece::chair));
    shoot("furniture-menu");
}

TEST_P(Screen, furniture_purchase) {
    play.start_in(Room::room_game);
    play.frames(120);
    for (int index = 0; index < category_count; ++index) {
        const auto category = static_cast<Piece>(index);
        // Models count from 0, so a category that offers 4 shows model 3.
        o_buyfur& screen = play.game().create<o_buyfur>({}, category, models_offered(category) - 1);
        play.frames();
        shoot("furniture-purchase-" + std::to_string(index));
        screen.destroy();
    }
}

TEST_P(Screen, furniture_at_its_grandest) {
    play.start_in(Room::room_game);
    Game& game = play.game();
    // The old fixtures go first, so that those SCR_CreateFur makes from fur_used don't stand among
    // them.
    game.destroy_all<Fixture>();
    for (int index = 0; index < category_count; ++index) {
        game.fur_used[index] = models_offered(static_cast<Piece>(index)) - 1;
    }
    SCR_CreateFur(game);
    play.frames(120);
    game.pony_captured = nullptr;
    for (const int x : {2600, 4000, 5400, 6700}) {
        game.camera.x = x;
        play.frames();
        shoot("furniture-grandest-" + std::to_string(x));
    }
}

}  // namespace tw
