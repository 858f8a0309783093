/*
 * Photographs the grocery, the ice cream stand, the workshop and the cave, each in a game of its
 * own started in that room. Waits are counted in frames, and they pick the moment: the grocery is
 * taken at frame 120 on the way in and again at frame 260.
 */
#include "art/shops.h"
#include "art/work.h"
#include "gallery.h"
#include "support/buttons.h"
#include "town/cave_things.h"

namespace tw {

TEST_P(Screen, grocery_shop) {
    play.start_in(Room::room_shop);
    play.frames(120);
    shoot("grocery-way");
    play.frames(140);
    shoot("grocery");
    for (int page = 1; page <= 3; ++page) play.tap(art::SPHudArrowShop, 1);
    play.frames(90);
    shoot("grocery-fruit");
    play.tap(art::SPHudPartsMenu, 1);
    play.frames(140);
    shoot("grocery-way-back");
}

TEST_P(Screen, ice_cream_stand) {
    play.start_in(Room::room_icecream);
    play.frames(120);
    shoot("ice-cream-way");
    play.frames(140);
    shoot("ice-cream-stand");
}

TEST_P(Screen, workshop) {
    play.start_in(Room::room_work);
    play.frames(80);
    shoot("workshop-way");
    play.frames(50);
    shoot("workshop");
    play.game().last_pickaxe = 3;
    play.tap(art::work_arrow, 0);
    play.tap(art::work_pickaxe, 3);
    play.frames(5);
    shoot("workshop-strike");
}

TEST_P(Screen, cave) {
    play.start_in(Room::room_cwork);
    Game& game = play.game();
    shoot("cave-menu");

    play.tap(art::cave_button, cave_start);
    // Takes the pointer off the start button it has just tapped.
    play.move_to({0, 0});
    game.create<o_cw_diamond>({game.CW, -200});
    play.frames(150);
    shoot("cave-play");

    for (int i = 0; i < 5; ++i) game.create<o_cw_diamond>(game.first<o_cw_bucket>()->pos);
    play.frames();
    shoot("cave-loot");

    play.tap(art::cave_button, cave_back);
    play.tap(art::cave_button, cave_start);
    // The cave was left and started again just above, so the stones meet a new round and not the
    // one with the loot.
    for (int i = 0; i < 3; ++i) game.create<o_cw_stone>(game.first<o_cw_bucket>()->pos);
    play.frames();
    shoot("cave-broken");
    play.tap(art::cave_button, cave_back);
    shoot("cave-repair");
}

}  // namespace tw
