/*
 * Feeds events and raw key data into the input layer and checks what the game gets to see. The
 * input tests follow one pattern: push queues events, begin_frame takes from the queue what one
 * frame may show, and the queries then describe that frame. The last two tests check plain
 * conversions, from a key event to a Key and from a window size to the size the game works with.
 */
#include "platform/runtime/input.h"

#include <gtest/gtest.h>

#include "platform/sdl/keys.h"
#include "platform/sdl/window.h"

namespace tw {
namespace {

using enum InputEvent::Type;

TEST(Input, AClickBetweenTwoFramesIsSeenOnTwoEachAtItsOwnPlace) {
    Input input;
    // The press fills frame one at (10, 10) and the release frame two at (20, 20). The move to
    // (15, 15) gets no frame to itself, and the last move waits for frame three.
    input.push({press, Key::left_button, {10, 10}});
    input.push({.at = {15, 15}});
    input.push({release, Key::left_button, {20, 20}});
    input.push({.at = {30, 30}});

    input.begin_frame();
    EXPECT_TRUE(input.pressed() && input.held() && !input.released());
    EXPECT_EQ(input.pointer(), (Vec2{10, 10}));
    input.begin_frame();
    EXPECT_TRUE(!input.pressed() && !input.held() && input.released());
    EXPECT_EQ(input.pointer(), (Vec2{20, 20}));
    input.begin_frame();
    EXPECT_FALSE(input.any_pressed() || input.any_held() || input.any_released());
    EXPECT_EQ(input.pointer(), (Vec2{30, 30}));
}

TEST(Input, AQuickKeyStrokeIsNotLost) {
    Input input;
    for (const auto type : {press, release, press}) input.push({type, Key::j});
    for (const bool down : {true, false, true}) {
        input.begin_frame();
        EXPECT_EQ(input.pressed(Key::j), down);
        EXPECT_EQ(input.released(Key::j), !down);
    }
}

TEST(Input, AClearedPressShowsNothingMoreButTheNextOneDoes) {
    Input input;
    input.push({press, Key::right_button});
    input.begin_frame();
    input.clear_pointer();
    EXPECT_FALSE(input.any_pressed() || input.any_held());

    // This release belongs to the cleared press, so its frame shows nothing. The press queued
    // after it comes one frame later.
    input.push({release, Key::right_button});
    input.push({press, Key::right_button});
    input.begin_frame();
    EXPECT_FALSE(input.any_pressed() || input.any_held() || input.any_released());
    input.begin_frame();
    EXPECT_TRUE(input.pressed(Key::right_button));
}

TEST(Keys, ALetterGoesByItsLabelOrUnderARussianLayoutByItsPlace) {
    EXPECT_EQ(key_of({.scancode = SDL_SCANCODE_Q, .sym = SDLK_a}), Key::a);
    // The letter к sits where R is on a Latin keyboard, so the scancode decides.
    EXPECT_EQ(key_of({.scancode = SDL_SCANCODE_R, .sym = U'к'}), Key::r);
    // A comma on the M key stays a comma: the place alone makes no letter.
    EXPECT_EQ(key_of({.scancode = SDL_SCANCODE_M, .sym = SDLK_COMMA}), std::nullopt);
}

TEST(Window, ATallOneIsSeenAs1080PixelsOfTheSameShape) {
    EXPECT_EQ(size_seen_by_game({2560, 1080}), (Vec2{2560, 1080}));
    EXPECT_EQ(size_seen_by_game({3840, 2160}), (Vec2{1920, 1080}));
}

}  // namespace
}  // namespace tw
