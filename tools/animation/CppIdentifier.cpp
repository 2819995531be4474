/*
 * Decides which names may be written into generated C++ code. IsValid judges a single name by its
 * characters and against the keyword table; CheckAll applies it to a whole list and also refuses
 * repeats. The generators call CheckAll before they write anything.
 */
#include "animation/CppIdentifier.h"

#include <algorithm>
#include <iterator>
#include <set>

#include "engine/Core/Log.h"

namespace SpineCustom::Generate {

namespace {

// The keywords and alternative tokens of C++20.
constexpr std::string_view kKeywords[] = {
    "alignas",     "alignof",   "and",        "and_eq",    "asm",      "auto",         "bitand",
    "bitor",       "bool",      "break",      "case",      "catch",    "char",         "char8_t",
    "char16_t",    "char32_t",  "class",      "compl",     "concept",  "const",        "consteval",
    "constexpr",   "constinit", "const_cast", "continue",  "co_await", "co_return",    "co_yield",
    "decltype",    "default",   "delete",     "do",        "double",   "dynamic_cast", "else",
    "enum",        "explicit",  "export",     "extern",    "false",    "float",        "for",
    "friend",      "goto",      "if",         "inline",    "int",      "long",         "mutable",
    "namespace",   "new",       "noexcept",   "not",       "not_eq",   "nullptr",      "operator",
    "or",          "or_eq",     "private",    "protected", "public",   "register",     "reinterpret_cast",
    "requires",    "return",    "short",      "signed",    "sizeof",   "static",       "static_assert",
    "static_cast", "struct",    "switch",     "template",  "this",     "thread_local", "throw",
    "true",        "try",       "typedef",    "typeid",    "typename", "union",        "unsigned",
    "using",       "virtual",   "void",       "volatile",  "wchar_t",  "while",        "xor",
    "xor_eq",
};

// Explicit ranges do not depend on the locale, and the bytes of a non-ASCII UTF-8 letter fall
// outside them.
bool IsAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool IsAsciiDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

bool CppIdentifier::IsValid(std::string_view name) {
    // The empty test comes first because front() on an empty view is undefined.
    if (name.empty() || IsAsciiDigit(name.front())) return false;
    bool plain =
        std::all_of(name.begin(), name.end(), [](char c) { return IsAsciiLetter(c) || IsAsciiDigit(c) || c == '_'; });
    // Whole names are compared, case included: "class" is refused, while "Class" and "class_"
    // pass.
    return plain && std::find(std::begin(kKeywords), std::end(kKeywords), name) == std::end(kKeywords);
}

bool CppIdentifier::CheckAll(const std::vector<std::string>& names, const std::string& what) {
    bool ok = true;
    // The views point into the strings of names, which outlive the set.
    std::set<std::string_view> seen;
    // Goes on after an error so that one run reports every bad name: {"idle", "2run", "idle"} logs
    // the second as invalid and the third as a repeat.
    for (const std::string& name : names) {
        if (!IsValid(name)) {
            engine::Log::Error(what + ": \"" + name + "\" is not a C++ identifier; nothing was written");
            ok = false;
        } else if (!seen.insert(name).second) {
            engine::Log::Error(what + ": \"" + name + "\" is listed twice; nothing was written");
            ok = false;
        }
    }
    return ok;
}

}  // namespace SpineCustom::Generate
