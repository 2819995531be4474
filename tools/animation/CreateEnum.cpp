#include "animation/CreateEnum.h"

#include "animation/CppIdentifier.h"
#include "animation/GeneratedSource.h"

namespace SpineCustom::Generate {

namespace {

constexpr size_t kColumnLimit = 120;

// ENGINE_ENUM_NAMES(E, A, B, ...), its arguments packed into lines of at most kColumnLimit columns with the
// continuation lines aligned after the parenthesis, as the code formatter lays them out.
std::string NameTable(const std::string& enumName, const std::vector<std::string>& allName) {
    const std::string opening = "ENGINE_ENUM_NAMES(";
    std::string text = opening + enumName;
    size_t lineStart = 0;
    for (const std::string& name : allName) {
        // The name, its separator and the ',' or ')' that follows it must fit on the line.
        if (text.size() - lineStart + 2 + name.size() + 1 > kColumnLimit) {
            text += ",\n";
            lineStart = text.size();
            text += std::string(opening.size(), ' ') + name;
        } else {
            text += ", " + name;
        }
    }
    return text + ")\n";
}

std::string EnumSource(const std::string& enumName, const std::vector<std::string>& allName) {
    std::string text = "#pragma once\n\n#include \"engine/Core/EnumNames.h\"\n\nnamespace SpineCustom::Enum {\n\n";
    text += "enum class " + enumName + " : int {";
    text += allName.empty() ? "" : "\n";
    for (size_t i = 0; i < allName.size(); ++i) text += "    " + allName[i] + " = " + std::to_string(i) + ",\n";
    text += "};\n" + NameTable(enumName, allName);
    return text + "\n}  // namespace SpineCustom::Enum\n";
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
