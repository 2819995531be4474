#include "engine/Services/ResourceService.h"

#include "engine/Core/Log.h"
#include "engine/Services/AtomicFile.h"
#include "engine/Services/Paths.h"

namespace engine {

namespace {

// nlohmann's messages start with "[json.exception.<kind>.<id>] "; the rest is the readable part.
std::string_view WithoutTag(std::string_view what) {
    if (!what.starts_with("[json.exception.")) return what;
    size_t close = what.find("] ");
    return close == std::string_view::npos ? what : what.substr(close + 2);
}

void LineAndColumn(std::string_view text, size_t byte, int& line, int& column) {
    line = 1;
    column = 1;
    for (size_t i = 0; i < byte && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
}

std::string SyntaxProblem(std::string_view what) {
    // "parse error at line 3, column 7: syntax error while parsing ..." -> "syntax error while parsing ..."
    std::string_view rest = WithoutTag(what);
    if (size_t colon = rest.find(": "); rest.starts_with("parse error") && colon != std::string_view::npos) {
        rest = rest.substr(colon + 2);
    }
    return std::string(rest);
}

}  // namespace

ResourceService::ResourceService(Engine&) : _root(Paths::Assets()) {}

void ResourceService::SetRoot(std::filesystem::path root) {
    _root = std::move(root);
    _cache.clear();
}

void ResourceService::Unload(std::string_view path) {
    std::erase_if(_cache, [path](const auto& entry) { return entry.first.first == path; });
}

std::optional<nlohmann::json> ResourceService::ReadJson(std::string_view path, std::filesystem::path& file) const {
    auto resolved = Paths::Under(_root, std::string(path) + ".json");
    if (!resolved) {
        Log::Error("Resource path \"" + std::string(path) + "\" leaves the assets folder; not loaded");
        return std::nullopt;
    }
    file = *resolved;
    AtomicFile::ReadResult read = AtomicFile::Read(file);
    if (read.status == AtomicFile::ReadStatus::Missing) return std::nullopt;
    if (read.status == AtomicFile::ReadStatus::Failed) {
        Log::Error("Resource " + file.string() + ": cannot be read: " + read.error);
        return std::nullopt;
    }
    try {
        return nlohmann::json::parse(read.text);
    } catch (const nlohmann::json::parse_error& e) {
        int line = 0, column = 0;
        LineAndColumn(read.text, e.byte > 0 ? e.byte - 1 : 0, line, column);
        Log::Error("Resource " + file.string() + ": line " + std::to_string(line) + ", column " +
                   std::to_string(column) + ": " + SyntaxProblem(e.what()));
        return std::nullopt;
    }
}

void ResourceService::ReportConversionError(const std::filesystem::path& file, const std::exception& e) {
    // Built with JSON_DIAGNOSTICS, nlohmann puts the JSON pointer of the offending value in parentheses first.
    std::string_view problem = WithoutTag(e.what());
    std::string where;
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
