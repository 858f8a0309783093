/*
 * Tries on, buys and wears hats and clothes. One description per shop carries its rooms, sheets,
 * page size and save key, so the same tests run on both, with helpers that find an item's slot
 * from what is drawn and tell whether it is still in shadow. Purchases are read back from the
 * environment save. The wardrobe tests then open the menu in the pony's room, mark items as owned
 * directly in the game and follow what is worn into the pony's own file.
 */
#include <gtest/gtest.h>

#include "app/hud_buttons.h"
#include "art/boutique.h"
#include "art/wear.h"
#include "core/saves/environment.h"
#include "pony/pony.h"
#include "support/moves.h"
#include "support/play.h"

namespace tw {
namespace {

// Frames of the buttons drawn at either end of the pages; tapping them must turn nothing.
constexpr int no_previous_page = 21, no_next_page = 22;

// The sheets are held by reference, so copies of a shop still name the same sheets, and in_shadow
// can compare their addresses.
struct Shop {
    Room room, exit;
    /// What an item is drawn with once it is bought, and before: the hat shop blacks out the hat's own icon.
    const Sheet &icons, &unbought, &preview;
    // The number of the item is appended, as in p_hat3.
    std::string key;
    // Both shops have four pages: 3 * 12 + 2 makes 38 hats, and 3 * 8 + 6 makes 30 clothes.
    int per_page, on_last_page;
    const Sheet& shut;  ///< What closes a slot with nothing on sale.
};

const Shop hats{.room = Room::room_hatshop,
                .exit = Room::room_street,
                .icons = art::spr_hat_i,
                .unbought = art::spr_hat_i,
                .preview = art::spr_hat_sp,
                .key = "p_hat",
                .per_page = 12,
                .on_last_page = 2,
                .shut = art::shut_niches};
const Shop clothes{.room = Room::room_clothshop,
                   .exit = Room::room_beach,
                   .icons = art::spr_pony_t_ui,
                   .unbought = art::spr_pony_t_ui_shadow,
                   .preview = art::spr_pony_t_ui,
                   .key = "p_cloth",
                   .per_page = 8,
                   .on_last_page = 6,
                   .shut = art::closed_booths};

// The frame of the preview is the number of the item. Clothes use one sheet for preview and shelf,
// so this counts on the preview being drawn first.
int previewed(Play& play, const Shop& shop) {
    return play.sprites(shop.preview).front().frame;
}

/// How an item is drawn on its shelf, leaving out the preview in the middle of the window.
std::vector<SpriteDraw> on_shelf(Play& play, const Sheet& sheet, int item) {
    auto draws = play.sprites(sheet, item);
    const Vec2 middle{play.game().CW, play.game().CH};
    // Needed for bought clothes, whose preview comes from the same sheet as the shelf and would
    // pass for a second copy.
    std::erase_if(draws, [&](const SpriteDraw& draw) { return draw.at == middle; });
    return draws;
}

/// The item is drawn once in its slot, and only as its own silhouette until it is bought.
bool in_shadow(Play& play, const Shop& shop, int item) {
    const auto bought = on_shelf(play, shop.icons, item), unbought = on_shelf(play, shop.unbought, item);
    // Hats have one sheet for both states, so the tint of the last drawing decides; a hat that is
    // not drawn at all counts as not in shadow.
    if (&shop.icons == &shop.unbought) return !bought.empty() && bought.back().look.tint == colours::black;
    // Clothes change sheets when bought. Finding the item on both, or on neither, fails the test
    // but still gives an answer.
    EXPECT_EQ(bought.size() + unbought.size(), 1u);
    return !unbought.empty();
}

/// Where the item stands on its shelf, bought or not.
Vec2 slot_of(Play& play, const Shop& shop, int item) {
    // An item missing from the open page is reported as a failure and yields the origin, which
    // keeps back() from being called on an empty list.
    const auto draws = on_shelf(play, in_shadow(play, shop, item) ? shop.unbought : shop.icons, item);
    if (draws.empty()) ADD_FAILURE() << "item " << item << " is not on the shelves";
    return draws.empty() ? Vec2{} : draws.back().at;
}

// Counts pages from the first, so the shop must be open there: hat 37 takes 37 / 12 = 3 turns. It
// never turns back.
void choose(Play& play, const Shop& shop, int item) {
    for (int page = 0; page < item / shop.per_page; ++page) play.tap(art::SPHUD, next_button);
    play.tap(slot_of(play, shop, item));
}

TEST(WearShop, SellsOnceForExactlyThePriceAndSavesAtOnce) {
    const struct {
        const Shop& shop;
        int item, price;
        bool in_coins;
    } cases[] = {
        {hats, 0, 50, true},    {hats, 3, 125, true},   {hats, 4, 125, false},   {hats, 18, 480, false},
        {hats, 37, 550, false}, {clothes, 3, 40, true}, {clothes, 4, 50, false}, {clothes, 29, 5500, false},
    };
    for (const auto& [shop, item, price, in_coins] : cases) {
        const std::string key = shop.key + std::to_string(item);
        SCOPED_TRACE(key);
        Play play;
        play.start_in(shop.room);
        // These are references into the game, so setting one changes the purse itself. The other
        // currency gets 9999 to show that the sale leaves it alone.
        int& balance = in_coins ? play.game().money : play.game().rubins;
        int& other = in_coins ? play.game().rubins : play.game().money;
        other = 9999;
        choose(play, shop, item);

        // One short is refused and the exact price is enough, unlike in the item shops, where a
        // coin has to be left over.
        balance = price - 1;
        play.tap(art::SPBuy, 0);
        EXPECT_EQ(balance, price - 1);
        EXPECT_EQ(play.stored("saves/env.bin", "DATA", key), 0);
        EXPECT_TRUE(in_shadow(play, shop, item));

        balance = price;
        play.tap(art::SPBuy, 0);
        EXPECT_EQ(play.stored("saves/env.bin", "DATA", key), 1);
        EXPECT_EQ(play.stored("stats", "stat", "money"), in_coins ? 0 : 9999);
        // The second currency is stored under xpos and appears in the text as stars, while money
        // appears as bits.
        EXPECT_EQ(play.stored("stats", "stat", "xpos"), in_coins ? 9999 : 0);
        EXPECT_TRUE(play.shows(in_coins ? "You have 9999 stars and 0 bits." : "You have 0 stars and 9999 bits."));
        EXPECT_FALSE(in_shadow(play, shop, item));

        // With the price in hand again, a second tap must take nothing, for the item is already
        // owned.
        balance = price;
        play.tap(art::SPBuy, 0);
        EXPECT_EQ(balance, price);
    }
}

TEST(WearShop, KeepsThePreviewWhilePagingStopsAtBothEndsAndLeadsBack) {
    for (const Shop& shop : {hats, clothes}) {
        Play play;
        play.start_in(shop.room);
        EXPECT_EQ(previewed(play, shop), 0);
        play.tap(art::SPHUD, no_previous_page);
        // Also proves that the tap before it turned no page: from any other page the three turns
        // would not end at this item. It is the second on the last page, 37 for hats and 25 for
        // clothes.
        choose(play, shop, 3 * shop.per_page + 1);
        play.tap(art::SPHUD, no_next_page);
        // One price icon for each item on the page. Had the shop wrapped round to its first page,
        // there would be a full set.
        EXPECT_EQ(std::ssize(play.sprites(art::SPMoneyIcons)), shop.on_last_page);
        // Both shut the slots that have nothing left to sell, each with its own frame.
        const auto shut = play.sprites(shop.shut);
        ASSERT_EQ(std::ssize(shut), shop.per_page - shop.on_last_page);
        for (const SpriteDraw& slot : shut) EXPECT_TRUE(shop.shut.has(slot.frame));
        // The frame of a shut slot is its own number, so with two hats left the first one shut is
        // slot 2.
        EXPECT_EQ(shut.front().frame, shop.on_last_page);

        for (int page = 4; page > 1; --page) play.tap(art::SPHUD, previous_button);
        EXPECT_EQ(previewed(play, shop), 3 * shop.per_page + 1);
        EXPECT_FALSE(play.shows(shop.shut));
        // The first four items cost coins, frame 0, and the rest of the first page stars, frame 1.
        EXPECT_EQ(play.sprites(art::SPMoneyIcons, 0).size(), 4u);
        EXPECT_EQ(std::ssize(play.sprites(art::SPMoneyIcons, 1)), shop.per_page - 4);

        play.tap(HudIcon::home);
        EXPECT_TRUE(play.until([&] { return play.game().in(shop.exit); }, 62));
    }
}

TEST(WearShop, EachSideFillsItsOuterShelfFirst) {
    for (const Shop& shop : {hats, clothes}) {
        Play play;
        play.start_in(shop.room);
        const auto x_of = [&](int item) { return slot_of(play, shop, item).x; };
        // Four columns share a page, three hats or two garments in each. For hats, item 0 stands
        // left of item 3 on the left side, and item 6 right of item 9 on the right side.
        const int per_column = shop.per_page / 4;
        const double middle = play.game().CW;
        EXPECT_LT(x_of(0), x_of(per_column));
        EXPECT_LT(x_of(per_column), middle);
        EXPECT_GT(x_of(2 * per_column), x_of(3 * per_column));
        EXPECT_GT(x_of(3 * per_column), middle);
    }
}

TEST(WearShop, TheHatsHeadKeepsItsShapeOnItsPouffeWhileTheDummysPieceStretchesWithIt) {
    for (const Vec2 window : {Vec2{800, 1080}, Vec2{1280, 800}, Vec2{1920, 1080}, Vec2{1600, 500}}) {
        for (const Shop& shop : {hats, clothes}) {
            SCOPED_TRACE(testing::Message() << window.x << "x" << window.y << " " << shop.key);
            Play play;
            play.start_in(shop.room);
            play.resize(window);
            const Game& game = play.game();
            const SpriteDraw preview = play.sprites(shop.preview).front();
            EXPECT_EQ(preview.at.x, game.CW);
            if (shop.room == Room::room_clothshop) {
                // The dummy that wears it is part of the backdrop.
                EXPECT_EQ(preview.look.scale.x, 0.5 * game.AW);
                // Width and height follow the backdrop separately, so the garment still fits the
                // dummy in a window of another shape.
                EXPECT_EQ(preview.look.scale.y, 0.5 * game.AH);
                continue;
            }
            EXPECT_EQ(preview.look.scale.x, preview.look.scale.y);
            // Bounded by the smaller of the two stretches, so the head does not outgrow the
            // backdrop in a narrow or a low window.
            EXPECT_LE(preview.look.scale.x, 0.5 * std::min(game.AW, game.AH));
            // The pouffe's top is at 366 of the 500 rows of the backdrop, and the head's foot 236 below its origin.
            EXPECT_NEAR(preview.at.y + 236 * preview.look.scale.y, 367 * game.AH, 2 * game.AH);
        }
    }
}

// The menu's button belongs to the action bar, which the focus button brings up, so that tap comes
// first and gets a frame to take effect.
void open_wardrobe(Play& play, HudIcon which) {
    play.start_in(Room::room_game);
    play.frames(120);
    tap_focus_button(play);
    play.frames();
    play.tap(which);
}

TEST(WardrobeMenu, PutsOnSwapsAndTakesOffAndThePonyFileFollows) {
    const struct {
        HudIcon button;
        const Sheet &icons, &on_pony;
        const char *key, *other_key;
    } menus[] = {
        {HudIcon::hats, art::spr_hatselector_icons, art::spr_hat_f, "cur_hat", "cur_cloth"},
        {HudIcon::clothes, art::spr_ui_clothicons, art::spr_pony_t_chest_f, "cur_cloth", "cur_hat"},
    };
    for (const auto& [button, icons, on_pony, key, other_key] : menus) {
        SCOPED_TRACE(key);
        Play play;
        const std::string file = play.add_pony_file(test_pony());
        open_wardrobe(play, button);
        // Nothing is owned yet, so the menu has nothing to show.
        EXPECT_FALSE(play.shows(icons));
        Game& game = play.game();
        for (const std::size_t item : {7u, 20u}) game.p_hat_opened[item] = game.p_cloth_opened[item] = true;
        play.frames();

        // Each item has two frames, 2 * item while it is off and 2 * item + 1 while it is worn.
        // Item 7 is thus put on by tapping frame 14 and taken off by tapping frame 15.
        play.tap(icons, 2 * 20);
        EXPECT_EQ(play.stored(file, "DATA", key), 20);
        play.tap(icons, 2 * 7);
        EXPECT_EQ(play.stored(file, "DATA", key), 7);
        EXPECT_EQ(play.stored(file, "DATA", other_key), nothing_worn);
        // The file is checked right after the tap, while the picture is given up to 600 frames to
        // show the item.
        EXPECT_TRUE(play.until([&] { return play.shows(on_pony, 7); }, 600));
        play.tap(icons, 2 * 7 + 1);
        EXPECT_EQ(play.stored(file, "DATA", key), nothing_worn);

        // The action bar's own close button lies under the menu's, and must not take the same tap.
        play.tap(HudIcon::close);
        EXPECT_FALSE(play.shows(icons));
        EXPECT_TRUE(play.shows(button));
    }
}

TEST(WardrobeMenu, PacksWhatIsOwnedAndOutlivesItsPony) {
    Play play;
    open_wardrobe(play, HudIcon::clothes);
    Game& game = play.game();
    // The only garment owned takes the first place, whatever its number.
    game.p_cloth_opened[20] = true;
    play.frames();
    const Vec2 first_place = play.sprites(art::spr_ui_clothicons).at(0).at;

    game.p_cloth_opened.fill(true);
    // Set before the pony goes, so that a menu still heeding it would draw garment 0 as worn, in
    // frame 1, instead of the frame 0 expected below.
    play.pony().current_shirt = 0;
    play.pony().destroy();
    // The tap reaches a menu whose pony is gone, and must neither fail nor close it.
    play.tap(first_place);
    const auto icons = play.sprites(art::spr_ui_clothicons);
    ASSERT_EQ(std::ssize(icons), garment_count);
    EXPECT_EQ(icons[0].frame, 0);
    EXPECT_EQ(icons[0].at, first_place);
    // Eight icons make a row, so number 8 starts the next one, below the first.
    EXPECT_EQ(icons[8].at.x, first_place.x);
    EXPECT_GT(icons[8].at.y, icons[7].at.y);
}

}  // namespace
}  // namespace tw
