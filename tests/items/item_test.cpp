/*
 * Lays items, droppings and crumbs in a running game and checks where physics and the pointer take
 * them. Each test builds an ItemPlay, steps it by frames, then reads positions, stock counts or
 * drawn sprites. Pointer targets are worked out in room coordinates and pass through in_window
 * before move_to.
 */
#include "core/playfield.h"
#include "item_play.h"
#include "items/crumbs.h"
#include "items/dropping.h"

namespace tw {
namespace {

// The two presses bracket the reach: 99 pixels to the side misses, 93 above hits. The press alone
// does not move the soap.
TEST(Item, IsPickedWithin96PixelsAndFollowsFromTheNextFrame) {
    ItemPlay play;
    const ItemBASE& soap = play.lay(Stock::misc_soap);
    const Vec2 start = soap.pos;

    play.move_to(play.in_window(start + Vec2{99, 0}));
    play.press();
    EXPECT_FALSE(soap.held());
    play.release();

    play.move_to(play.in_window(start + Vec2{0, -93}));
    play.press();
    EXPECT_TRUE(soap.held());
    EXPECT_NEAR(soap.pos.y, start.y, 0.1);

    play.frames();
    // One frame covers a tenth of the 93 pixel gap, 9.3 upward, and the velocity left is half that
    // step, about 4.65.
    EXPECT_NEAR(soap.body.previous_position().y, start.y - 9.3, 0.3);
    EXPECT_NEAR(soap.body.velocity().y, -9.3 / 2, 0.5);
}

TEST(Item, WhenFlickedGlidesToThePointerAndFliesOn) {
    ItemPlay play;
    const ItemBASE& soap = play.lay(Stock::misc_soap, 250);
    const Vec2 aim = soap.pos + Vec2{300, -300};
    play.grab(soap);
    play.move_to(play.in_window(aim));
    play.release();
    // Letting go does not end the hold at once: the soap still glides towards the pointer and
    // comes free within 96 pixels of it, keeping its speed.
    EXPECT_TRUE(soap.held());

    ASSERT_TRUE(play.until([&] { return !soap.held(); }, 30));
    EXPECT_LT(distance(soap.pos, aim), 96);
    EXPECT_GT(soap.body.velocity().x, 5);
}

TEST(Item, OnlyOneOfTwoUnderAPressFollows) {
    ItemPlay play;
    const ItemBASE& soap = play.lay(Stock::misc_soap, 400);
    const ItemBASE& teat = play.lay(Stock::misc_teat, 480);
    // Laid 80 pixels apart, both are about 40 from the midpoint and so within reach. The check
    // below passes only if exactly one has risen above 2200.
    play.move_to(play.in_window((soap.pos + teat.pos) / 2));
    play.press();
    play.glide_in_room(teat.pos - Vec2{0, 300}, 40);
    EXPECT_NE(soap.pos.y < 2200, teat.pos.y < 2200);
}

TEST(Item, IsBroughtBackIntoThePlayfield) {
    ItemPlay play;
    ItemBASE& soap = play.lay(Stock::misc_soap);
    soap.body.set_position({5000, -500});
    play.frames();
    ASSERT_TRUE(soap.alive());
    EXPECT_NEAR(soap.pos.y, playfield.top, 5);
}

TEST(Item, EveryKindComesToRestOnTheFloorAndGoesBackWithTheRoom) {
    ItemPlay play;
    Game& game = play.game();
    game.item_count.fill(1);
    std::vector<std::pair<Stock, const ItemBASE*>> lying;
    Vec2 at{4500, 2066};
    for (const StockKind& kind : stock_kinds) {
        if (const ItemBASE* item = take_from_stock(game, kind.stock, at += {130, 0}))
            lying.emplace_back(kind.stock, item);
    }
    ASSERT_EQ(lying.size(), stock_count - 1);  // all but the egg, which hatches where it is taken
    play.frames(400);

    for (const auto& [stock, item] : lying) {
        SCOPED_TRACE(stock_kinds[stock].key);
        EXPECT_EQ(play.stock(stock), 0);
        EXPECT_NEAR(item->box().bottom, floor_surface, 2);
        EXPECT_LT(item->body.speed(), 0.3);
    }
    // Leaving the room returns the lying items to the stock. The egg was never deducted, so every
    // count is 1 again.
    play.enter(Room::room_street);
    EXPECT_EQ(std::ranges::count(game.item_count, 1), stock_count);
}

TEST(Dropping, FallsToTheFloorAndCannotBePickedUp) {
    ItemPlay play;
    play.game().first<ItemMaker>()->make_dropping({4500, 2200}, 0.5, 200);
    play.frames(120);
    const ItemCrap& dropping = *play.game().first<ItemCrap>();
    play.grab(dropping);
    play.glide_in_room({4500, 2000}, 30);
    EXPECT_NEAR(dropping.pos.y, floor_surface - 22, 8);
    EXPECT_TRUE(play.shows(art::droppings));
}

TEST(Crumbs, FallLieAndFade) {
    ItemPlay play;
    ItemMaker& maker = *play.game().first<ItemMaker>();
    maker.make_crumbs({4400, 2200}, FoodClass::berry, false);
    play.frames(500);
    // A burst is seven crumbs, here 3 + 4 over two frames of the sheet.
    EXPECT_EQ(play.sprites(art::SPFoodParticles, 7).size(), 3);
    EXPECT_EQ(play.sprites(art::SPFoodParticles, 8).size(), 4);
    for (const SpriteDraw& crumb : play.sprites(art::SPFoodParticles)) {
        EXPECT_NEAR(play.game().view.to_room(crumb.at).y, 2358, 8);
        EXPECT_DOUBLE_EQ(crumb.look.alpha, 0.5);
    }
    play.frames(500);
    EXPECT_FALSE(play.game().exists<ItemFoodEmitter>());

    maker.make_crumbs({4400, 2200}, FoodClass::apple, true);
    play.frames();
    ASSERT_EQ(play.sprites(art::SPFoodParticles, 1).size(), 7);
    EXPECT_EQ(play.sprites(art::SPFoodParticles)[0].look.tint, colours::yellow);
}

TEST(Crumbs, OneBurstTooManyRemovesTheFurthest) {
    ItemPlay play;
    const auto burst = [&](double x) {
        return &play.game().create<ItemFoodEmitter>({x, 2200}, FoodClass::pear, false);
    };
    burst(4000);
    const Handle far = burst(6000);
    // This brings the count to 50, which is still allowed. The next burst removes the one at 6000,
    // although the first at 4000 is older: distance decides, not age.
    for (int i = 2; i < 50; ++i) burst(4000);
    EXPECT_TRUE(far);
    burst(4100);
    EXPECT_FALSE(far);
    EXPECT_EQ(play.game().count<ItemFoodEmitter>(), 50);
}

}  // namespace
}  // namespace tw
