#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Services/IPrefsStore.h"

namespace engine {

// Preferences kept in memory: for tests, and for an engine no data folder was configured for. Shared between two
// engines it stands for the disk across a restart.
class MemoryPrefsStore : public IPrefsStore {
public:
    ReadResult Read() override;
    std::optional<std::string> Write(std::string_view text) override;
    std::optional<std::string> SetAside(std::string& error) override;
    std::string Describe() const override { return "in-memory preferences"; }

    // The stored text, as a file would hold it; nullopt when nothing was stored.
    const std::optional<std::string>& Text() const { return _text; }
    void SetText(std::optional<std::string> text) { _text = std::move(text); }
    // Texts moved aside as unreadable, oldest first.
    const std::vector<std::string>& SetAsideTexts() const { return _aside; }
    int WriteCount() const { return _writes; }

private:
    std::optional<std::string> _text;
    std::vector<std::string> _aside;
    int _writes = 0;
};

}  // namespace engine
