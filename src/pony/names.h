#pragma once

#include <string>
#include <string_view>

namespace tw {

class Random;

/// A pony-like name of three or four syllables: Russian ones for the language code "ru", else English ones.
std::string SCR_generate_name(Random& random, std::string_view os_language);

}  // namespace tw
