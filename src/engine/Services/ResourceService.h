#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include "engine/Services/Json.h"

#include "engine/Core/Engine.h"

namespace engine {

// Configuration assets: <root>/<path>.json read into typed records through their from_json, cached per path
// and type. A missing file gives null without a log line (the caller decides what absence means). Malformed
// JSON, a number too large for a float, a file over AssetLimits::MaxFileBytes, a missing field, a wrong type or a
// rule a from_json enforces (by throwing) gives null and one error line naming the file and the line (syntax
// errors) or the field's JSON pointer, and the problem.
class ResourceService : public EngineModule {
public:
    explicit ResourceService(Engine&);

    // Tests point this at a fixture folder; the default is Paths::Assets().
    void SetRoot(std::filesystem::path root);
    const std::filesystem::path& Root() const { return _root; }

    // The record, shared with every later Load of the same path until Unload(path). Null on failure; a file that
    // is there but refused stays refused, without a further log line, until Unload(path), so a caller that asks
    // again at every use reads and reports it once.
    template <class T>
    std::shared_ptr<const T> Load(std::string_view path) {
        auto key = std::make_pair(std::string(path), std::type_index(typeid(T)));
        if (auto it = _cache.find(key); it != _cache.end()) return std::static_pointer_cast<const T>(it->second);
        std::filesystem::path file;
        bool refused = false;
        std::optional<nlohmann::json> json = ReadJson(path, file, refused);
        std::shared_ptr<const T> record;
        if (json) {
            try {
                auto value = std::make_shared<T>();
                json->get_to(*value);
                record = std::move(value);
            } catch (const std::exception& e) {
                ReportConversionError(file, e);
                refused = true;
            }
        }
        if (record || refused) _cache.emplace(std::move(key), record);
        return record;
    }
    // Drops the cached records of `path`; the next Load reads the file again.
    void Unload(std::string_view path);

private:
    // Nullopt for a missing file (quietly) or a refused one (`refused` set, and logged).
    std::optional<nlohmann::json> ReadJson(std::string_view path, std::filesystem::path& file, bool& refused) const;
    static void ReportConversionError(const std::filesystem::path& file, const std::exception& e);

    std::filesystem::path _root;
    std::map<std::pair<std::string, std::type_index>, std::shared_ptr<const void>> _cache;
};

}  // namespace engine
