/*
 * Looks up the word for a digit in a fixed table with one row per language, falling back to the
 * first row when no row matches.
 */
#include "game/timer/NumberWords.h"

#include <array>

namespace Tolmar::Timer {

namespace {

struct LanguageWords {
    std::string_view language;
    // Words for 1 to 9 in order; there is none for 0, so a digit sits at index digit - 1.
    std::array<std::string_view, 9> words;
};

// English first: it stands in for every language without a row.
constexpr std::array<LanguageWords, 6> kWords = {{
    {"en", {"One", "Two", "Three", "Four", "Five", "Six", "Seven", "Eight", "Nine"}},
    {"ru", {"Один", "Два", "Три", "Четыре", "Пять", "Шесть", "Семь", "Восемь", "Девять"}},
    {"fr", {"Un", "Deux", "Trois", "Quatre", "Cinq", "Six", "Sept", "Huit", "Neuf"}},
    {"de", {"Eins", "Zwei", "Drei", "Vier", "Fünf", "Sechs", "Sieben", "Acht", "Neun"}},
    {"es", {"Uno", "Dos", "Tres", "Cuatro", "Cinco", "Seis", "Siete", "Ocho", "Nueve"}},
    {"it", {"Uno", "Due", "Tre", "Quattro", "Cinque", "Sei", "Sette", "Otto", "Nove"}},
}};

}  // namespace

std::string_view NumberWord(std::string_view language, int digit) {
    if (digit < 1 || digit > 9) return {};
    const LanguageWords* row = &kWords.front();
    for (const LanguageWords& words : kWords) {
        // Only an exact code matches: "de" picks the German row, while "pt" leaves the English
        // one.
        if (words.language == language) row = &words;
    }
    // The range check above keeps the index within 0 to 8.
    return row->words[static_cast<size_t>(digit - 1)];
}

}  // namespace Tolmar::Timer
