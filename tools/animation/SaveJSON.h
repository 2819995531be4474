#pragma once

#include <filesystem>
#include <string>

#include "engine/Services/Json.h"

namespace game {

// Writes the tools' JSON list files.
class SaveJSON {
public:
    // Replaces the file at `path` with the JSON text of obj (members in declaration order), creating its folder
    // when missing; the file is whole or untouched even if the write is cut short. False, with an error line,
    // when it could not be written.
    template <class T>
    static bool SaveFileJSON(const T& obj, const std::filesystem::path& path) {
        return WriteFile(nlohmann::ordered_json(obj).dump(), path);
    }

private:
    static bool WriteFile(const std::string& text, const std::filesystem::path& path);
};

}  // namespace game
