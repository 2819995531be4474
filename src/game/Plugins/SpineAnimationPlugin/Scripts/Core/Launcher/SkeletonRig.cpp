/*
 * Assembles a playable skeleton object in code. The skeleton data is loaded first, then one object
 * receives the skeleton, its data and skin providers and finally a launcher joined to both. World
 * and canvas rigs share one template for the middle part and differ in the component types passed
 * to it.
 */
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

// Index and animation name are the same text, so callers can start an animation by the name it has
// in the skeleton data. Each row also carries the data pointer its reference belongs to.
std::vector<AnimationReference> EveryAnimation(const engine::SkeletonDataPtr& data) {
    std::vector<AnimationReference> rows;
    for (const engine::Animation& animation : data->Animations()) {
        rows.push_back({animation.Name(), {data, animation.Name()}});
    }
    return rows;
}

// The skeleton and its two providers, the data provider pointing at the skeleton through `root`.
template <class Skeleton, class DataProvider, class SkinProvider>
Skeleton& AddParts(SkeletonRig& rig, const engine::SkeletonDataPtr& data,
                   engine::WeakRef<Skeleton> DataProvider::*root) {
    // The skeleton comes first because both providers are pointed at it.
    auto& skeleton = rig.Object->AddComponent<Skeleton>();
    skeleton.SkeletonDataAsset = data;
    auto& provider = rig.Object->AddComponent<DataProvider>();
    // The two data providers name their skeleton field differently, so the caller passes a pointer
    // to the member; the skin providers both call theirs RootSkeleton and need no such help.
    provider.*root = &skeleton;
    provider.AnimationReferences = EveryAnimation(data);
    auto& skins = rig.Object->AddComponent<SkinProvider>();
    skins.RootSkeleton = &skeleton;
    // Stored as base pointers, so the launcher is wired the same way for either kind of rig.
    rig.Data = &provider;
    rig.Skins = &skins;
    return skeleton;
}

}  // namespace

SkeletonRig BuildSkeletonRig(engine::Engine& engine, const std::string& name, engine::Transform* parent,
                             const std::string& skeleton, SkeletonSpace space) {
    // Must stay ahead of CreateGameObject: a failed load then leaves no half-built object behind.
    engine::SkeletonDataPtr data = engine::SkeletonLibrary::Of(engine).Load(skeleton);
    SkeletonRig rig;
    rig.Object = &engine.CreateGameObject(name, parent);
    if (space == SkeletonSpace::Ui) {
        rig.Object->AddComponent<engine::RectTransform>();
        rig.Graphic = &AddParts<engine::SkeletonGraphic, SpineGraphicDataProvider, SkinGraphicProvider>(
            rig, data, &SpineGraphicDataProvider::RootSkeletonGraphic);
    } else {
        rig.World = &AddParts<engine::SkeletonAnimation, SpineAnimationDataProvider, SkinAnimationProvider>(
            rig, data, &SpineAnimationDataProvider::RootSkeletonAnimation);
    }
    // Added last, when rig.Data and rig.Skins are set. EventProvider is left unset, so a new rig
    // plays without reactions until AddEventTable is called.
    rig.Launcher = &rig.Object->AddComponent<LauncherSkeletonAnimation>();
    rig.Launcher->Provider = rig.Data;
    rig.Launcher->SkinProvider = rig.Skins;
    return rig;
}

}  // namespace game
