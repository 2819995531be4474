#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/Core/Engine.h"
#include "engine/Services/IPrefsStore.h"
#include "engine/Services/PrefsFormat.h"

namespace engine {

// The engine's key-value preferences. Writes go to memory and reach the store at the end of every frame that
// wrote, on Save(), on application pause and on quit, so every group of writes is on disk within a frame.
// A key holds one type; reading it as another type, or reading an absent key, gives the caller's default.
// Until a store is installed the values live in a private in-memory store.
class PreferenceService : public EngineModule {
public:
    explicit PreferenceService(Engine& engine);
    // Writes what is still pending (writes made during teardown).
    ~PreferenceService() override;

    // Flushes pending writes to the old store, then loads from `store`. An unreadable text, or one longer than
    // IPrefsStore::MaxTextBytes, is set aside, a warning names where it went, and the values start empty.
    void UseStore(std::shared_ptr<IPrefsStore> store);
    const std::shared_ptr<IPrefsStore>& Store() const { return _store; }

    int GetInt(std::string_view key, int defaultValue) const;
    float GetFloat(std::string_view key, float defaultValue) const;
    std::string GetString(std::string_view key, std::string_view defaultValue) const;
    void SetInt(std::string_view key, int value);
    // A value that is not finite is refused with an error line: it has no JSON form to read back.
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();
    size_t KeyCount() const { return _values.size(); }

    // Writes now if anything changed since the last successful write. A failed write is logged (once until a
    // write succeeds again) and retried at the next flush.
    void Save();
    bool HasPendingWrites() const { return _dirty; }

private:
    template <class T>
    const T* Find(std::string_view key) const;
    void Put(std::string_view key, PrefValue value);
    void Load();
    // Takes the values of a readable text; false with `problem` when the text is not one.
    bool Adopt(const std::string& text, std::string& problem);
    // Moves an unreadable text out of the way, or, when that fails, keeps this run from writing over it.
    void SetAside(const std::string& problem);

    std::shared_ptr<IPrefsStore> _store;
    PrefMap _values;
    bool _dirty = false;
    bool _failing = false;
    // Set when an unreadable file could not be moved aside: writing would destroy it.
    bool _readOnly = false;
};

}  // namespace engine
