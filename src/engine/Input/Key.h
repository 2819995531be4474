#pragma once

#include <optional>
#include <string_view>

namespace engine {

// The keys the game and the scripts know. The front end maps its key codes onto these; others are not reported.
// clang-format off
enum class Key : int {
    Escape, Space, Return, Backspace, Tab,
    Left, Right, Up, Down,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
};
// clang-format on

// Script names, lower case: "escape", "space", "return", "backspace", "tab", "left", "right", "up", "down",
// "a".."z", "0".."9".
std::string_view KeyName(Key key);
std::optional<Key> ParseKey(std::string_view name);

}  // namespace engine
