#pragma once

#include <string>
#include <vector>

#include "engine/Core/GameObject.h"
#include "engine/Skeleton/AnimationState.h"
#include "engine/Skeleton/SkeletonAnimation.h"
#include "engine/Skeleton/SkeletonGraphic.h"
#include "engine/Skeleton/SkeletonLibrary.h"
#include "game/Plugins/SpineAnimationPlugin/Scripts/Core/Launcher/LauncherSkeletonAnimation.h"
#include "game/Plugins/SpineAnimationPlugin/Scripts/Core/Provider/Data/SpineAnimationDataProvider.h"
#include "game/Plugins/SpineAnimationPlugin/Scripts/Core/Provider/Data/SpineGraphicDataProvider.h"
#include "game/Plugins/SpineAnimationPlugin/Scripts/Core/Provider/Skin/SkinAnimationProvider.h"
#include "game/Plugins/SpineAnimationPlugin/Scripts/Core/Provider/Skin/SkinGraphicProvider.h"
#include "support/HeadlessEngine.h"

// One animated object as the scenes build it: a world skeleton of the named data, a data provider whose table
// lists every animation of the data under its own name, a skin provider and a launcher.
struct WorldRig {
    engine::SkeletonAnimation* skeleton;
    game::SpineAnimationDataProvider* data;
    game::SkinAnimationProvider* skins;
    game::LauncherSkeletonAnimation* launcher;

    engine::TrackEntry Current() const { return skeleton->AnimationState().GetCurrent(0); }
    std::string Playing() const {
        engine::TrackEntry e = Current();
        return e ? e.Animation().Name() : "-";
    }
    // The sprite the slot shows now, "-" for none.
    std::string Shows(const char* slot) const {
        engine::Slot* s = skeleton->Skeleton().FindSlot(slot);
        return s && s->attachment ? s->attachment->sprite : "-";
    }
};

// A headless engine whose skeletons load from the game's assets, with frames of 0.02 s.
class LauncherFixture : public testing_support::HeadlessEngine {
protected:
    LauncherFixture() { engine::SkeletonLibrary::Of(Engine()).SetAssetRoot(GARAGE_SOURCE_ASSETS); }

    engine::SkeletonDataPtr Data(const std::string& name) { return engine::SkeletonLibrary::Of(Engine()).Load(name); }

    static std::vector<game::AnimationReference> EveryAnimation(const engine::SkeletonDataPtr& data) {
        std::vector<game::AnimationReference> rows;
        for (const engine::Animation& a : data->Animations()) rows.push_back({a.Name(), {data, a.Name()}});
        return rows;
    }

    WorldRig World(const std::string& skeletonName, const std::string& objectName = "Rig") {
        engine::GameObject& object = Create(objectName);
        WorldRig rig{};
        rig.skeleton = &object.AddComponent<engine::SkeletonAnimation>();
        rig.skeleton->SkeletonDataAsset = Data(skeletonName);
        rig.data = &object.AddComponent<game::SpineAnimationDataProvider>();
        rig.data->RootSkeletonAnimation = rig.skeleton;
        rig.data->AnimationReferences = EveryAnimation(rig.skeleton->SkeletonDataAsset);
        rig.skins = &object.AddComponent<game::SkinAnimationProvider>();
        rig.skins->RootSkeleton = rig.skeleton;
        rig.launcher = &object.AddComponent<game::LauncherSkeletonAnimation>();
        rig.launcher->Provider = rig.data;
        rig.launcher->SkinProvider = rig.skins;
        return rig;
    }

    // An event table of type T on the rig's object, set as its launcher's table and playing on that launcher.
    template <class T>
    T& WithTable(const WorldRig& rig) {
        T& table = rig.launcher->GetGameObject().AddComponent<T>();
        table.Launcher = rig.launcher;
        rig.launcher->EventProvider = &table;
        return table;
    }

    // Enough frames for an animation of `seconds` started now to reach its end.
    void StepPast(float seconds) { Step(static_cast<int>(seconds / 0.02f + 0.5f) + 1); }
};
