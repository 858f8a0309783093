// One player's way through the whole game, from a first launch to a reset. The player looks at the game, but touches
// it only with the pointer.

#include <gmock/gmock.h>

#include <stdexcept>

#include "app/room_table.h"
#include "art/boutique.h"
#include "art/menu.h"
#include "art/shops.h"
#include "art/wear.h"
#include "art/work.h"
#include "core/panel.h"
#include "pony/pony.h"
#include "support/moves.h"
#include "town/barber_chair.h"
#include "town/cave_things.h"

namespace tw {
namespace {

using enum Room;

/// A travel button, the x to which the pony is carried for it to show, and where it leads.
struct Way {
    HudIcon button;
    double x;
    Room to;
};

constexpr Way front_door{HudIcon::door, 2050, room_street};
// The workshop and the cave share their x, because both buttons show there. Which one is tapped
// decides where the pony goes.
constexpr Way to_workshop{HudIcon::work, 2870, room_work};
constexpr Way to_cave{HudIcon::cave, 2870, room_cwork};
constexpr Way to_grocery{HudIcon::food, food_stall.x, room_shop};
constexpr Way to_hat_shop{HudIcon::hat_shop, hat_stall.x, room_hatshop};
constexpr Way to_beach{HudIcon::beach, 5300, room_beach};
constexpr Way to_clothes_shop{HudIcon::clothes_shop, 2850, room_clothshop};
constexpr Way to_ice_cream{HudIcon::ice_cream, 3400, room_icecream};
constexpr Way to_dive{HudIcon::dive, 5000, room_underwater};
constexpr Way back_to_street{HudIcon::street, 2200, room_street};
constexpr Way to_barber{HudIcon::barbershop, barber_stall.x, room_barbershop};
constexpr Way back_home{HudIcon::home, 2200, room_game};

constexpr int first_outfit = 0;  // what the hat and clothes shops offer on arrival

// The test parameter is the random seed. The steps work on one Play, so coins, stock and the
// pony's age carry over from one to the next. A failed EXPECT lets the journey go on, while an
// exception from wait_until ends it.
class WholeJourney : public testing::TestWithParam<int> {
protected:
    using Condition = std::function<bool()>;

    // The game and the pony are asked for at each use instead of being kept, since the journey
    // quits and launches again partway.
    Game& game() { return play.game(); }
    o_pony& pony() { return play.pony(); }

    /// Each step builds on the last, so the first that fails ends the journey.
    void wait_until(const std::string& what, const Condition& done, int most = seconds(10)) {
        if (!play.until(done, most)) throw std::runtime_error("waited in vain until " + what);
    }

    /// A pony may turn away, wriggle or fly off at any moment. The player then tries again.
    void try_until(const std::string& what, const Condition& done, const std::function<void()>& attempt) {
        // The condition is tested before each attempt, so nothing is done if it holds already, and
        // an attempt may rely on it being false. After at most eight tries the call below checks
        // once more without waiting and throws if it still fails.
        for (int tries = 0; tries < 8 && !done(); ++tries) attempt();
        wait_until(what, done, 0);
    }

    void arrive_in(Room room, int most = seconds(10)) {
        const auto there = [&] { return game().in(room); };
        wait_until("room " + std::to_string(static_cast<int>(room)) + " is reached", there, most);
        play.frames(seconds(4));  // the longest way in is the walk to a shop
    }

    void carry_pony_to(Vec2 place) {
        play.grab(pony());
        play.carry_to(place);
        play.release();
        play.frames(2);
    }

    // The offer is tested right after the pony is let go, and carrying is repeated until the
    // button shows. The tap comes last because it needs a button that is drawn.
    void go(const Way& way) {
        const auto carry = [&] { carry_pony_to({way.x, 2200}); };
        const auto offered = [&] { return play.shows(way.button); };
        carry();  // even if the button shows already: at the edge of its zone it comes and goes
        try_until("a button shows at " + std::to_string(way.x), offered, carry);
        play.tap(way.button);
        arrive_in(way.to);
    }

    /// Takes a thing from the inventory and offers it to the pony until it is accepted.
    void give(Stock kind) {
        const Handle item = take_from_inventory(play, kind);
        // The handle turns empty when the item is gone from the game, and that is the sign that
        // the pony took it. An attempt runs only while the item exists, which is why it can be
        // dereferenced below.
        const auto accepted = [&] { return !item; };
        try_until("the pony takes what it is given", accepted, [&] {
            play.grab(*item.get());
            // The pony's place is read anew in each round because it may walk off meanwhile. The
            // loop ends early once the item is taken; the release after it is needed in either
            // case.
            for (int frame = 0; frame < seconds(3) && item; ++frame) play.move_to(play.in_window(pony().pos));
            play.release();
            play.frames(seconds(1));
        });
    }

    void make_a_pony() {
        launch_and_play(play);
        wait_until("the creation screen opens", [&] { return is_open(game(), PanelKind::creation); });
        for (const ChoiceIcon button : {ChoiceIcon::ok, ChoiceIcon::confirm}) {
            // Gives the game a frame to draw the next button before it is looked up on the screen.
            play.frames();
            play.tap(button);
        }
        arrive_in(room_game);
        EXPECT_TRUE(pony().InBondages);
    }

    void feed(Stock food) {
        give(food);
        // Leaves the pony time to finish a meal before it is offered the next one.
        play.frames(seconds(10));
    }

    void feed_it_all_there_is() {
        // The larger of the two is below 500, so both hunger and thirst have room for what
        // follows.
        EXPECT_LT(std::max(pony().pony_food, pony().pony_water), 500);
        feed(Stock::food_apples);
        feed(Stock::food_cherry);
        give(Stock::misc_milk);
        wait_until("it has drunk", [&] { return pony().pony_water > 900; });
    }

    void break_stones() {
        go(to_workshop);
        const int coins = game().money;
        for (int blow = 0; blow < 40; ++blow) {
            play.tap({game().CW, game().CH});
            play.frames(15);
        }
        // Forty blows earn ten coins, and the step after the relaunch expects ten broken stones:
        // four blows to a stone and one coin for each.
        EXPECT_EQ(game().money, coins + 10);
        play.tap(art::SPHudPartsMenu, 0);
        arrive_in(room_street);
    }

    void catch_what_falls_in_the_cave() {
        go(to_cave);
        play.tap(art::cave_button, cave_start);
        const auto over = [&] { return play.shows(art::cave_button, cave_back); };
        for (int frame = 0; frame < seconds(60) && !over(); ++frame) {
            // There may be nothing in the air, in which case the pointer goes to CW. Otherwise it
            // follows one thing until that is gone, and then the next.
            const FallingThing* oldest = game().first<FallingThing>();
            play.move_to({oldest ? oldest->pos.x : game().CW, game().CH});
        }
        play.tap(art::cave_button, cave_back);
        play.tap(art::cave_button, cave_exit);
        arrive_in(room_street);
    }

    /// Buys the ware in the top row of a page of the grocery or the ice-cream stand.
    void buy_food(const Way& shop, int page, Stock kind, int price) {
        // Noted before the pony goes in, because game().room() names the shop from then on and the
        // way out has to lead back here.
        const Room outside = game().room();
        go(shop);
        const int coins = game().money;
        for (int turned = 0; turned < page; ++turned) turn_shop_page(play);
        play.tap(shop_buy_button(game(), 0));
        // The count must be exactly one, so none of this kind may be left beforehand. The apples
        // bought on the journey meet this because the first ones were fed to the pony earlier.
        EXPECT_EQ(game().item_count[kind], 1);
        EXPECT_EQ(game().money, coins - price);
        play.tap(art::SPHudPartsMenu, 1);
        arrive_in(outside);
    }

    void buy_outfit(const Way& shop) {
        const Room outside = game().room();
        go(shop);
        const int coins = game().money;
        play.tap(art::SPBuy, 0);
        EXPECT_LT(game().money, coins);
        play.tap(HudIcon::home);
        arrive_in(outside);
    }

    void put_on(HudIcon wardrobe, const Sheet& icons) {
        const auto bar_is_open = [&] { return play.shows(wardrobe); };
        try_until("the action bar opens", bar_is_open, [&] {
            tap_focus_button(play);
            play.frames(10);
        });
        play.tap(wardrobe);
        play.tap(icons, first_outfit);
        play.tap(HudIcon::close);  // the wardrobe
        play.tap(HudIcon::close);  // the bar
        play.frames();
    }

    void dive_until_the_air_runs_out() {
        go(to_dive);
        EXPECT_EQ(pony().pony_layer, Location::underwater);
        // Nothing is tapped to leave. The wait is long because the pony returns to the beach by
        // itself when its air is used up.
        arrive_in(room_beach, seconds(100));
    }

    void have_a_haircut() {
        go(to_barber);
        const auto out_of_swaddling = [&] { return !pony().InBondages; };
        wait_until("the foal is old enough", out_of_swaddling, seconds(180));
        const Vec2 chair = game().first<o_barber_chair>()->pos;
        const auto seated = [&] { return game().onBarberChair; };
        // The pony is let go 100 units above the chair, since y grows downwards, and the attempt
        // is repeated if it does not end up seated.
        try_until("it sits in the chair", seated, [&] { carry_pony_to(chair - Vec2{0, 100}); });

        play.tap(play.sprites(art::SPHUD, next_button).at(0).at);  // the upper row is the style
        go(back_to_street);
    }

    void quit_and_find_it_all_again() {
        const std::string name = pony().my_random_id;
        play.tap(HudIcon::main_menu);
        arrive_in(room_menu);
        // Copies the Stats part of the game, which stays valid after the quit. The comparison
        // after the relaunch therefore covers these counters and not the rest of the game.
        const Stats counters = game();
        play.tap(art::spr_msmall, exit_button);
        EXPECT_FALSE(play.running());

        launch_and_play(play);
        // Compared before the wait for the room, so that play in the new session has little time
        // to change a counter.
        EXPECT_EQ(static_cast<const Stats&>(game()), counters);
        arrive_in(room_game);
        EXPECT_EQ(game().total_stonesbreak, 10);
        EXPECT_TRUE(game().p_hat_opened[first_outfit] && game().p_cloth_opened[first_outfit]);
        EXPECT_EQ(game().count<o_pony>(), 1);
        EXPECT_EQ(pony().my_random_id, name);
        EXPECT_GE(pony().year, 1);
        EXPECT_EQ(pony().current_hat, first_outfit);
        EXPECT_EQ(pony().current_shirt, first_outfit);
        EXPECT_EQ(pony().current_hair, 1);
    }

    void reset() {
        play.tap(HudIcon::main_menu);
        arrive_in(room_menu);
        play.tap(art::spr_msmall, settings_button);
        play.tap(art::smenu_spreset, 0);
        play.tap(ChoiceIcon::confirm);
        wait_until("the menu is back", [&] { return play.shows(art::spr_mplay); });

        play.tap(art::spr_mplay, 0);
        EXPECT_TRUE(is_open(game(), PanelKind::creation));
        EXPECT_THAT(pony_files(play.disk.area), testing::IsEmpty());
        EXPECT_EQ(game().money, 200);
        EXPECT_EQ(game().item_count, new_game_stock());
    }

    // Seeded from the test parameter, so a journey that fails can be repeated with the same
    // chances.
    Play play{{.seed = static_cast<std::uint64_t>(GetParam())}};
};

// The order matters: stones and cave come before the shops that cost coins, and outfits are bought
// before they are put on. The quit comes late so that the relaunch has something of each kind to
// find again.
TEST_P(WholeJourney, LeadsThroughEveryRoomFromAFirstLaunchToAReset) {
    make_a_pony();
    feed_it_all_there_is();

    go(front_door);
    break_stones();
    catch_what_falls_in_the_cave();
    buy_food(to_grocery, 2, Stock::food_apples, 15);
    feed(Stock::food_apples);
    EXPECT_GT(pony().pony_food, 700);  // it may have spat out a meal or two, but hardly all three
    buy_outfit(to_hat_shop);
    put_on(HudIcon::hats, art::spr_hatselector_icons);

    go(to_beach);
    buy_outfit(to_clothes_shop);
    put_on(HudIcon::clothes, art::spr_ui_clothicons);
    buy_food(to_ice_cream, 0, Stock::food_icecream1, 15);
    dive_until_the_air_runs_out();

    go(back_to_street);
    have_a_haircut();
    go(back_home);

    quit_and_find_it_all_again();
    reset();

    // Checks that the journey left out no room. The empty report list then shows that nothing was
    // reported to the disk on the way.
    EXPECT_EQ(std::ssize(play.rooms_seen), room_count);
    EXPECT_THAT(play.disk.reports, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Seeds, WholeJourney, testing::Values(1, 2));

}  // namespace
}  // namespace tw
