#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace SpineCustom::Generate {

// Writes the name enumeration of one skeleton: `enumName`.h in `path`, declaring `enum class enumName : int` in
// namespace SpineCustom::Enum with one value per name in list order, numbered from 0, followed by its name table.
// An existing file is replaced.
class CreateEnum {
public:
    // False, with an error line per cause and no file touched, when enumName or a name is not a C++ identifier or
    // a name repeats; false as well when the file could not be written.
    static bool Create(const std::string& enumName, const std::vector<std::string>& allName,
                       const std::filesystem::path& path);
};

}  // namespace SpineCustom::Generate
