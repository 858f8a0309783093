/*
 * Checks that the phrases for food, water and sleep run from 4 to 33 letters in English and in
 * Russian.
 */
#include "core/texts/phrases.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <span>

namespace tw {
namespace {

// UTF-8 continuation bytes have the form 10xxxxxx, so counting the others counts characters,
// spaces included: "я" is two bytes but one letter.
long letters_in(std::string_view utf8) {
    return std::ranges::count_if(utf8, [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; });
}

TEST(Phrases, EverySlotHoldsAShortLineInBothLanguages) {
    using Family = std::span<const Text>;
    for (const Family family :
         {Family(text::pony_want_food), Family(text::pony_want_water), Family(text::pony_want_sleep)}) {
        for (const Text& phrase : family) {
            for (const std::string_view line : {phrase.eng, phrase.rus}) {
                EXPECT_GE(letters_in(line), 4) << line;
                EXPECT_LE(letters_in(line), 33) << line;
            }
        }
    }
}

}  // namespace
}  // namespace tw
