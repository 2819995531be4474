#include "engine/Skeleton/SkeletonInstance.h"

#include "engine/Skeleton/SkeletonData.h"
#include "engine/Skeleton/SkeletonError.h"

namespace engine {

void SkeletonInstance::Initialize(const SkeletonDataPtr& data, const std::string& initialSkinName,
                                  WeakRef<Component> owner, bool overwrite) {
    if (IsBuilt() && !overwrite) return;
    if (!data) throw SkeletonError("Skeleton component: no SkeletonDataAsset set");
    SkinPtr skin;
    if (!initialSkinName.empty()) {
        skin = data->FindSkin(initialSkinName);
        if (!skin) throw SkeletonError("Skeleton \"" + data->Name() + "\" has no skin \"" + initialSkinName + "\"");
    }
    auto skeleton = std::make_unique<engine::Skeleton>(data, skin);
    auto state = AnimationState::Create(data, skeleton.get(), owner);
    // The old state may be draining on the stack (a handler rebuilding its own skeleton): it keeps itself alive
    // through the drain, and Dispose stops it from touching the old skeleton or firing anything more.
    if (_state) _state->Dispose();
    _skeleton = std::move(skeleton);
    _state = std::move(state);
}

}  // namespace engine
