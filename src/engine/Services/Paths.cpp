/*
 * Chooses the folders for assets and stored data, and reads and writes text files below a given
 * base. Folder choice goes from environment variables to fallbacks, and PersistentData prefers a
 * folder set by SetPersistentData. ReadText and WriteText both pass their relative path through
 * Under before they touch the disk.
 */
#include "engine/Services/Paths.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>

#include "engine/Core/Log.h"
#include "engine/Services/AtomicFile.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

std::optional<fs::path> g_persistentData;

// An unset variable and an empty one look the same to callers, so both lead to the fallback.
std::string EnvOrEmpty(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

fs::path ExecutableFolder() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path() : exe.parent_path();
}

// HOME wins, then the user database entry, and the current folder is the last resort.
fs::path HomeFolder() {
    std::string home = EnvOrEmpty("HOME");
    if (!home.empty()) return home;
    if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) return pw->pw_dir;
    return fs::current_path();
}

}  // namespace

fs::path Paths::Assets() {
    std::string fromEnv = EnvOrEmpty("GARAGE_ASSETS");
    if (!fromEnv.empty()) return fromEnv;
    std::error_code ec;
    fs::path beside = ExecutableFolder() / "assets";
    // An empty executable folder would turn the candidate into plain "assets", relative to the
    // working directory, so it is ruled out first.
    if (!ExecutableFolder().empty() && fs::is_directory(beside, ec)) return beside;
#ifdef GARAGE_SOURCE_ASSETS
    return GARAGE_SOURCE_ASSETS;
#else
    return beside;
#endif
}

fs::path Paths::PersistentData() {
    return g_persistentData ? *g_persistentData : DefaultPersistentData();
}

void Paths::SetPersistentData(fs::path folder) {
    g_persistentData = std::move(folder);
}

fs::path Paths::DefaultPersistentData() {
    std::string xdg = EnvOrEmpty("XDG_DATA_HOME");
    // The XDG rules ignore a relative value.
    if (!xdg.empty() && fs::path(xdg).is_absolute()) return fs::path(xdg) / "garage";
    return HomeFolder() / ".local" / "share" / "garage";
}

std::optional<fs::path> Paths::Under(const fs::path& base, std::string_view relative) {
    // System calls end a path at a NUL, so the name opened would differ from the one checked.
    if (relative.empty() || relative.find('\0') != std::string_view::npos) return std::nullopt;
    // Normalising moves any remaining ".." to the front, so testing the first component is enough:
    // "a/../b" becomes "b" and passes, "a/../../b" becomes "../b" and is refused.
    fs::path rel = fs::path(std::string(relative)).lexically_normal();
    // Joining an absolute path with operator/ would discard the base altogether.
    if (rel.is_absolute() || rel.has_root_name() || rel.has_root_directory()) return std::nullopt;
    if (rel.empty() || *rel.begin() == "..") return std::nullopt;
    return base / rel;
}

std::optional<std::string> Paths::ReadText(const fs::path& base, std::string_view relative) {
    auto path = Under(base, relative);
    if (!path) {
        Log::Error("Refused a path outside " + base.string() + ": " + std::string(relative));
        return std::nullopt;
    }
    AtomicFile::ReadResult read = AtomicFile::Read(*path);
    // A failed read is not logged here, unlike a refused path.
    if (read.status != AtomicFile::ReadStatus::Ok) return std::nullopt;
    return std::move(read.text);
}

bool Paths::WriteText(const fs::path& base, std::string_view relative, std::string_view text) {
    auto path = Under(base, relative);
    if (!path) {
        Log::Error("Refused a path outside " + base.string() + ": " + std::string(relative));
        return false;
    }
    std::error_code ec;
    // A failure to create the folders is not reported separately; the write below decides the
    // result.
    fs::create_directories(path->parent_path(), ec);
    if (auto error = AtomicFile::Write(*path, text)) {
        Log::Error("Cannot write " + path->string() + ": " + *error);
        return false;
    }
    return true;
}

}  // namespace engine
