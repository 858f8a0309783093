/*
 * Plays through the errand rooms in English and Russian at three window sizes, stopping along the
 * way to check that what is written can be read. Each walk enters its room, taps through pages,
 * captions or stages, and hands the picture of the moment to one shared check, which measures the
 * texts against the window, the listed controls and each other. A separate test measures where the
 * cart stands in the workshop's mine over eight window shapes.
 */
#include <gtest/gtest.h>

#include "art/boutique.h"
#include "art/hud.h"
#include "art/shops.h"
#include "art/wear.h"
#include "art/work.h"
#include "support/buttons.h"
#include "support/play.h"
#include "town/cave_things.h"

namespace tw {
namespace {

/// Every text lies inside the window, clear of the other texts and of the controls.
void expect_readable(Play& play) {
    const Canvas& canvas = play.game().canvas;
    std::vector<Rect> taken;
    // A text is compared with the sheets named here and no others, so a new kind of control goes
    // unnoticed until it is added.
    for (const Sheet* control : {&art::sp_shop_buy, &art::SPHudArrowShop, &art::SPHudPartsMenu, &art::work_medallion,
                                 &art::work_arrow, &art::cave_button, &art::cave_upgrade, &art::cave_sell,
                                 &art::cave_icon, &art::SPBuy, &art::SPHUD, &art::spr_hat_ia}) {
        for (const SpriteDraw& sprite : play.sprites(*control)) {
            taken.push_back(control->bounds(sprite.frame).scaled(sprite.look.scale.y).moved(sprite.at));
        }
    }
    for (const TextDraw& text : play.texts()) {
        // A shadow lies almost under its own text and would count as an overlap.
        if (text.style.colour == colours::black) continue;  // a shadow
        const Rect box = canvas.measure(text.text, text.at, text.style);
        EXPECT_TRUE(canvas.window().contains({box.left, box.top}) && canvas.window().contains({box.right, box.bottom}))
            << text.text;
        EXPECT_TRUE(std::ranges::none_of(taken, [&](const Rect& other) { return other.overlaps(box); })) << text.text;
        // Added after the check, so a text never meets its own box, and each pair of texts is
        // compared once.
        taken.push_back(box);
    }
}

void walk_through_shop(Play& play, Room room) {
    play.enter(room);
    expect_readable(play);
    play.frames(210);
    expect_readable(play);
    // The last page draws no forward arrow, which ends the walk without a page count.
    while (play.shows(art::SPHudArrowShop, 1)) {
        play.tap(art::SPHudArrowShop, 1);
        play.frames(90);
        expect_readable(play);
    }
}

void walk_through_wear_shop(Play& play, Room room) {
    play.enter(room);
    for (int page = 1; page <= 4; ++page) {
        if (page > 1) play.tap(art::SPHUD, next_button);
        expect_readable(play);
        for (const SpriteDraw& hat : play.sprites(art::spr_hat_i)) {
            play.tap(hat.at);  // brings up its caption
            expect_readable(play);
        }
    }
}

void walk_through_workshop(Play& play) {
    play.enter(Room::room_work);
    play.frames(130);
    const Vec2 next_stone = play.sprites(art::work_arrow).front().at;
    // One check and one step for each frame of the stone sheet, tapping the spot where the arrow
    // was first drawn.
    for (int kind = 0; kind < art::work_stone.frames(); ++kind) {
        expect_readable(play);
        play.tap(next_stone);
        play.frames();
    }
}

void walk_through_cave(Play& play) {
    Game& game = play.game();
    play.enter(Room::room_cwork);
    play.tap(art::cave_button, cave_start);
    expect_readable(play);
    // The simplest bucket holds five things and breaks at three stones, so one stone and four
    // diamonds fill it whole and bring up the loot text for the second check.
    const Vec2 bucket = game.first<o_cw_bucket>()->pos;
    game.create<o_cw_stone>(bucket);
    for (int i = 0; i < 4; ++i) game.create<o_cw_diamond>(bucket);
    play.frames();
    expect_readable(play);
    play.tap(art::cave_button, cave_back);
    expect_readable(play);
}

TEST(ErrandLayout, NoTextIsClippedOrOverlapsAtAnySizeInEitherLanguage) {
    for (const char* language : {"en", "ru"}) {
        for (const Vec2 window : {Vec2{800, 500}, {1280, 800}, {1920, 1080}}) {
            SCOPED_TRACE(testing::Message() << language << " at " << window.x);
            Play play({.language = language, .window = window});
            play.start_in(Room::room_shop);
            // Seven digits make the texts that show these numbers wide.
            play.game().money = play.game().rubins = play.game().total_stonesbreak = 1'888'888;
            play.game().last_pickaxe = 3;

            walk_through_shop(play, Room::room_shop);
            walk_through_shop(play, Room::room_icecream);
            walk_through_wear_shop(play, Room::room_hatshop);
            walk_through_wear_shop(play, Room::room_clothshop);
            walk_through_workshop(play);
            walk_through_cave(play);
        }
    }
}

TEST(ErrandLayout, TheCartToTheWorkshopRidesInsideTheLitMineAndOnItsFloorAtAnySize) {
    // The mine's glow is an ellipse 420 by 250 in the units of its picture, fading out towards its rim; its floor lies
    // 22 above the picture's middle.
    constexpr Vec2 glow{420, 250};
    constexpr double floor = -22;
    for (const Vec2 window : {Vec2{800, 500},
                              {1280, 800},
                              {1366, 768},
                              {1920, 1080},
                              {2560, 1440},
                              {1440, 900},
                              {800, 1080},
                              {1080, 1080}}) {
        SCOPED_TRACE(testing::Message() << window.x << "x" << window.y);
        Play play({.window = window});
        play.start_in(Room::room_work);
        // The frames add up: the second look comes 111 frames after the start.
        for (const int frames : {1, 110}) {  // as the cart sets out, and as it nears the far side
            play.frames(frames);
            const SpriteDraw mine = play.sprites(art::work_tunnel).front();
            const SpriteDraw cart = play.sprites(art::way_cart).front();
            // Dividing by the picture's scale gives the offset in the units of the glow, whatever
            // the window.
            const Vec2 seen = (cart.at - mine.at) / mine.look.scale.x;
            // On this measure 1 is the rim of the ellipse: 210 to the side and 125 up gives 0.71,
            // well inside.
            EXPECT_LT(std::hypot(seen.x / glow.x, seen.y / glow.y), 0.92) << "the cart at " << cart.at.x;
            // Height grows downwards, so at a scale of 2 the cart must ride 44 above the middle of
            // the picture.
            EXPECT_NEAR(mine.at.y + floor * mine.look.scale.y, cart.at.y, 1.5);
        }
    }
}

}  // namespace
}  // namespace tw
