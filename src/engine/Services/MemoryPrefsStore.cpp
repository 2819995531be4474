/*
 * Holds one optional text in place of a file; writing always succeeds and counts.
 */
#include "engine/Services/MemoryPrefsStore.h"

namespace engine {

IPrefsStore::ReadResult MemoryPrefsStore::Read() {
    ReadResult result;
    if (_text) {
        result.status = ReadStatus::Ok;
        result.text = *_text;
    }
    return result;
}

std::optional<std::string> MemoryPrefsStore::Write(std::string_view text) {
    _text = std::string(text);
    ++_writes;
    return std::nullopt;
}

// Keeps the old text in the list and leaves the store empty, so the next Read finds nothing.
std::optional<std::string> MemoryPrefsStore::SetAside(std::string&) {
    _aside.push_back(_text.value_or(""));
    _text.reset();
    return "in-memory preferences (set aside #" + std::to_string(_aside.size()) + ")";
}

}  // namespace engine
