#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/Services/Json.h"

namespace game {

// Reads the tools' JSON list files from the persistent data folder.
class LoadJSON {
public:
    // The list file `name` + ".json" in the persistent data folder. Nullopt, with an error line, when the name is
    // empty, absolute or climbs out of that folder.
    static std::optional<std::filesystem::path> PathJson(const std::string& name);

    // The whole file parsed as a T. A file that doesn't exist logs "The requested file does not exist at this
    // path." and gives no value. Throws std::runtime_error naming the file when it exists but can't be read or
    // doesn't hold a T.
    template <class T>
    static std::optional<T> LoadFileJSON(const std::filesystem::path& path) {
        std::optional<std::string> text = ReadFile(path);
        if (!text) return std::nullopt;
        try {
            return nlohmann::ordered_json::parse(*text).get<T>();
        } catch (const nlohmann::json::exception& e) {
            throw std::runtime_error(path.string() + ": " + e.what());
        }
    }

private:
    static std::optional<std::string> ReadFile(const std::filesystem::path& path);
};

}  // namespace game
