#pragma once

#include <string>
#include <string_view>

#include "engine/Core/Color.h"

namespace game {

// Stored-preference helpers over the engine's preferences.
class Prefs {
public:
    static constexpr std::string_view SessionNumber = "SessionNumber";
    static constexpr std::string_view GamesCount = "GamesCount";

    static void SetInt(std::string_view key, int value);
    static int GetInt(std::string_view key, int deflt = 0);
    // Stored as 1 or 0; true exactly when the stored integer is 1.
    static void SetBool(std::string_view key, bool value);
    static bool GetBool(std::string_view key, bool deflt = false);
    // Stores and gives the opposite of what GetBool reads.
    static bool ToggleBool(std::string_view key, bool deflt = false);
    // Stored as "#RRGGBBAA"; a stored text that is not a colour reads as `deflt`.
    static void SetColor(std::string_view key, engine::Color value);
    static engine::Color GetColor(std::string_view key, engine::Color deflt = engine::Color::White());
    // 1 when absent; the increments store the stored value (0 when absent) + 1.
    static int GetSessionNumber();
    static int GetGameNumber();
    static void IncrementSessionNumber();
    static void IncrementGameNumber();
};

}  // namespace game
