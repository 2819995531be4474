#pragma once

#include <filesystem>

#include "engine/Services/IPrefsStore.h"

namespace engine {

// prefs.json in the data folder, replaced atomically; an unreadable file is renamed prefs.json.corrupt (then
// prefs.json.corrupt.1, ...). Reading also removes the temporary files of writes a kill cut short.
class FilePrefsStore : public IPrefsStore {
public:
    explicit FilePrefsStore(std::filesystem::path file) : _file(std::move(file)) {}
    static constexpr const char* FileName = "prefs.json";

    ReadResult Read() override;
    std::optional<std::string> Write(std::string_view text) override;
    std::optional<std::string> SetAside(std::string& error) override;
    std::string Describe() const override { return _file.string(); }

private:
    std::filesystem::path _file;
};

}  // namespace engine
