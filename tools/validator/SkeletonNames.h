#pragma once

#include <string>
#include <vector>

namespace validator {

// The name enumerations of one skeleton file: its animations, and its skin categories and names (empty for a
// skeleton without composed skins).
struct SkeletonNames {
    std::string file;
    std::string enumeration;
    std::vector<std::string> animations;
    std::vector<std::string> skinTypes;
    std::vector<std::string> skinNames;
};

// Every skeleton the game has an enumeration for.
const std::vector<SkeletonNames>& AllSkeletonNames();
// The entry of that skeleton file, or null.
const SkeletonNames* SkeletonNamesOf(const std::string& file);

}  // namespace validator
