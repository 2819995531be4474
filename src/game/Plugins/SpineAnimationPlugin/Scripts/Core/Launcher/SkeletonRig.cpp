#include "game/Plugins/SpineAnimationPlugin/Scripts/Core/Launcher/SkeletonRig.h"

#include <vector>

#include "engine/Core/Engine.h"
#include "engine/Skeleton/SkeletonLibrary.h"
#include "engine/Ui/RectTransform.h"
#include "game/Plugins/SpineAnimationPlugin/Scripts/Core/Provider/Data/SpineAnimationDataProvider.h"
#include "game/Plugins/SpineAnimationPlugin/Scripts/Core/Provider/Data/SpineGraphicDataProvider.h"
#include "game/Plugins/SpineAnimationPlugin/Scripts/Core/Provider/Skin/SkinAnimationProvider.h"
#include "game/Plugins/SpineAnimationPlugin/Scripts/Core/Provider/Skin/SkinGraphicProvider.h"

namespace game {

namespace {

std::vector<AnimationReference> EveryAnimation(const engine::SkeletonDataPtr& data) {
    std::vector<AnimationReference> rows;
    for (const engine::Animation& animation : data->Animations()) {
        rows.push_back({animation.Name(), {data, animation.Name()}});
    }
    return rows;
}

void AddWorldParts(SkeletonRig& rig, const engine::SkeletonDataPtr& data) {
    auto& skeleton = rig.Object->AddComponent<engine::SkeletonAnimation>();
    skeleton.SkeletonDataAsset = data;
    auto& provider = rig.Object->AddComponent<SpineAnimationDataProvider>();
    provider.RootSkeletonAnimation = &skeleton;
    provider.AnimationReferences = EveryAnimation(data);
    auto& skins = rig.Object->AddComponent<SkinAnimationProvider>();
    skins.RootSkeleton = &skeleton;
    rig.World = &skeleton;
    rig.Data = &provider;
    rig.Skins = &skins;
}

void AddUiParts(SkeletonRig& rig, const engine::SkeletonDataPtr& data) {
    rig.Object->AddComponent<engine::RectTransform>();
    auto& skeleton = rig.Object->AddComponent<engine::SkeletonGraphic>();
    skeleton.SkeletonDataAsset = data;
    auto& provider = rig.Object->AddComponent<SpineGraphicDataProvider>();
    provider.RootSkeletonGraphic = &skeleton;
    provider.AnimationReferences = EveryAnimation(data);
    auto& skins = rig.Object->AddComponent<SkinGraphicProvider>();
    skins.RootSkeleton = &skeleton;
    rig.Graphic = &skeleton;
    rig.Data = &provider;
    rig.Skins = &skins;
}

}  // namespace

SkeletonRig BuildSkeletonRig(engine::Engine& engine, const std::string& name, engine::Transform* parent,
                             const std::string& skeleton, SkeletonSpace space) {
    engine::SkeletonDataPtr data = engine::SkeletonLibrary::Of(engine).Load(skeleton);
    SkeletonRig rig;
    rig.Object = &engine.CreateGameObject(name, parent);
    if (space == SkeletonSpace::Ui) {
        AddUiParts(rig, data);
    } else {
        AddWorldParts(rig, data);
    }
    rig.Launcher = &rig.Object->AddComponent<LauncherSkeletonAnimation>();
    rig.Launcher->Provider = rig.Data;
    rig.Launcher->SkinProvider = rig.Skins;
    return rig;
}

}  // namespace game
