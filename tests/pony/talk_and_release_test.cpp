/*
 * Plays the talk menu, the chat bubbles and the release panel as a player would, by taps and
 * pointer moves, and judges them by the texts and sprites drawn, the game's state and what reached
 * the disk. Most tests start from `focus_on_one_of_two`, which leaves Mia followed with the action
 * bar open and Bo as the other pony. Layout tests repeat in several windows, and scale their tap
 * points by the game's `AW` and `AH` so that the same row is hit in each.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <functional>

#include "art/hud.h"
#include "core/choice_icons.h"
#include "items/fridge.h"
#include "items/inventory.h"
#include "pony/chat.h"
#include "pony/pony.h"
#include "pony/talk_lines.h"
#include "pony/talk_menu.h"
#include "support/play.h"
#include "town/wardrobe_menu.h"

namespace tw {
namespace {

/// Two ponies at home, with the action bar open for the followed one.
o_pony& focus_on_one_of_two(Play& play) {
    play.add_pony_file(test_pony(2.5, "Bo"), {2800, 2248});  // out of reach of a press on the bar
    play.add_pony_file(test_pony(2.5, "Mia"));
    play.start_in(Room::room_game);
    Game& game = play.game();
    // This is Mia: the tests below look for the "Mia: " prefix on her bubbles and expect Bo's file
    // to be the one left after a release.
    o_pony& pony = *game.pony_captured.get();
    game.interact_pony = &pony;
    game.interactive_pony = pony.interactive_mode = true;
    // The flags are set by hand, so a frame has to pass before the bar can be tapped.
    play.frames();
    return pony;
}

int bubbles_saying(Play& play, std::string_view line) {
    int count = 0;
    // Compares the bare line. On screen it is drawn with the pony's name in front, as in "Mia:
    // Hello". The comparison adds 1 or 0.
    for (const o_chat& bubble : play.game().all<o_chat>()) count += bubble.dialog_text == line;
    return count;
}

TEST(Talk, BubblesStackUpwardAndTheOlderOnesFadeSooner) {
    Play play;
    play.start_in(Room::room_game);
    play.game().create<Furniture>({4096, 2050}, Seat::chair);  // up there it is out of their way
    play.pony().Animation = Pose::sit_on_chair;
    play.pony().is_ragdoll = false;
    play.frames(2);
    for (const char* line : {"один", "два", "три"}) dialog_create(play.pony(), line);
    // Taken after the loop, so it holds the third bubble.
    const Handle<o_chat> latest = play.pony().MyDialog;
    play.frames(100);

    std::vector<long> heights;
    for (const TextDraw& draw : play.texts()) {
        // Measured upward from y = 800, so a larger number is higher up. The texts come oldest
        // first: 201, 161, 121 puts "один" on top.
        if (draw.text.starts_with("Test: ")) heights.push_back(std::lround(800 - draw.at.y));
    }
    EXPECT_EQ(heights, (std::vector<long>{201, 161, 121}));  // 40 apart, so that the cards do not touch

    // At frame 168 the oldest is no longer drawn while the newest still is. Eight frames later the
    // newest is gone altogether, and its handle is empty.
    play.frames(68);
    EXPECT_FALSE(play.shows("Test: один"));
    EXPECT_TRUE(play.shows("Test: три"));
    play.frames(8);
    EXPECT_FALSE(latest);
}

TEST(Talk, ABubbleKeepsOffTheFaceOfAPonyOnTheFloor) {
    for (const Vec2 window : {Vec2{800, 500}, Vec2{1280, 800}, Vec2{1920, 1080}}) {
        Play play({.window = window});
        play.start_in(Room::room_game);
        play.frames(120);
        dialog_create(play.pony(), "Hello");
        play.frames(40);

        const auto texts = play.texts();
        const auto bubble = std::ranges::find(texts, "Test: Hello", &TextDraw::text);
        ASSERT_NE(bubble, texts.end());
        // Window y grows downward, so the bubble must end above a point 170 over the pony's
        // position. `in_window` turns that point into window pixels, which lets one rule serve all
        // three sizes. The next check keeps the bubble in the lower half, so it cannot pass by
        // flying far away.
        EXPECT_LT(bubble->at.y + 12, play.in_window(play.pony().pos - Vec2{0, 170}).y) << window.y;
        EXPECT_GT(bubble->at.y, window.y / 2);
    }
}

TEST(Talk, ABubbleWaitsUnseenBehindAPanelThatItWouldPeepOutFrom) {
    struct Case {
        const char* panel;
        Vec2 window;
        std::function<Panel&(Game&)> open;
    };
    // The lambdas spell out `Panel&` because a plain lambda would deduce the panel's own type by
    // value and hand back a copy, not the panel that the game holds.
    const Case cases[] = {
        {"wardrobe", {1280, 800}, [](Game& game) -> Panel& { return game.create<o_clothmenu>(); }},
        {"fridge", {1280, 800}, [](Game& game) -> Panel& { return game.create<o_refrigerator>(); }},
        {"inventory", {800, 500}, [](Game& game) -> Panel& { return game.create<o_inventory>(); }},
    };
    for (const Case& with : cases) {
        Play play({.window = with.window});
        o_pony& pony = focus_on_one_of_two(play);
        dialog_create(pony, "Hello");
        Panel& panel = with.open(play.game());
        play.frames(10);
        EXPECT_FALSE(play.shows("Mia: Hello")) << with.panel;  // it would peep out past the panel's edges
        // The bubble is hidden, not ended: one frame without the panel brings it back, well within
        // its lifetime.
        panel.destroy();
        play.frames();
        EXPECT_TRUE(play.shows("Mia: Hello")) << with.panel;
    }
}

TEST(Talk, AHeldQuestionIsAnsweredEveryHalfSecondWhileThePonyIsThere) {
    Play play;
    o_pony& pony = focus_on_one_of_two(play);
    play.tap(HudIcon::talk);
    play.move_to({100, 446});  // the question of its name
    play.press();
    // The counts fit one answer at the press, one 30 frames later and the third on the 60th, which
    // the next single frame brings.
    play.frames(59);
    EXPECT_EQ(bubbles_saying(play, "Mia"), 2);
    play.frames();
    EXPECT_EQ(bubbles_saying(play, "Mia"), 3);

    // Each wait of 40 is longer than the 30 between answers, so a fourth would have come due. Both
    // together stay shorter than a bubble's life, so the count cannot hold at 3 by losing an old
    // one as a new one comes.
    pony.DEAD = true;
    play.frames(40);
    pony.destroy();
    play.frames(40);
    EXPECT_EQ(bubbles_saying(play, "Mia"), 3);
}

TEST(Talk, AnswersStandBesideTheCardsAndAboveTheButtons) {
    for (const Vec2 window : {Vec2{800, 500}, Vec2{1280, 800}, Vec2{1920, 1080}}) {
        Play play({.window = window});
        focus_on_one_of_two(play);
        Game& game = play.game();
        play.tap(HudIcon::talk);
        // The first, a middle and the last of the six rows, at heights 135, 231 and 375 before
        // scaling.
        for (const double row : {0, 2, 5}) {
            play.tap({100 * game.AW, (135 + 48 * row) * game.AH});
            play.frames(35);
        }

        const double buttons_top = play.sprites(art::SPHUD, static_cast<int>(HudIcon::talk)).at(0).at.y - 24 * game.AH;
        int answers = 0;
        for (const TextDraw& text : play.texts()) {
            if (!text.text.starts_with("Mia: ")) continue;
            // Counted so that the checks in this loop cannot pass by finding no answers at all.
            ++answers;
            const Rect box = game.canvas.measure(text.text, text.at, text.style);
            EXPECT_GT(box.left, game.first<o_dial>()->right_edge()) << text.text << " in " << window.x;
            EXPECT_LT(box.bottom, buttons_top) << text.text << " in " << window.x;
            EXPECT_GE(text.style.size, 26) << window.x;
        }
        EXPECT_EQ(answers, 3) << window.x;
    }
}

TEST(Talk, EveryQuestionStaysOnItsCardClearOfItsBadgeAndAllAreSetAlike) {
    constexpr double badge_radius = 19;  // of the badge's rim, at scale 1
    for (const char* language : {"en", "ru"}) {
        // The last window is taller than it is wide. Cards are scaled by `AW` and badges by `AH`,
        // so that is where the two drift furthest apart.
        for (const Vec2 window : {Vec2{800, 500}, Vec2{1280, 800}, Vec2{1920, 1080}, Vec2{800, 1080}}) {
            Play play({.language = language, .window = window});
            focus_on_one_of_two(play);
            Game& game = play.game();
            play.tap(HudIcon::talk);
            for (int hovered = 0; hovered < 6; ++hovered) {
                play.move_to({100 * game.AW, (135 + 48 * hovered) * game.AH});
                const auto cards = play.sprites(art::talk_card);
                const auto badges = play.sprites(art::talk_topics);
                std::vector<TextDraw> questions;
                for (const TextDraw& text : play.texts()) {
                    // The questions are told from the other texts by their colour. The size check
                    // below fails if anything else is drawn in it.
                    if (text.style.colour == colours::yellow) questions.push_back(text);
                }
                // These stop the test at once, because the rows below index into both lists.
                ASSERT_EQ(cards.size(), 6u);
                ASSERT_EQ(questions.size(), 6u);
                const std::string where =
                    fmt::format("{} in {}x{}, hovering row {}", language, window.x, window.y, hovered);

                const auto words_of = [&](std::size_t row) {
                    return game.canvas.measure(questions[row].text, questions[row].at, questions[row].style);
                };
                const auto zoom_of = [&](std::size_t row) { return static_cast<int>(row) == hovered ? 1.1 : 1; };
                for (std::size_t row = 0; row < 6; ++row) {
                    const Rect words = words_of(row);
                    const SpriteDraw& badge = badges[row];
                    EXPECT_GE(words.left, cards[row].at.x) << questions[row].text << ", " << where;
                    // The words must end before the badge's near rim. At a scale of 1.6 with the
                    // row hovered, that is 19 * 1.76 = 33.44 to the left of its centre.
                    EXPECT_LE(words.right, badge.at.x - badge_radius * badge.look.scale.x)
                        << questions[row].text << ", " << where;
                    // The row under the pointer is the others grown whole: card, badge and words.
                    EXPECT_NEAR(cards[row].look.scale.x / zoom_of(row), game.AW, 1e-9) << where;
                    EXPECT_NEAR(badge.look.scale.x / zoom_of(row), game.AH, 1e-9) << where;
                    // Row 0 is the yardstick, with its own zoom divided out too, so the comparison
                    // also holds while row 0 is the hovered one.
                    EXPECT_NEAR(words.height() / zoom_of(row), words_of(0).height() / zoom_of(0), 0.01)
                        << questions[row].text << ", " << where;
                }
            }
        }
    }
}

TEST(Talk, AnswersBeginPastTheRowUnderThePointerInEveryWindow) {
    for (const Vec2 window : {Vec2{800, 500}, Vec2{1280, 800}, Vec2{1920, 1080}, Vec2{800, 1080}}) {
        Play play({.window = window});
        focus_on_one_of_two(play);
        Game& game = play.game();
        play.tap(HudIcon::talk);
        for (int hovered = 0; hovered < 6; ++hovered) {
            play.move_to({100 * game.AW, (135 + 48 * hovered) * game.AH});
            const double answers_begin = game.first<o_dial>()->right_edge();
            // `std::cref` lets the list refer to the two sheets without copying them, hence the
            // `get()` below.
            for (const auto& sheet : {std::cref(art::talk_card), std::cref(art::talk_topics)}) {
                for (const SpriteDraw& drawn : play.sprites(sheet.get())) {
                    // The frame's right bound is relative to the point it is drawn at and
                    // unscaled, so it is multiplied by the scale before being added. The hovered
                    // row's growth is thereby included.
                    const double end = drawn.at.x + drawn.sheet->bounds(drawn.frame).right * drawn.look.scale.x;
                    EXPECT_LE(end, answers_begin)
                        << sheet.get().name << " in " << window.x << "x" << window.y << ", hovering row " << hovered;
                }
            }
        }
    }
}

TEST(Talk, EveryOpeningOffersAWordingOfEachTopic) {
    for (const char* language : {"en", "ru"}) {
        Play play({.language = language});
        focus_on_one_of_two(play);
        // The wording may differ from one opening to the next, so each topic is satisfied by any
        // of its wordings, and many openings are tried.
        for (int opening = 0; opening < 20; ++opening) {
            play.tap(HudIcon::talk);
            for (const Topic& topic : topics) {
                EXPECT_TRUE(std::ranges::any_of(topic.wordings, [&](const Text& wording) {
                    // A wording with no text in this language does not count as an offer.
                    return !play.game().tr(wording).empty() && play.shows(play.game().tr(wording));
                }));
            }
            // Tapping the same icon again closes the menu, so the next turn opens it anew.
            play.tap(HudIcon::talk);
        }
    }
}

TEST(Release, TakesEightHundredCoinsAndThePonyForGood) {
    Play play;
    focus_on_one_of_two(play);
    Game& game = play.game();
    // One coin short: the grey button is drawn in place of the real one, and tapping it must leave
    // both ponies.
    game.money = 799;
    play.tap(HudIcon::release);
    play.tap(ChoiceIcon::confirm_greys);
    EXPECT_EQ(play.sprites(art::SPCreatingPonyHUD2, frame_of(ChoiceIcon::confirm_greys)).at(0).look.tint,
              colours::grey);
    EXPECT_TRUE(play.sprites(art::SPCreatingPonyHUD2, frame_of(ChoiceIcon::confirm)).empty());
    EXPECT_EQ(game.count<o_pony>(), 2);

    game.money = 800;
    // The panel needs a frame to swap the grey button for the live one before it can be tapped.
    play.frames();
    play.tap(ChoiceIcon::confirm);
    EXPECT_EQ(game.money, 0);
    EXPECT_FALSE(is_open(game, PanelKind::release));
    EXPECT_FALSE(game.interactive_pony);
    // Quitting gives the game its chance to save, and that must not bring the released pony's file
    // back.
    play.quit();
    EXPECT_EQ(pony_files(play.disk.area), std::vector<std::string>{"pony_nBo.pony"});
}

// The pony's file goes first, and the price with what it had on follows at once: a crash right after has them all.
TEST(Release, GivesBackWhatThePonyHasOnAndIsPaidForAtOnce) {
    Play play;
    o_pony& pony = focus_on_one_of_two(play);
    Game& game = play.game();
    // Starts every count at zero, so the 1s below can only come from what she had on.
    game.item_count.fill(0);
    game.money = 800;
    pony.item_bottle_on = pony.item_pampers_on = true;
    play.tap(HudIcon::release);
    play.tap(ChoiceIcon::confirm);
    play.frames();
    EXPECT_EQ(game.count<o_pony>(), 1);
    EXPECT_EQ(game.item_count[Stock::misc_milk], 1);
    EXPECT_EQ(game.item_count[Stock::misc_nappy], 1);
    // Launched again without `quit`, so only what was already on the disk by now can be read back.
    play.launch();
    EXPECT_EQ(pony_files(play.disk.area), std::vector<std::string>{"pony_nBo.pony"});
    EXPECT_EQ(play.stored("stats", "stat", "money"), 0);
    EXPECT_EQ(play.stored("stats", "stat", "i_milk"), 1);
    EXPECT_EQ(play.stored("stats", "stat", "i_nappy"), 1);
}

TEST(Release, ChargesNothingForAPonyThatIsAlreadyGone) {
    Play play;
    o_pony& pony = focus_on_one_of_two(play);
    play.game().money = 900;
    play.tap(HudIcon::release);
    // She vanishes while the panel is still open. Confirming must then take no coins, and the
    // panel must still answer to the decline button.
    pony.destroy();
    play.tap(ChoiceIcon::confirm);
    EXPECT_EQ(play.game().money, 900);
    play.tap(ChoiceIcon::decline);
    EXPECT_FALSE(is_open(play.game(), PanelKind::release));
}

}  // namespace
}  // namespace tw
