/*
 * Buys, pages and travels in the grocery and the ice cream shop by tapping what is drawn, then
 * reads the outcome from the save, the picture, the sounds and the game's own state. Most tests
 * first let the shop finish opening, since its exit button appears only after a while. Purchases
 * are found by their place on the page, three wares to a page, so the tests lean on the order in
 * which wares stand. The last test also takes in the workshop, for the nudges given on the way in
 * and out.
 */
#include <gtest/gtest.h>

#include "art/shops.h"
#include "core/ad_services.h"
#include "sounds.h"
#include "support/moves.h"
#include "support/play.h"

namespace tw {
namespace {

// Waits up to 210 frames for the exit button. A failed assertion here leaves this helper but not
// the test that called it.
void open_shop(Play& play, Room room) {
    play.start_in(room);
    ASSERT_TRUE(play.until([&] { return play.shows(art::SPHudPartsMenu, 1); }, 210));
}

// The key is not always named after the ware: berries are counted under i_cake and cake under
// i_cherry.
struct Ware {
    const char* name;
    int price;
    const char* key;
};

// The wares must be listed from the first to the last in the order of the shop, because the
// position in the list decides which button is tapped.
void expect_sells(Room room, const std::vector<Ware>& wares) {
    Play play;
    open_shop(play, room);
    Game& game = play.game();
    for (int id = 0; const auto& [name, price, key] : wares) {
        SCOPED_TRACE(name);
        const int place = id % 3;
        // The increment has to stay in the first operand, which is evaluated for each ware; behind
        // the && it would be skipped. Ware 3 has place 0 and turns the page first, while ware 0
        // finds its page already open.
        if (id++ > 0 && place == 0) turn_shop_page(play);
        // Read beforehand, so the test does not depend on what a new game starts with.
        const int owned = static_cast<int>(play.stored("stats", "stat", key));

        // Exactly the price is refused, for one coin must be left over.
        game.money = price;
        play.tap(shop_buy_button(game, place));
        EXPECT_EQ(game.money, price);
        EXPECT_EQ(play.stored("stats", "stat", key), owned);

        game.money = price + 1;
        play.tap(shop_buy_button(game, place));
        EXPECT_EQ(play.stored("stats", "stat", "money"), 1);
        EXPECT_EQ(play.stored("stats", "stat", key), owned + 1);
        EXPECT_TRUE(
            play.shows(name + ("#Price: " + std::to_string(price)) + "#You have: " + std::to_string(owned + 1)));
    }
    // The refused taps must stay silent, or there would be more sounds than wares.
    EXPECT_EQ(play.heard(sfx::purchase), std::ssize(wares));
    // No forward arrow is left after the last ware, so the list covers the shop to its end.
    EXPECT_FALSE(play.shows(art::SPHudArrowShop, 1));
}

TEST(ItemShop, EachGroceryNeedsOneCoinMoreThanItsPriceAndIsSavedAtOnce) {
    expect_sells(Room::room_shop, {{"Soap", 150, "i_soap"},
                                   {"Brush", 200, "i_brush"},
                                   {"Teat", 75, "i_teat"},
                                   {"Nappy", 300, "i_nappy"},
                                   {"Milk", 20, "i_milk"},
                                   {"Miracle egg", 400, "i_pony"},
                                   {"Apple", 15, "i_apples"},
                                   {"Berries", 60, "i_cake"},
                                   {"Carrot", 10, "i_carrot"},
                                   {"Cake", 5, "i_cherry"},
                                   {"Strawberry", 3, "i_berry"},
                                   {"Broccoli", 3, "i_brokk"},
                                   {"Banana", 10, "i_banan"},
                                   {"Plum", 25, "i_sliva"},
                                   {"Pear", 33, "i_pear"},
                                   {"Grapes", 65, "i_grape"}});
}

TEST(ItemShop, SoDoesEachIceCream) {
    expect_sells(Room::room_icecream,
                 {{"'Piece of ice'", 15, "i_ice1"}, {"'Icicle'", 30, "i_ice2"}, {"'Cool'", 50, "i_ice3"}});
}

TEST(ItemShop, ABoughtRowFlashesTwiceBeforeItTurnsRed) {
    Play play;
    open_shop(play, Room::room_shop);
    play.tap(shop_buy_button(play.game(), 0));  // the soap, which leaves too little for another

    std::string colours_seen;
    // Notes one letter a frame: a dot for black, R for red and Y for any other colour. The
    // expected string thus has two dark spells, of three frames and of two, before the red.
    for (int frame = 0; frame < 10; ++frame) {
        play.frames();
        const auto& gui = play.picture().gui;
        // The first box in the drawing order is taken for the row of the soap.
        const auto row =
            std::ranges::find_if(gui, [](const Draw& draw) { return std::holds_alternative<BoxDraw>(draw); });
        const Colour colour = std::get<BoxDraw>(*row).paint.colour;
        colours_seen += colour == colours::black ? '.' : colour == colours::red ? 'R' : 'Y';
    }
    EXPECT_EQ(colours_seen, "YY...YY..R");
}

TEST(ItemShop, APageKeepsItsPlaceThroughAResize) {
    Play play;
    open_shop(play, Room::room_shop);
    Game& game = play.game();
    EXPECT_FALSE(play.shows(art::SPHudArrowShop, 0));
    // Three pages forward and one back lead to the third page, whose first ware is number 6, the
    // apple. A shop that went back to its first page on resizing would sell soap here and leave
    // the apples as they were.
    for (int page = 1; page <= 3; ++page) turn_shop_page(play);
    play.tap(art::SPHudArrowShop, 0);
    play.frames(60);

    play.resize({1920, 1080});
    play.frames();
    play.tap(shop_buy_button(game, 0));
    EXPECT_EQ(game.item_count[Stock::food_apples], 2);
}

TEST(ItemShop, ACommercialBreakShutsTheShopUntilItEnds) {
    // A break the test can end at will, and which counts how often it is poked.
    struct Break final : CommercialBreak {
        using CommercialBreak::CommercialBreak;
        // Repeats the state to the game at each step, so a change of `on` reaches the shop only
        // once a frame has run.
        void on_end_step() override { game.advers_is_show = on; }
        bool active() const override { return on; }
        void poke() override { ++pokes; }
        bool on = true;
        int pokes = 0;
    };
    Play play;
    open_shop(play, Room::room_shop);
    Game& game = play.game();
    const Vec2 exit = play.sprites(art::SPHudPartsMenu).front().at;
    // The break that came with the game must go, or it would act beside this one.
    game.destroy_all<CommercialBreak>();
    auto& commercial = game.create<Break>();

    play.tap(shop_buy_button(game, 0));
    play.tap(exit);
    EXPECT_FALSE(play.shows(art::bg_foodmag));
    commercial.on = false;
    play.frames();
    // The full purse shows that the earlier tap bought nothing, and the shop being drawn again
    // that the tap on the exit did not start the way home.
    EXPECT_TRUE(play.shows("Money: 200 coins"));

    play.tap(exit);
    // Counts both taps on the exit: the one during the break poked nothing.
    EXPECT_EQ(commercial.pokes, 1);
}

TEST(ItemShop, EachShopLeadsBackToWhereItStands) {
    for (const auto& [shop, outside] :
         {std::pair{Room::room_shop, Room::room_street}, {Room::room_icecream, Room::room_beach}}) {
        Play play;
        open_shop(play, shop);
        EXPECT_EQ(play.heard(sfx::arrival), 1);
        play.tap(art::SPHudPartsMenu, 1);
        // Stops one frame short of the change of room, so the journey can be neither shorter nor
        // longer than expected.
        play.frames(199);
        EXPECT_TRUE(play.shows("Going home"));
        EXPECT_EQ(play.game().room(), shop);
        play.frames();
        EXPECT_EQ(play.game().room(), outside);
        EXPECT_EQ(play.heard(sfx::departure), 1);
    }
}

TEST(ItemShop, APortraitWindowShowsOneWholeColumnAndItsButtonsWork) {
    Play play({.window = {800, 1080}});
    open_shop(play, Room::room_shop);
    play.game().money = 1000;
    play.frames();
    std::vector<SpriteDraw> buttons = play.sprites(art::sp_shop_buy);
    // Leaves out the buttons of columns that lie beyond the sides of the window.
    std::erase_if(buttons, [](const SpriteDraw& button) { return button.at.x < 0 || button.at.x > 800; });
    ASSERT_EQ(buttons.size(), 3u);
    for (const SpriteDraw& button : buttons) {
        const Rect picture = art::sp_shop_buy.bounds(0).scaled(button.look.scale.x).moved(button.at);
        EXPECT_TRUE(picture.left >= 0 && picture.right <= 800);
    }
    // Soap and Teat are the first and third wares, the two ends of the column in view.
    for (const TextDraw& label : play.texts()) {
        if (!label.text.starts_with("Soap") && !label.text.starts_with("Teat")) continue;
        const Rect words = play.game().canvas.measure(label.text, label.at, label.style);
        EXPECT_TRUE(words.left >= 0 && words.right <= 800) << label.text;
    }
    play.tap(buttons.front().at);
    EXPECT_EQ(play.stored("stats", "stat", "i_soap"), 1);
}

TEST(ItemShop, TheWaysInAndOutNudgeTheAdPlaceholderOnceEach) {
    struct Placeholder final : AdPlaceholder {
        // The test reads this object after the room has been entered anew and left, so it has to
        // outlast both changes.
        Placeholder(Game& owner, Vec2 at) : AdPlaceholder(owner, at) { lasting = true; }
        void nudge(int frames) override { nudges.push_back(frames); }
        std::vector<int> nudges;
    };
    struct Case {
        Room room;
        int exit_frame;
        std::vector<int> nudges;
    };
    // The first number belongs to the way in, the second to the way out; the workshop differs in
    // the first, and in the frame of its exit button.
    for (const auto& [room, exit_frame, nudges] :
         {Case{Room::room_shop, 1, {15, 15}}, {Room::room_icecream, 1, {15, 15}}, {Room::room_work, 0, {1, 15}}}) {
        Play play;
        play.start_in(room);
        play.game().destroy_all<AdPlaceholder>();
        const auto& placeholder = play.game().create<Placeholder>();
        play.enter(room);
        play.frames(300);
        play.tap(art::SPHudPartsMenu, exit_frame);
        EXPECT_TRUE(play.until([&] { return !play.game().in(room); }, 210));
        EXPECT_EQ(placeholder.nudges, nudges) << static_cast<int>(room);
    }
}

}  // namespace
}  // namespace tw
