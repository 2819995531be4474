/*
 * Puts finished JSON text on disk through an atomic write, making the folder first.
 */
#include "animation/SaveJSON.h"

#include <system_error>

#include "engine/Core/Log.h"
#include "engine/Services/AtomicFile.h"

namespace game {

bool SaveJSON::WriteFile(const std::string& text, const std::filesystem::path& path) {
    std::error_code ec;
    // ec goes unchecked, because a folder that could not be created makes the write below fail.
    std::filesystem::create_directories(path.parent_path(), ec);
    if (auto error = engine::AtomicFile::Write(path, text)) {
        engine::Log::Error("Cannot write " + path.string() + ": " + *error);
        return false;
    }
    return true;
}

}  // namespace game
