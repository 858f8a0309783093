#pragma once

#include <string_view>

namespace tw {

/// Some words in both languages; `Settings::tr` picks the player's. "#" is a line break, and spaces at the ends
/// belong to the text. The texts are constants in `tw::text`; those that are picked by number are arrays.
struct Text {
    std::string_view eng;
    std::string_view rus;
};

}  // namespace tw
