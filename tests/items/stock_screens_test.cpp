/*
 * Opens the inventory and the fridge by pointer and checks what a tap or a drag takes from
 * item_count and what it puts in the room. A take from the inventory lands at the camera and is
 * not held, while food from the fridge arrives held under the pointer. Both panels are game
 * objects, so the tests ask whether they exist to learn if they are open.
 */
#include <fmt/core.h>

#include "art/hud.h"
#include "art/items.h"
#include "item_play.h"
#include "items/care_item.h"
#include "items/fridge.h"
#include "items/inventory.h"

namespace tw {
namespace {

TEST(Inventory, ShowsOnlyWhatIsOwnedAndDropsATakeAtTheCamera) {
    ItemPlay play;
    Game& game = play.game();
    game.item_count.fill(0);
    play.stock(Stock::misc_teat) = 3;
    play.stock(Stock::food_grape) = 1;
    open_inventory(play);
    EXPECT_TRUE(play.shows("Teat x3"));
    EXPECT_FALSE(play.shows("Apple"));

    // Only two kinds are owned, so cell 2 is empty and this tap does nothing. Cell 1 then takes
    // the grapes and starts the fade.
    play.tap(inventory_cell(play.game(), 2));
    play.tap(inventory_cell(play.game(), 1));
    play.tap(inventory_cell(play.game(), 0));  // too late: it is fading
    ASSERT_EQ(game.count<CareItem>(), 1);
    const CareItem& grapes = *game.first<CareItem>();
    EXPECT_EQ(grapes.food_class, FoodClass::grape);
    EXPECT_LT(distance(grapes.pos, game.camera), 20);
    EXPECT_FALSE(grapes.held());
    EXPECT_EQ(play.stock(Stock::food_grape), 0);

    // The panel outlives the take while it fades, so it must be gone before the inventory is
    // opened again.
    ASSERT_TRUE(play.until([&] { return !game.exists<o_inventory>(); }, 10));
    open_inventory(play);
    EXPECT_FALSE(play.shows("Grapes"));
    play.tap(art::sprite_x, 0);
    ASSERT_TRUE(play.until([&] { return !game.exists<o_inventory>(); }, 10));
    EXPECT_EQ(play.stock(Stock::misc_teat), 3);
}

TEST(Inventory, NeverTakesWhatHasGoneSinceItOpened) {
    ItemPlay play;
    open_inventory(play);
    // The open panel still has a cell for the apple, so the take has to look at the count again;
    // otherwise it would fall to -1.
    play.stock(Stock::food_apples) = 0;
    play.tap(inventory_cell(play.game(), 0));
    EXPECT_EQ(play.stock(Stock::food_apples), 0);
    EXPECT_FALSE(play.game().exists<CareItem>());
}

TEST(Inventory, TheEggOpensCreationAndIsNotYetUsedUp) {
    ItemPlay play;
    play.stock(Stock::misc_pony) = 1;
    play.take(Stock::misc_pony);
    EXPECT_TRUE(is_open(play.game(), PanelKind::creation));
    EXPECT_EQ(play.stock(Stock::misc_pony), 1);
}

TEST(Inventory, EveryCellItsNameAndTheCupboardStayInTheWindow) {
    for (const Vec2 window : {Vec2{800, 500}, Vec2{1280, 800}, Vec2{1920, 1080}, Vec2{800, 1080}}) {
        Play play({.window = window});
        play.start_in(Room::room_game);
        Game& game = play.game();
        // Owning three of each gives every name the ending \" x3\", by which the loop below tells
        // item names from other text.
        game.item_count.fill(3);
        open_inventory(play);
        const std::string size = fmt::format("{}x{}", window.x, window.y);
        const auto expect_inside = [&](const Rect& box, std::string_view what) {
            EXPECT_TRUE(box.left >= 0 && box.right <= window.x && box.top >= 0 && box.bottom <= window.y)
                << what << " in " << size;
        };

        int names = 0;
        for (const TextDraw& text : play.texts()) {
            if (!text.text.ends_with(" x3")) continue;
            ++names;
            expect_inside(game.canvas.measure(text.text, text.at, text.style), text.text);
        }
        // Without this count, the loop would also pass if no name were drawn.
        EXPECT_EQ(names, static_cast<int>(stock_kinds.size())) << size;
        for (const SpriteDraw& part : play.sprites(art::inventory_cupboard)) {
            expect_inside(part.sheet->bounds(part.frame).scaled(part.look.scale.x).moved(part.at), "the cupboard");
        }

        const StockKind& apple = stock_kinds[Stock::food_apples];
        play.tap(apple.sheet, apple.frame);  // the first cell takes a tap where it is drawn
        EXPECT_EQ(game.item_count[Stock::food_apples], 2) << size;
    }
}

// Stands the pony at 3228, where the food button lies over it. The test of the pony under the
// button depends on this place.
class Fridge : public testing::Test {
protected:
    Fridge() : play(2.5, 1, {3228, 2248}) {}

    void open() { play.tap(HudIcon::food); }
    // Rows are 100 * A apart: with A at 1, row 0 is 300 above CH and row 4 is 100 below it.
    Vec2 row(int k) { return {300, game.CH + (100 * k - 300) * game.A}; }

    // Must be declared before game, whose initializer calls play.game().
    ItemPlay play;
    Game& game = play.game();
};

TEST_F(Fridge, TakesOnTheReleaseAndPutsTheFoodUnderThePointer) {
    open();
    ASSERT_TRUE(game.exists<o_refrigerator>());

    // The three foods fill rows 0 to 2, so a release on row 4 takes nothing, although the press
    // was on a food. The second drag starts on empty row 4 and takes row 1: only the place of the
    // release counts.
    play.move_to(row(0));
    play.press();
    play.move_to(row(4));
    play.release();
    ASSERT_TRUE(game.exists<o_refrigerator>());

    play.press();
    play.move_to(row(1));  // a new game has the cake, the apple and the milk
    play.release();
    EXPECT_FALSE(game.exists<o_refrigerator>());
    ASSERT_EQ(game.count<CareItem>(), 1);
    const CareItem& apple = *game.first<CareItem>();
    EXPECT_EQ(apple.food_class, FoodClass::apple);
    EXPECT_EQ(play.stock(Stock::food_apples), 0);
    EXPECT_TRUE(apple.held());
    EXPECT_EQ(apple.pos, game.pointer_in_room());
}

TEST_F(Fridge, WhenEmptyOnlyClosesAndMeanwhileNothingIsCarried) {
    const ItemBASE& soap = play.lay(Stock::misc_soap);
    game.item_count.fill(0);
    open();
    EXPECT_TRUE(play.shows("Fridge is empty!"));

    play.grab(soap);
    play.glide_to(row(0), 30);
    // The soap lies on the floor and would have followed the pointer up if the open fridge let the
    // grab through.
    EXPECT_GT(soap.pos.y, 2300);
    play.release();

    const Vec2 cross = play.sprites(art::sprite_x).at(0).at;
    play.tap(cross, Key::right_button);
    EXPECT_TRUE(game.exists<o_refrigerator>());
    play.tap(cross);
    EXPECT_FALSE(game.exists<o_refrigerator>());
    // The one left is the soap, so the empty fridge gave out nothing.
    EXPECT_EQ(game.count<CareItem>(), 1);
}

TEST_F(Fridge, ThePonyUnderItsButtonIsNotCarriedOff) {
    // Checks the setup first: if the button were not over the pony, the test would pass without
    // proving anything.
    ASSERT_LT(distance(game.view.to_room(play.sprites(art::SPHUD, static_cast<int>(HudIcon::food)).at(0).at),
                       play.pony().pos),
              512 * play.pony().Main_scale);
    open();
    play.glide_to(row(0), 40);
    EXPECT_GT(play.pony().pos.y, 2200);
}

TEST_F(Fridge, NoStockScreenOpensOverTheInventory) {
    open_inventory(play);
    open_inventory(play);
    open();
    EXPECT_EQ(game.count<o_inventory>(), 1);
    EXPECT_FALSE(game.exists<o_refrigerator>());
}

}  // namespace
}  // namespace tw
