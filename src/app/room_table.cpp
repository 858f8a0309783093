/*
 * Decides which objects each room begins with. World rooms first get a common camera position and
 * blocks, most rooms get an ad_start, and then the switch adds what belongs to the one room. The
 * start-up room creates the game's long-lived helpers and moves on to the menu.
 */
#include "app/room_table.h"

#include "ads/ad_driver.h"
#include "ads/commercial_break.h"
#include "ads/consent.h"
#include "ads/markers.h"
#include "ads/placeholder_ads.h"
#include "app/backdrop.h"
#include "app/controller.h"
#include "app/hud.h"
#include "core/menu.h"
#include "core/playfield.h"
#include "house/door.h"
#include "house/hose.h"
#include "items/supplier.h"
#include "town/barber_chair.h"
#include "town/cave_work.h"
#include "town/dive.h"
#include "town/item_shop.h"
#include "town/outdoor_props.h"
#include "town/wear_shop.h"
#include "town/work_game.h"

namespace tw {
namespace {

// The controller is created before the other objects here, because it relies on being the oldest
// instance. PlaceholderAds is made as an argument, so it exists before the advAppodeal that
// receives it.
void start_up(Game& game) {
    game.randomize();
    game.create<Controller>();
    game.create<Backdrop>();
    game.create<Hud>();
    game.create<ItemSupplier>();

    game.create<Ads_chart>();
    game.create<advAppodeal>({}, game.create<PlaceholderAds>());
    game.create<ADVERS2>();
    game.change_room(Room::room_menu);
}

void set_up_world(Game& game) {
    game.camera = {4096, 2148};
    game.create<o_block_floor>({room_size.x / 2, 2290});
    game.create<o_block_floor>({room_size.x / 2, 1200});
    game.create<o_block256>({1678, 1582});
    // The right-hand block stands 1300 further out at home than in the other world rooms, 7274
    // against 5974.
    game.create<o_block256>({game.in(Room::room_game) ? 7274.0 : 5974.0, 1582});
}

}  // namespace

void run_creation_code(Game& game, Room room) {
    if (is_world_room(room)) set_up_world(game);
    // Runs before the switch, so in room_ini the advertising objects of start_up would not exist
    // yet.
    if (room != Room::room_gdpr && room != Room::room_ini && room != Room::room_cwork) game.create<ad_start>();

    switch (room) {
        case Room::room_gdpr:
            game.create<o_gdpr>();
            break;
        case Room::room_ini:
            start_up(game);
            break;
        case Room::room_menu:
            game.create<o_menugame>();
            break;
        case Room::room_game:
            game.create<o_home_door>(o_home_door::place);

            game.create<o_home_hoseBASE>(o_home_hoseBASE::home_place);
            break;
        case Room::room_street:
            // The stalls stand on the constants that the travel buttons use, so moving one moves
            // its button's zone with it. For the food stall at x 4096, the camera's zone runs from
            // 4032 to 4160.
            game.create<o_campfur>(barber_stall);
            game.create<o_campfood>(food_stall);
            game.create<o_camphat>(hat_stall);
            game.create<o_slide>({5737, 2143});
            break;
        case Room::room_beach:
            game.create<o_beach_chair>({4098, 2221}, 0);
            game.create<o_beach_chair>({4282, 2221}, 1);
            game.create<o_ball>({4096, 2276});
            break;
        case Room::room_barbershop:
            game.create<o_barber_chair>({3914, 2221});
            break;
        case Room::room_underwater:
            game.create<o_underwater>();
            break;
        case Room::room_shop:
            game.create<o_game_shop>();
            break;
        case Room::room_icecream:
            game.create<o_beach_shop>();
            break;
        case Room::room_work:
            game.create<o_work_game>();
            break;
        // Unlike room_work, this room is left out of the ad_start condition above.
        case Room::room_cwork:
            game.create<o_cw_main>();
            break;
        case Room::room_hatshop:
            game.create<o_hatshop>();
            break;
        case Room::room_clothshop:
            game.create<o_clothshop>();
            break;
    }
}

}  // namespace tw
