#pragma once

#include <cstdint>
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
    // A file longer than `maxBytes` is not read: it gives Failed with the error "larger than <maxBytes> bytes".
    static ReadResult Read(const std::filesystem::path& path, size_t maxBytes = SIZE_MAX);

    // Renames `path` to `path + suffix`, else `path + suffix + ".1"`, ".2", ... never replacing an existing file.
    // Returns the new path, or nullopt with `error` set.
    static std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& path, std::string_view suffix,
                                                          std::string& error);

    // The temporary files Write leaves beside `path` when the process dies before its rename. Removes them and
    // gives how many it removed. Call it before this process first writes `path`; a second process writing the
    // same file at that moment loses its temporary file, and its write fails once and is retried.
    static int RemoveLeftovers(const std::filesystem::path& path);
};

}  // namespace engine
