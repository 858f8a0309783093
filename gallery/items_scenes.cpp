/*
 * Photographs the inventory, the fridge and goods lying on the floor. The stock is filled directly
 * through item_count, and the same panel is then shown in another state: the inventory as it
 * starts and with twelve of everything, the fridge with three and with none.
 */
#include "app/hud_buttons.h"
#include "gallery.h"
#include "items/fridge.h"
#include "items/stock_items.h"

namespace tw {

TEST_P(Screen, inventory) {
    play.start_in(Room::room_game);
    play.frames(120);
    play.tap(HudIcon::inventory);
    play.frames(15);
    shoot("inventory");

    close_panels(play.game(), PanelKind::inventory);
    play.game().item_count.fill(12);
    play.tap(HudIcon::inventory);
    play.glide_to({540, 350}, 15);
    shoot("inventory-full");
    play.resize({800, 500});
    shoot("inventory-small");
}

TEST_P(Screen, fridge) {
    play.start_in(Room::room_game);
    play.game().item_count.fill(3);
    play.game().create<o_refrigerator>();
    play.glide_to({640, 400}, 90);
    shoot("fridge");

    play.game().item_count.fill(0);
    play.frames();
    shoot("fridge-empty");
}

TEST_P(Screen, items_on_the_floor) {
    play.start_in(Room::room_game);
    Game& game = play.game();
    game.item_count.fill(1);
    // The loop moves `at` before using it, so the first item lands 666 to the left of the camera
    // and the tenth right at it.
    Vec2 at = game.camera - Vec2{740, 0};
    for (const StockKind& item : stock_kinds) take_from_stock(game, item.stock, at += {74, 0});
    for (int i = 0; i < 3; ++i) game.first<ItemMaker>()->make_dropping(game.camera + Vec2{300, -200}, 0.5, 100);
    game.first<ItemMaker>()->make_crumbs(game.camera, FoodClass::apple, false);
    play.frames(130);
    shoot("items-on-the-floor");
}

}  // namespace tw
