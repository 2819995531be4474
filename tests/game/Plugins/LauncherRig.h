#pragma once

#include <string>
#include <vector>

#include "engine/Core/GameObject.h"
#include "engine/Skeleton/AnimationState.h"
#include "engine/Skeleton/SkeletonAnimation.h"
#include "engine/Skeleton/SkeletonGraphic.h"
#include "engine/Skeleton/SkeletonLibrary.h"
#include "game/Plugins/SpineAnimationPlugin/Scripts/Core/Launcher/LauncherSkeletonAnimation.h"
#include "game/Plugins/SpineAnimationPlugin/Scripts/Core/Launcher/SkeletonRig.h"
#include "game/Plugins/SpineAnimationPlugin/Scripts/Core/Provider/Data/SpineAnimationDataProvider.h"
#include "game/Plugins/SpineAnimationPlugin/Scripts/Core/Provider/Data/SpineGraphicDataProvider.h"
#include "game/Plugins/SpineAnimationPlugin/Scripts/Core/Provider/Skin/SkinAnimationProvider.h"
#include "game/Plugins/SpineAnimationPlugin/Scripts/Core/Provider/Skin/SkinGraphicProvider.h"
#include "support/HeadlessEngine.h"

// One animated object as the scenes build it (BuildSkeletonRig in the world), with its parts typed.
struct WorldRig {
    engine::SkeletonAnimation* skeleton;
    game::SpineAnimationDataProvider* data;
    game::SkinAnimationProvider* skins;
    game::LauncherSkeletonAnimation* launcher;
    game::SkeletonRig built;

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

    WorldRig World(const std::string& skeletonName, const std::string& objectName = "Rig") {
        game::SkeletonRig rig = game::BuildSkeletonRig(Engine(), objectName, nullptr, skeletonName);
        return {rig.World, static_cast<game::SpineAnimationDataProvider*>(rig.Data),
                static_cast<game::SkinAnimationProvider*>(rig.Skins), rig.Launcher, rig};
    }

    // An event table of type T on the rig's object, set as its launcher's table and playing on that launcher.
    template <class T>
    T& WithTable(const WorldRig& rig) {
        return rig.built.AddEventTable<T>();
    }

    // Enough frames for an animation of `seconds` started now to reach its end.
    void StepPast(float seconds) { Step(static_cast<int>(seconds / 0.02f + 0.5f) + 1); }
};
