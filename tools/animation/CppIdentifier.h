#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace SpineCustom::Generate {

// Names from skeleton data become enumerators, class names, file names and case labels of generated code. Only a
// plain identifier is written: ASCII letters, digits and '_', not starting with a digit, not a keyword. Anything
// else (a space, a '-', a '/', a '.', an empty name) would break the build or put the file somewhere else.
class CppIdentifier {
public:
    static bool IsValid(std::string_view name);

    // Logs one error line per name that is not a valid identifier or repeats an earlier one, naming `what` (the
    // enumeration or class being generated); true when every name may be written.
    static bool CheckAll(const std::vector<std::string>& names, const std::string& what);
};

}  // namespace SpineCustom::Generate
