#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "engine/Core/Engine.h"
#include "engine/Skeleton/SkeletonData.h"

namespace engine {

// Skeleton data by name, read from `<assets>/skeletons/<name>.json` on first use and shared from then on.
class SkeletonLibrary : public EngineModule {
public:
    explicit SkeletonLibrary(Engine&);
    static SkeletonLibrary& Of(Engine& engine) { return engine.Get<SkeletonLibrary>(); }

    // The folder holding `skeletons/`; changing it forgets what was loaded.
    void SetAssetRoot(std::filesystem::path root);
    // Throws SkeletonError for a missing file or one that breaks the format. Never null.
    SkeletonDataPtr Load(std::string_view name);

private:
    std::filesystem::path _root;
    std::map<std::string, SkeletonDataPtr, std::less<>> _loaded;
};

}  // namespace engine
