#include "animation/CreateEnum.h"

#include "animation/CppIdentifier.h"
#include "animation/GeneratedSource.h"

namespace SpineCustom::Generate {

namespace {

std::string EnumSource(const std::string& enumName, const std::vector<std::string>& allName) {
    std::string text = "#pragma once\n\n#include \"engine/Core/EnumNames.h\"\n\nnamespace game {\n\n";
    text += "enum class " + enumName + " : int {";
    text += allName.empty() ? "" : "\n";
    std::string listing;
    for (size_t i = 0; i < allName.size(); ++i) {
        text += "    " + allName[i] + " = " + std::to_string(i) + ",\n";
        listing += ", " + allName[i];
    }
    text += "};\n";
    // The name table needs at least one value; an enumeration without values has no names to look up.
    if (!allName.empty()) text += "ENGINE_ENUM_NAMES(" + enumName + listing + ")\n";
    text += "\n}  // namespace game\n";
    return text;
}

}  // namespace

bool CreateEnum::Create(const std::string& enumName, const std::vector<std::string>& allName,
                        const std::filesystem::path& path) {
    bool nameOk = CppIdentifier::CheckAll({enumName}, "Enumeration name");
    bool valuesOk = CppIdentifier::CheckAll(allName, enumName);
    if (!nameOk || !valuesOk) return false;
    return GeneratedSource::Write(path, enumName + ".h", EnumSource(enumName, allName));
}

}  // namespace SpineCustom::Generate
