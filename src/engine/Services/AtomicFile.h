#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Whole-file reads and crash-safe replacement.
class AtomicFile {
public:
    // Writes a temporary file in the same folder, flushes it to disk, renames it over `path` and flushes the
    // folder, so a crash at any moment leaves either the old file or the new one. Returns an error text, or
    // nullopt on success. The file is created readable by its owner only.
    static std::optional<std::string> Write(const std::filesystem::path& path, std::string_view content);

    enum class ReadStatus { Ok, Missing, Failed };
    struct ReadResult {
        ReadStatus status = ReadStatus::Missing;
        std::string text;   // the content when Ok
        std::string error;  // the reason when Failed
    };
    static ReadResult Read(const std::filesystem::path& path);

    // Renames `path` to `path + suffix`, else `path + suffix + ".1"`, ".2", ... never replacing an existing file.
    // Returns the new path, or nullopt with `error` set.
    static std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& path, std::string_view suffix,
                                                          std::string& error);
};

}  // namespace engine
