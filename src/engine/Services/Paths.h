#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Where the game's files live, and file access that stays inside a base folder.
class Paths {
public:
    // The configuration assets: $GARAGE_ASSETS, else an "assets" folder next to the executable, else the source
    // tree's assets folder (development builds).
    static std::filesystem::path Assets();
    // The folder of the stored preferences and the analytics log, as set at start-up; DefaultPersistentData()
    // until then.
    static std::filesystem::path PersistentData();
    static void SetPersistentData(std::filesystem::path folder);
    // $XDG_DATA_HOME/garage, else ~/.local/share/garage.
    static std::filesystem::path DefaultPersistentData();

    // `relative` inside `base`, or nullopt when it is empty, absolute or climbs out of base with "..".
    static std::optional<std::filesystem::path> Under(const std::filesystem::path& base, std::string_view relative);
    // The whole file, or nullopt when the path is refused or the file can't be read.
    static std::optional<std::string> ReadText(const std::filesystem::path& base, std::string_view relative);
    // Replaces the file atomically (see AtomicFile); false when the path is refused or the write failed (logged).
    static bool WriteText(const std::filesystem::path& base, std::string_view relative, std::string_view text);
};

}  // namespace engine
