/*
 * A static front for the preferences: each call goes straight to the PreferenceService of the
 * current engine, and no value or state is kept here. Type rules, defaults and the time of writing
 * are therefore those of the service.
 */
#include "engine/Services/PlayerPrefs.h"

#include "engine/Services/PreferenceService.h"

namespace engine {

namespace {
// Looked up on every call and not cached, so the calls follow whichever engine is current.
PreferenceService& Service() {
    return Engine::Current().Get<PreferenceService>();
}
}  // namespace

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
    return Service().GetInt(key, defaultValue);
}
void PlayerPrefs::SetInt(std::string_view key, int value) {
    Service().SetInt(key, value);
}
float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    return Service().GetFloat(key, defaultValue);
}
void PlayerPrefs::SetFloat(std::string_view key, float value) {
    Service().SetFloat(key, value);
}
std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    return Service().GetString(key, defaultValue);
}
void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    Service().SetString(key, value);
}
bool PlayerPrefs::HasKey(std::string_view key) {
    return Service().HasKey(key);
}
void PlayerPrefs::DeleteKey(std::string_view key) {
    Service().DeleteKey(key);
}
void PlayerPrefs::DeleteAll() {
    Service().DeleteAll();
}
void PlayerPrefs::Save() {
    Service().Save();
}

}  // namespace engine
