/*
 * Turns a list name into a path under the persistent data folder and reads such a file as text,
 * keeping a missing file apart from an unreadable one.
 */
#include "animation/LoadJSON.h"

#include "engine/Core/Log.h"
#include "engine/Services/AtomicFile.h"
#include "engine/Services/Paths.h"

namespace game {

std::optional<std::filesystem::path> LoadJSON::PathJson(const std::string& name) {
    std::filesystem::path base = engine::Paths::PersistentData();
    auto path = engine::Paths::Under(base, name + ".json");
    if (!path) engine::Log::Error("Refused a path outside " + base.string() + ": " + name + ".json");
    return path;
}

std::optional<std::string> LoadJSON::ReadFile(const std::filesystem::path& path) {
    engine::AtomicFile::ReadResult read = engine::AtomicFile::Read(path);
    switch (read.status) {
        case engine::AtomicFile::ReadStatus::Ok:
            return std::move(read.text);
        case engine::AtomicFile::ReadStatus::Missing:
            engine::Log::Info("The requested file does not exist at this path.");
            return std::nullopt;
        case engine::AtomicFile::ReadStatus::Failed:
            break;
    }
    // Reached by a failed read alone. It throws instead of giving nullopt, because
    // SettingsPluginSpine::Load takes nullopt as an empty list.
    throw std::runtime_error(path.string() + ": " + read.error);
}

}  // namespace game
