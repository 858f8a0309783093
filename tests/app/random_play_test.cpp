/*
 * Plays the game with random input from a seed, looks for faults, and checks that equal seeds give
 * equal results.
 */
#include "support/random_play.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

class RandomPlay : public testing::TestWithParam<int> {};

TEST_P(RandomPlay, BreaksNothing) {
    EXPECT_EQ(play_at_random(GetParam(), 20'000).fault, "") << "repeat it with: soak " << GetParam() << " 1";
}

INSTANTIATE_TEST_SUITE_P(Seed, RandomPlay, testing::Range(0, 8));

TEST(Determinism, TheSameSeedAndInputGiveTheSameStateAndFiles) {
    const std::string once = play_at_random(101, 10'000).fingerprint;
    EXPECT_EQ(play_at_random(101, 10'000).fingerprint, once);
    // Without this, a fingerprint that never changed would satisfy the check above.
    EXPECT_NE(play_at_random(105, 10'000).fingerprint, once);
}

}  // namespace
}  // namespace tw
