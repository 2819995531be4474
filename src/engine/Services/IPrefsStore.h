#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Where the preference text lives between runs. The preference service parses and writes the text; a store only
// keeps it, replaces it whole, and moves an unreadable copy aside so nothing is silently lost.
class IPrefsStore {
public:
    virtual ~IPrefsStore() = default;

    // The longest text the preferences may have. The game stores a few short values; a longer text was not written
    // by it and is set aside unread, since parsing tens of megabytes would stall the start for seconds.
    static constexpr size_t MaxTextBytes = size_t(1) << 20;

    enum class ReadStatus { Ok, Missing, Failed };
    struct ReadResult {
        ReadStatus status = ReadStatus::Missing;
        std::string text;
        std::string error;
    };
    // A store may refuse a text longer than MaxTextBytes with Failed instead of reading it.
    virtual ReadResult Read() = 0;
    // Replaces the stored text in one step; nullopt on success, else the reason.
    virtual std::optional<std::string> Write(std::string_view text) = 0;
    // Keeps the current text under a name that replaces nothing; returns that name, or nullopt with `error`.
    virtual std::optional<std::string> SetAside(std::string& error) = 0;
    // For log lines: the file path, or a description.
    virtual std::string Describe() const = 0;
};

}  // namespace engine
