/*
 * Builds a random name by joining one opening syllable to a few closing ones from the tables of a
 * single language.
 */
#include "pony/names.h"

#include <span>

#include "platform/runtime/random.h"

namespace tw {
namespace {

// A syllable that stands twice is twice as likely.
constexpr std::string_view russian_starts[] = {"Ми", "Ми",  "Лу",  "Та",  "Бу", "Ни", "Со", "Зо",
                                               "Ля", "Пли", "Кро", "Сне", "Ве", "Ти", "Ру", "Фа"};
// One syllable fills two of these ten places, so it comes up one time in five.
constexpr std::string_view russian_endings[] = {"ли", "ли", "на", "ми", "ся", "ра", "ви", "шка", "то", "я"};
constexpr std::string_view english_starts[] = {"Bo", "Mi", "Lu", "Tam", "Nel", "Wil", "Fen", "Jo", "Qui", "O'l"};
constexpr std::string_view english_endings[] = {"lin", "bel", "mora", "wen", "'la", "'ri", "'lee", "a'no", "i'ma"};

using Syllables = std::span<const std::string_view>;

// Each ending is drawn on its own, so one can repeat within a name. "Bo", "lin" and "'la" make
// "Bolin'la".
std::string compose(Random& random, Syllables starts, Syllables endings) {
    std::string name(random.pick(starts));
    for (int left = random.whole(2, 3); left > 0; --left) name += random.pick(endings);
    return name;
}

}  // namespace

// Only the exact code "ru" matches: "ru-RU" or an empty code gives English syllables.
std::string SCR_generate_name(Random& random, std::string_view os_language) {
    return os_language == "ru" ? compose(random, russian_starts, russian_endings)
                               : compose(random, english_starts, english_endings);
}

}  // namespace tw
