/*
 * Maps booleans, colours and counters onto the integers and strings that the engine's preferences
 * hold, so a reader must undo exactly what its writer stored.
 */
#include "game/SystemCore/Scripts/Core/Utils/Prefs.h"

#include "engine/Services/PlayerPrefs.h"

namespace game {

using engine::PlayerPrefs;

void Prefs::SetInt(std::string_view key, int value) { PlayerPrefs::SetInt(key, value); }

int Prefs::GetInt(std::string_view key, int deflt) { return PlayerPrefs::GetInt(key, deflt); }

void Prefs::SetBool(std::string_view key, bool value) { PlayerPrefs::SetInt(key, value ? 1 : 0); }

// A stored 2 reads as false; the default goes through the same 1 or 0 mapping as a stored value.
bool Prefs::GetBool(std::string_view key, bool deflt) { return PlayerPrefs::GetInt(key, deflt ? 1 : 0) == 1; }

bool Prefs::ToggleBool(std::string_view key, bool deflt) {
    bool value = !GetBool(key, deflt);
    SetBool(key, value);
    return value;
}

void Prefs::SetColor(std::string_view key, engine::Color value) { PlayerPrefs::SetString(key, value.ToHtmlRGBA()); }

engine::Color Prefs::GetColor(std::string_view key, engine::Color deflt) {
    std::string text = PlayerPrefs::GetString(key, deflt.ToHtmlRGBA());
    return engine::ParseHtmlColor(text).value_or(deflt);
}

int Prefs::GetSessionNumber() { return PlayerPrefs::GetInt(SessionNumber, 1); }

int Prefs::GetGameNumber() { return PlayerPrefs::GetInt(GamesCount, 1); }

// The missing value counts as 0 here but as 1 in GetSessionNumber, so the first increment stores 1
// and the number read stays 1; the second makes it 2.
void Prefs::IncrementSessionNumber() { PlayerPrefs::SetInt(SessionNumber, PlayerPrefs::GetInt(SessionNumber, 0) + 1); }

void Prefs::IncrementGameNumber() { PlayerPrefs::SetInt(GamesCount, PlayerPrefs::GetInt(GamesCount, 0) + 1); }

}  // namespace game
