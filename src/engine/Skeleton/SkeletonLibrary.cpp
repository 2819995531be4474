#include "engine/Skeleton/SkeletonLibrary.h"

#include <fstream>
#include <sstream>

#include "engine/Services/Paths.h"
#include "engine/Skeleton/SkeletonError.h"
#include "engine/Skeleton/SkeletonJson.h"

namespace engine {

SkeletonLibrary::SkeletonLibrary(Engine&) : _root(Paths::Assets()) {}

void SkeletonLibrary::SetAssetRoot(std::filesystem::path root) {
    _root = std::move(root);
    _loaded.clear();
}

SkeletonDataPtr SkeletonLibrary::Load(std::string_view name) {
    auto it = _loaded.find(name);
    if (it != _loaded.end()) return it->second;
    std::filesystem::path file = _root / "skeletons" / (std::string(name) + ".json");
    std::ifstream in(file);
    if (!in) throw SkeletonError(file.string() + ": no such skeleton file");
    std::stringstream text;
    text << in.rdbuf();
    SkeletonDataPtr data = SkeletonJson::Parse(text.str(), std::string(name), file.string());
    _loaded.emplace(std::string(name), data);
    return data;
}

}  // namespace engine
