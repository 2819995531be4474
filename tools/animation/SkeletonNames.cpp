/*
 * Reads a skeleton file and lists the animation and skin names in it. SkinTypes and SkinNames
 * share one scan that splits a skin name at its first slash.
 */
#include "animation/SkeletonNames.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "engine/Skeleton/SkeletonError.h"
#include "engine/Skeleton/SkeletonJson.h"

namespace SpineCustom::Generate {

namespace {

enum class SkinPart { Type, Name };

// Skins default, Body/Red, Body/Blue and Wheel/Red give the types Body, Wheel and the names Red,
// Blue. The linear search for repeats keeps the order of first appearance, which a sorted set
// would lose.
std::vector<std::string> DistinctSkinParts(const engine::SkeletonData& data, SkinPart part) {
    std::vector<std::string> out;
    for (const engine::SkinPtr& skin : data.Skins()) {
        const std::string& full = skin->Name();
        size_t slash = full.find('/');
        if (slash == std::string::npos) continue;
        // Only the first slash splits: Hats/Red/Big gives the type Hats and the name Red/Big.
        std::string value = part == SkinPart::Type ? full.substr(0, slash) : full.substr(slash + 1);
        if (std::find(out.begin(), out.end(), value) == out.end()) out.push_back(std::move(value));
    }
    return out;
}

}  // namespace

engine::SkeletonDataPtr SkeletonNames::Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw engine::SkeletonError(file.string() + ": cannot read the skeleton file");
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return engine::SkeletonJson::Parse(text, file.stem().string(), file.string());
}

std::vector<std::string> SkeletonNames::Animations(const engine::SkeletonData& data) {
    std::vector<std::string> out;
    for (const engine::Animation& animation : data.Animations()) out.push_back(animation.Name());
    return out;
}

std::vector<std::string> SkeletonNames::SkinTypes(const engine::SkeletonData& data) {
    return DistinctSkinParts(data, SkinPart::Type);
}

std::vector<std::string> SkeletonNames::SkinNames(const engine::SkeletonData& data) {
    return DistinctSkinParts(data, SkinPart::Name);
}

}  // namespace SpineCustom::Generate
