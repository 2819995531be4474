/*
 * Writes generated source text to disk, resolving the name under its folder before anything is
 * created and reporting a refusal or failure through the log and a false result.
 */
#include "animation/GeneratedSource.h"

#include <fstream>
#include <system_error>

#include "engine/Core/Log.h"
#include "engine/Services/Paths.h"

namespace SpineCustom::Generate {

bool GeneratedSource::Write(const std::filesystem::path& folder, const std::string& fileName, const std::string& text) {
    auto path = engine::Paths::Under(folder, fileName);
    if (!path) {
        engine::Log::Error("Refused a file outside " + folder.string() + ": " + fileName);
        return false;
    }
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    std::ofstream out(*path, std::ios::binary | std::ios::trunc);
    out << text;
    // Closing flushes the buffer, so a full disk shows in the stream state tested next.
    out.close();
    if (!out) {
        engine::Log::Error("Cannot write " + path->string());
        return false;
    }
    return true;
}

}  // namespace SpineCustom::Generate
