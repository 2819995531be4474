/*
 * Puts one preferences file behind the store interface, with AtomicFile doing the work. Read
 * clears leftover temporary files first, so it belongs before the first Write and not during one.
 */
#include "engine/Services/FilePrefsStore.h"

#include "engine/Services/AtomicFile.h"

namespace engine {

IPrefsStore::ReadResult FilePrefsStore::Read() {
    AtomicFile::RemoveLeftovers(_file);
    // A file over the limit comes back as Failed with empty text.
    AtomicFile::ReadResult read = AtomicFile::Read(_file, MaxTextBytes);
    ReadResult result;
    result.text = std::move(read.text);
    result.error = std::move(read.error);
    switch (read.status) {
        case AtomicFile::ReadStatus::Ok:
            result.status = ReadStatus::Ok;
            break;
        case AtomicFile::ReadStatus::Missing:
            result.status = ReadStatus::Missing;
            break;
        case AtomicFile::ReadStatus::Failed:
            result.status = ReadStatus::Failed;
            break;
    }
    return result;
}

std::optional<std::string> FilePrefsStore::Write(std::string_view text) {
    return AtomicFile::Write(_file, text);
}

std::optional<std::string> FilePrefsStore::SetAside(std::string& error) {
    auto moved = AtomicFile::MoveAside(_file, ".corrupt", error);
    // MoveAside has already set the error here.
    if (!moved) return std::nullopt;
    return moved->string();
}

}  // namespace engine
