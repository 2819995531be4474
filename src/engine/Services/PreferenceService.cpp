/*
 * Keeps preferences in a map and copies the whole map to a replaceable store. Setters and
 * deletions change the map and mark it dirty; Save, run at the end of each frame, on a store
 * change and on destruction, serialises it and clears the mark once the write succeeds. UseStore
 * loads the map anew: a readable text is adopted, an unreadable one is set aside. If it cannot be
 * set aside, saving stays off until another store is installed.
 */
#include "engine/Services/PreferenceService.h"

#include <cmath>

#include "engine/Core/Log.h"
#include "engine/Services/MemoryPrefsStore.h"

namespace engine {

namespace {
// Late in the end-of-frame phase, after anything else that may still write this frame.
constexpr int kFlushOrder = 1000;
}  // namespace

PreferenceService::PreferenceService(Engine& engine) : _store(std::make_shared<MemoryPrefsStore>()) {
    // The hook holds this, so it must not run after the service is gone.
    engine.AddPhaseHook(Phase::EndOfFrame, kFlushOrder, [this] { Save(); });
}

PreferenceService::~PreferenceService() {
    Save();
}

// The store must not be null, as Load reads from it at once. Saving comes first so that pending
// values go to the old store; they are not carried into the new one. The flags describe the old
// store and start afresh.
void PreferenceService::UseStore(std::shared_ptr<IPrefsStore> store) {
    Save();
    _store = std::move(store);
    _values.clear();
    _dirty = false;
    _failing = false;
    _readOnly = false;
    Load();
}

void PreferenceService::Load() {
    IPrefsStore::ReadResult read = _store->Read();
    // Nothing stored yet is a normal start: the values stay empty and nothing is marked for
    // writing.
    if (read.status == IPrefsStore::ReadStatus::Missing) return;
    std::string problem = read.error;
    // An oversized text is never parsed. In the next branch a failed Adopt puts its own reason
    // into problem.
    if (read.status == IPrefsStore::ReadStatus::Ok && read.text.size() > IPrefsStore::MaxTextBytes) {
        problem = "larger than " + std::to_string(IPrefsStore::MaxTextBytes) + " bytes";
    } else if (read.status == IPrefsStore::ReadStatus::Ok && Adopt(read.text, problem)) {
        return;
    }
    SetAside(problem);
}

bool PreferenceService::Adopt(const std::string& text, std::string& problem) {
    std::vector<std::string> dropped;
    auto values = PrefsFormat::Parse(text, problem, &dropped);
    // The current values are replaced only after the whole text has parsed.
    if (!values) return false;
    _values = std::move(*values);
    for (const std::string& line : dropped) {
        Log::Warning("Preferences " + _store->Describe() + ": " + line + "; that key is left out");
    }
    // The next flush writes the file without them, so the warning comes once.
    if (!dropped.empty()) _dirty = true;
    return true;
}

void PreferenceService::SetAside(const std::string& problem) {
    std::string moveError;
    auto aside = _store->SetAside(moveError);
    if (aside) {
        Log::Warning("Preferences " + _store->Describe() + " could not be read (" + problem + "); moved to " + *aside +
                     ", starting from defaults");
        return;
    }
    // From here on Save returns early, while changes still work in memory and HasPendingWrites
    // stays true after the first one.
    _readOnly = true;
    Log::Error("Preferences " + _store->Describe() + " could not be read (" + problem + ") nor moved aside (" +
               moveError + "); starting from defaults and leaving the file untouched this run");
}

// Gives null both for an absent key and for one holding another type, which is how the getters
// fall back to the default. The pointer leads into the map, so it must be used before the key
// changes.
template <class T>
const T* PreferenceService::Find(std::string_view key) const {
    auto it = _values.find(key);
    return it == _values.end() ? nullptr : std::get_if<T>(&it->second);
}

int PreferenceService::GetInt(std::string_view key, int defaultValue) const {
    const int32_t* v = Find<int32_t>(key);
    return v ? *v : defaultValue;
}

float PreferenceService::GetFloat(std::string_view key, float defaultValue) const {
    const float* v = Find<float>(key);
    return v ? *v : defaultValue;
}

std::string PreferenceService::GetString(std::string_view key, std::string_view defaultValue) const {
    const std::string* v = Find<std::string>(key);
    return v ? *v : std::string(defaultValue);
}

// Replaces the value together with its type, so SetFloat on an int key makes it a float key. Even
// an equal value marks the map dirty.
void PreferenceService::Put(std::string_view key, PrefValue value) {
    auto it = _values.find(key);
    if (it == _values.end()) {
        _values.emplace(std::string(key), std::move(value));
    } else {
        it->second = std::move(value);
    }
    _dirty = true;
}

void PreferenceService::SetInt(std::string_view key, int value) {
    Put(key, static_cast<int32_t>(value));
}

void PreferenceService::SetFloat(std::string_view key, float value) {
    if (!std::isfinite(value)) {
        Log::Error("Preference \"" + std::string(key) + "\" not stored: " + std::to_string(value) +
                   " is not a finite number");
        // The key keeps the value it had before.
        return;
    }
    Put(key, value);
}

void PreferenceService::SetString(std::string_view key, std::string_view value) {
    Put(key, std::string(value));
}

bool PreferenceService::HasKey(std::string_view key) const {
    return _values.find(key) != _values.end();
}

void PreferenceService::DeleteKey(std::string_view key) {
    auto it = _values.find(key);
    // Removing an absent key changes nothing, so it causes no write.
    if (it == _values.end()) return;
    _values.erase(it);
    _dirty = true;
}

void PreferenceService::DeleteAll() {
    if (_values.empty()) return;
    _values.clear();
    _dirty = true;
}

void PreferenceService::Save() {
    if (!_dirty || _readOnly) return;
    if (auto error = _store->Write(PrefsFormat::Serialize(_values))) {
        if (!_failing) Log::Error("Cannot save preferences to " + _store->Describe() + ": " + *error + "; will retry");
        // The dirty mark stays set, so the next flush tries again, while this flag keeps the error
        // from being logged every frame.
        _failing = true;
        return;
    }
    if (_failing) Log::Info("Preferences saved to " + _store->Describe() + " again");
    _failing = false;
    _dirty = false;
}

}  // namespace engine
