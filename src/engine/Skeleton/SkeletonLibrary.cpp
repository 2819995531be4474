/*
 * Loads skeleton data by name and keeps it in a map, so later requests for the same name share one
 * object.
 */
#include "engine/Skeleton/SkeletonLibrary.h"

#include "engine/Services/AssetLimits.h"
#include "engine/Services/AtomicFile.h"
#include "engine/Services/Paths.h"
#include "engine/Skeleton/SkeletonError.h"
#include "engine/Skeleton/SkeletonJson.h"

namespace engine {

SkeletonLibrary::SkeletonLibrary(Engine&) : _root(Paths::Assets()) {}

void SkeletonLibrary::SetAssetRoot(std::filesystem::path root) {
    _root = std::move(root);
    // Pointers handed out earlier stay valid, as ownership is shared; only later loads use the new
    // root.
    _loaded.clear();
}

SkeletonDataPtr SkeletonLibrary::Load(std::string_view name) {
    auto it = _loaded.find(name);
    if (it != _loaded.end()) return it->second;
    std::filesystem::path file = _root / "skeletons" / (std::string(name) + ".json");
    AtomicFile::ReadResult read = AtomicFile::Read(file, AssetLimits::MaxFileBytes);
    if (read.status == AtomicFile::ReadStatus::Missing) throw SkeletonError(file.string() + ": no such skeleton file");
    if (read.status == AtomicFile::ReadStatus::Failed) throw SkeletonError(file.string() + ": " + read.error);
    SkeletonDataPtr data = SkeletonJson::Parse(read.text, std::string(name), file.string());
    // Reached only after parsing succeeds, so a failed name is not remembered and the next call
    // reads the file again.
    _loaded.emplace(std::string(name), data);
    return data;
}

}  // namespace engine
