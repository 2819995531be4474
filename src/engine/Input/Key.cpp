/*
 * Translates keys to script names and back through one table indexed by the enum's value.
 */
#include "engine/Input/Key.h"

#include <array>

namespace engine {

namespace {

// The order must match Key's enumerators; a swapped pair would compile and exchange the two keys'
// names.
constexpr std::array<std::string_view, 45> kNames = {
    "escape", "space", "return", "backspace", "tab", "left", "right", "up", "down", "a", "b", "c", "d", "e", "f",
    "g",      "h",     "i",      "j",         "k",   "l",    "m",     "n",  "o",    "p", "q", "r", "s", "t", "u",
    "v",      "w",     "x",      "y",         "z",   "0",    "1",     "2",  "3",    "4", "5", "6", "7", "8", "9",
};
static_assert(kNames.size() == static_cast<size_t>(Key::Digit9) + 1);

}  // namespace

std::string_view KeyName(Key key) {
    auto i = static_cast<size_t>(key);
    // A value outside the enum, negative ones included after the cast, gives an empty name.
    return i < kNames.size() ? kNames[i] : std::string_view{};
}

std::optional<Key> ParseKey(std::string_view name) {
    for (size_t i = 0; i < kNames.size(); ++i) {
        // The match is exact, so "Space" is not found.
        if (kNames[i] == name) return static_cast<Key>(i);
    }
    return std::nullopt;
}

}  // namespace engine
