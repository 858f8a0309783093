#include <memory>

#include "item_play.h"
#include "items/care_item.h"
#include "items/fridge.h"
#include "items/inventory.h"
#include "sounds.h"

namespace tw {
namespace {

/// Every unit that still exists: in stock, in the room or on the pony.
PerStock<int> census(ItemPlay& play) {
    PerStock<int> units = play.game().item_count;
    for (const CareItem& item : play.game().all<CareItem>()) ++units[item.kind.stock];
    const o_pony& pony = play.pony();
    units[Stock::misc_milk] += pony.item_bottle_on;
    units[Stock::misc_teat] += pony.item_soska_on;
    units[Stock::misc_nappy] += pony.item_pampers_on;
    return units;
}

/// Such wild presses also land on buttons.
void leave_menus(ItemPlay& play) {
    Game& game = play.game();
    game.destroy_all<Panel>();
    game.interactive_pony = game.isCameraMode = game.isColorMode = game.isMovementMode = false;
    if (!game.in(Room::room_game)) play.enter(Room::room_game);
    play.pony().interactive_mode = false;
}

/// One thing that a restless player might do.
void act(ItemPlay& play, Random& dice) {
    Game& game = play.game();
    const Vec2 anywhere = game.camera + Vec2{dice.real(-700, 700), dice.real(-400, 200)};
    const Handle item = game.nearest<CareItem>(anywhere);
    const auto kind = static_cast<Stock>(dice.whole(0, stock_count - 1));
    const int choice = dice.whole(1, 20);

    if (choice <= 7) {
        if (kind != Stock::misc_pony && play.stock(kind) > 0) play.take(kind);
    } else if (choice <= 9) {
        open_stock_screen<o_refrigerator>(game);
        play.tap({300, game.CH + (100 * dice.whole(0, 5) - 300) * game.A});
    } else if (choice <= 17 && item) {
        play.grab(*item.get());
        if (choice <= 14) {
            play.carry_to_pony();
        } else {
            play.glide_in_room(anywhere, 3);
        }
        play.release();
    } else if (choice == 18) {
        play.enter(dice.pick({Room::room_street, Room::room_shop, Room::room_menu}));
        play.enter(Room::room_game);
    } else if (choice == 19) {
        play.quit();
        play.start_in(Room::room_game);
    }
    leave_menus(play);
    play.frames(dice.whole(1, 60));
}

TEST(Stock, IsConservedThroughTakesThrowsRoomChangesAndQuitting) {
    for (std::uint64_t seed = 1; seed <= 4; ++seed) {
        ItemPlay play(2.5, seed);
        play.game().item_count.fill(2);
        Random dice(seed);

        for (int turn = 0; turn < 250; ++turn) {
            SCOPED_TRACE(testing::Message() << "seed " << seed << ", turn " << turn);
            play.pony().pony_water = play.pony().pony_sleep = play.pony().pony_food = 800;
            const PerStock<int> before = census(play);
            const int bites_before = play.heard(sfx::bite);
            act(play, dice);

            const PerStock<int> after = census(play);
            int eaten = 0;
            for (const StockKind& kind : stock_kinds) {
                const int gone = before[kind.stock] - after[kind.stock];
                ASSERT_GE(play.stock(kind.stock), 0);
                ASSERT_TRUE(kind.food_class ? gone >= 0 : gone == 0) << kind.key << " " << gone;
                eaten += gone;
            }
            ASSERT_EQ(eaten, std::max(0, play.heard(sfx::bite) - bites_before));
        }
    }
}

TEST(Stock, WhatAPonyHasStaysWithItFromRoomToRoomAndIsPutAwayOnQuitting) {
    ItemPlay play;
    play.game().item_count.fill(0);
    play.pony().item_bottle_on = play.pony().item_pampers_on = true;
    play.enter(Room::room_menu);
    EXPECT_EQ(play.stock(Stock::misc_milk), 0);

    play.quit();
    EXPECT_EQ(play.stored("stats", "stat", "i_milk"), 1);
    EXPECT_EQ(play.stored("stats", "stat", "i_nappy"), 1);
    EXPECT_EQ(play.stored("stats", "stat", "i_teat"), 0);
}

/// What the stats file says of each kind; NaN for one that it does not hold.
PerStock<double> stored_stock(const Play& play) {
    PerStock<double> counts{};
    for (const StockKind& kind : stock_kinds) counts[kind.stock] = play.stored("stats", "stat", std::string(kind.key));
    return counts;
}

PerStock<double> live_stock(ItemPlay& play) {
    PerStock<double> counts{};
    for (const StockKind& kind : stock_kinds) counts[kind.stock] = play.stock(kind.stock);
    return counts;
}

void expect_each_kind(const PerStock<double>& counts, double expected) {
    for (const StockKind& kind : stock_kinds) EXPECT_EQ(counts[kind.stock], expected) << kind.key;
}

/// Lets the bottle go in front of the pony's mouth.
void give_bottle(ItemPlay& play) {
    ItemBASE& bottle = *play.take(Stock::misc_milk).get();
    play.frames(60);
    play.grab(bottle);
    play.press(Key::right_button);
    play.pony().Side = false;
    bottle.pos = play.pony().my_rag_head.position();
    play.release();
}

/// With three of each kind, a soap is taken out and left on the floor, the bottle put into the pony's mouth and a
/// nappy on it, and an apple is held up far from the pony, while the coins come in and are saved.
void put_things_out_over_a_save(ItemPlay& play) {
    play.game().item_count.fill(3);
    play.take(Stock::misc_soap);
    give_bottle(play);
    ASSERT_TRUE(play.pony().item_bottle_on);

    const Handle nappy = play.take(Stock::misc_nappy);
    play.frames(60);
    play.grab(*nappy.get());
    play.carry_to_pony();
    play.release();
    ASSERT_TRUE(play.pony().item_pampers_on);

    const Handle apple = play.take(Stock::food_apples);
    play.frames(60);
    play.grab(*apple.get());
    play.glide_in_room(play.pony().pos + Vec2{900, -300}, 30);
    const int coins = play.game().money;
    ASSERT_TRUE(play.until([&] { return play.game().money > coins; }, 1200));
    ASSERT_TRUE(apple);
    EXPECT_EQ(play.stock(Stock::misc_soap), 2);
}

TEST(Stock, EverySaveCountsWhatIsOutSoThatACrashLosesNothing) {
    ItemPlay play;
    put_things_out_over_a_save(play);
    expect_each_kind(stored_stock(play), 3);

    play.launch();
    expect_each_kind(live_stock(play), 3);
    play.start_in(Room::room_game);
    EXPECT_FALSE(play.pony().item_bottle_on || play.pony().item_pampers_on || play.game().exists<CareItem>());
}

TEST(Stock, WhatWasOutIsCountedOnceAfterTheRoomEndsAndAfterQuitting) {
    ItemPlay play;
    put_things_out_over_a_save(play);
    play.release();
    play.enter(Room::room_street);
    expect_each_kind(stored_stock(play), 3);
    EXPECT_EQ(play.stock(Stock::misc_milk), 2);

    play.enter(Room::room_game);
    expect_each_kind(stored_stock(play), 3);
    play.quit();
    expect_each_kind(stored_stock(play), 3);
    play.launch();
    expect_each_kind(live_stock(play), 3);
}

TEST(Stock, APonyThatDiesGivesBackWhatItHasOn) {
    ItemPlay play;
    play.game().item_count.fill(0);
    o_pony& pony = play.pony();
    pony.item_soska_on = pony.item_pampers_on = true;
    pony.DEAD = true;
    play.frames(seconds(20));
    EXPECT_EQ(play.stored("stats", "stat", "i_teat"), 1);

    ASSERT_TRUE(play.until([&] { return !play.game().exists<o_pony>(); }, seconds(11)));
    EXPECT_EQ(play.stock(Stock::misc_teat), 1);
    EXPECT_EQ(play.stock(Stock::misc_nappy), 1);
    play.quit();
    EXPECT_EQ(play.stored("stats", "stat", "i_teat"), 1);
    EXPECT_EQ(play.stored("stats", "stat", "i_nappy"), 1);
}

/// Kills the game at the given step of its work on the disk from now on, counting every step but reads: that step
/// fails, and so does every one after it. Gives whether it has come to that step.
std::function<bool()> kill_at(Play& play, int step) {
    auto steps = std::make_shared<int>(0);
    play.disk.area.disk().inject_fault = [=](DiskStep kind, std::string_view) {
        if (kind != DiskStep::read) ++*steps;
        return *steps >= step;
    };
    return [=] { return *steps >= step; };
}

TEST(Stock, AKillAtAnyStepOfTheSavesAtARoomsEndCountsWhatWasOutOnceAtTheNextLaunch) {
    for (const bool quitting : {false, true}) {
        bool killed = true;
        for (int step = 1; killed; ++step) {
            SCOPED_TRACE(testing::Message() << (quitting ? "quitting" : "leaving the room") << ", step " << step);
            ItemPlay play;
            put_things_out_over_a_save(play);
            play.release();
            const std::function<bool()> reached = kill_at(play, step);
            if (quitting) {
                play.quit();
            } else {
                play.enter(Room::room_street);
                play.frames();
            }
            killed = reached();
            play.launch();
            expect_each_kind(live_stock(play), 3);
        }
    }
}

/// With three nappies, a developer's Shift-click makes a pony that has no file, and one nappy is put on it.
o_pony& dress_a_passing_pony(ItemPlay& play) {
    play.game().item_count.fill(3);
    play.move_to(play.in_window(play.pony().pos + Vec2{700, -300}));
    play.press(Key::shift);
    play.stroke(Key::left_button);
    play.release(Key::shift);
    o_pony* passing = nullptr;
    for (o_pony& pony : play.game().all<o_pony>()) {
        if (!pony.soul_ref) passing = &pony;
    }
    if (!passing) throw std::runtime_error("Shift and a click made no pony");
    // The camera follows it, so that the nappy comes out of the inventory beside it and far from the other.
    play.game().pony_captured = passing;
    play.frames(120);

    const Handle nappy = play.take(Stock::misc_nappy);
    play.frames(60);
    play.grab(*nappy.get());
    play.glide_in_room(passing->pos, 45);
    for (int i = 0; i < 25 && nappy; ++i) play.move_to(play.in_window(passing->pos));
    play.release();
    return *passing;
}

TEST(Stock, APassingPonyGivesBackWhatItHasOnWhenItsRoomEndsOrTheGameCloses) {
    for (const bool quitting : {false, true}) {
        SCOPED_TRACE(quitting ? "quitting" : "leaving the room");
        ItemPlay play;
        const o_pony& passing = dress_a_passing_pony(play);
        ASSERT_TRUE(passing.item_pampers_on);
        EXPECT_EQ(play.stock(Stock::misc_nappy), 2);
        play.game().save_stats();
        EXPECT_EQ(play.stored("stats", "stat", "i_nappy"), 3) << "a crash now would lose it";

        if (quitting) {
            play.quit();
        } else {
            play.enter(Room::room_street);
            EXPECT_EQ(play.stock(Stock::misc_nappy), 3);
        }
        EXPECT_EQ(play.stored("stats", "stat", "i_nappy"), 3);
        play.launch();
        EXPECT_EQ(play.stock(Stock::misc_nappy), 3);
    }
}

}  // namespace
}  // namespace tw
