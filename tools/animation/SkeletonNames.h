#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/Skeleton/SkeletonData.h"

namespace SpineCustom::Generate {

// The names a skeleton's data gives the generators, in the data's own order.
class SkeletonNames {
public:
    // Reads a skeleton file with the engine's own loader; the skeleton is named after the file (without
    // ".json"). Throws SkeletonError for a file that is missing or breaks the format.
    static engine::SkeletonDataPtr Read(const std::filesystem::path& file);

    static std::vector<std::string> Animations(const engine::SkeletonData& data);
    // Composed skins are named "Category/Name". The categories and the names, each listed once, in the order they
    // first appear; skins without a category ("default") belong to neither list.
    static std::vector<std::string> SkinTypes(const engine::SkeletonData& data);
    static std::vector<std::string> SkinNames(const engine::SkeletonData& data);
};

}  // namespace SpineCustom::Generate
