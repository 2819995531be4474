#pragma once

#include <filesystem>
#include <string>

namespace SpineCustom::Generate {

// Writes one generated source file into its folder.
class GeneratedSource {
public:
    // Creates or replaces `folder`/`fileName` with `text` (the folder is created when missing). A file name that
    // would leave the folder is refused. False, with an error line, when nothing or not all was written.
    static bool Write(const std::filesystem::path& folder, const std::string& fileName, const std::string& text);
};

}  // namespace SpineCustom::Generate
