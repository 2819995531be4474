/*
 * Turns a resource path into parsed JSON for the header's Load template, and words the errors met
 * on the way. Load calls ReadJson first, converts the result itself, and hands an exception from
 * that conversion to ReportConversionError. The `refused` flag links the two sides: Load caches a
 * null for a refused file but not for a missing one, so a file that appears later is still found.
 */
#include "engine/Services/ResourceService.h"

#include "engine/Core/Log.h"
#include "engine/Services/AssetLimits.h"
#include "engine/Services/AtomicFile.h"
#include "engine/Services/JsonText.h"
#include "engine/Services/Paths.h"

namespace engine {

namespace {

// nlohmann's messages start with "[json.exception.<kind>.<id>] "; the rest is the readable part.
std::string_view WithoutTag(std::string_view what) {
    // "[json.exception.type_error.302] type must be string" becomes "type must be string"; text
    // without the tag, such as a from_json's own message, comes back unchanged.
    if (!what.starts_with("[json.exception.")) return what;
    size_t close = what.find("] ");
    return close == std::string_view::npos ? what : what.substr(close + 2);
}

}  // namespace

ResourceService::ResourceService(Engine&) : _root(Paths::Assets()) {}

void ResourceService::SetRoot(std::filesystem::path root) {
    _root = std::move(root);
    // Cached records and refusals belong to the old root and would otherwise answer for the new
    // one.
    _cache.clear();
}

void ResourceService::Unload(std::string_view path) {
    // The key is a path and type pair, so this drops the path's records of every type.
    std::erase_if(_cache, [path](const auto& entry) { return entry.first.first == path; });
}

std::optional<nlohmann::json> ResourceService::ReadJson(std::string_view path, std::filesystem::path& file,
                                                        bool& refused) const {
    // Starts as true so that each early error return counts as a refusal; only a missing file and
    // a successful parse clear it.
    refused = true;
    auto resolved = Paths::Under(_root, std::string(path) + ".json");
    if (!resolved) {
        Log::Error("Resource path \"" + std::string(path) + "\" leaves the assets folder; not loaded");
        return std::nullopt;
    }
    file = *resolved;
    AtomicFile::ReadResult read = AtomicFile::Read(file, AssetLimits::MaxFileBytes);
    if (read.status == AtomicFile::ReadStatus::Missing) {
        refused = false;
        return std::nullopt;
    }
    if (read.status == AtomicFile::ReadStatus::Failed) {
        Log::Error("Resource " + file.string() + ": cannot be read: " + read.error);
        return std::nullopt;
    }
    JsonTextError error;
    std::optional<nlohmann::json> json = ParseAssetJson<nlohmann::json>(read.text, error);
    if (!json) {
        Log::Error("Resource " + file.string() + ": " + error.Describe());
        return std::nullopt;
    }
    refused = false;
    return json;
}

void ResourceService::ReportConversionError(const std::filesystem::path& file, const std::exception& e) {
    // Built with JSON_DIAGNOSTICS, nlohmann puts the JSON pointer of the offending value in parentheses first.
    std::string_view problem = WithoutTag(e.what());
    std::string where;
    // "(/a/b) type must be string" is logged as "at /a/b: type must be string".
    if (problem.starts_with("(")) {
        size_t close = problem.find(") ");
        if (close != std::string_view::npos) {
            where = "at " + std::string(problem.substr(1, close - 1)) + ": ";
            problem = problem.substr(close + 2);
        }
    }
    Log::Error("Resource " + file.string() + ": " + where + std::string(problem));
}

}  // namespace engine
