#pragma once

#include <string>

#include "engine/Core/GameObject.h"
#include "engine/Skeleton/SkeletonAnimation.h"
#include "engine/Skeleton/SkeletonGraphic.h"
#include "game/Plugins/SpineAnimationPlugin/Scripts/Core/Launcher/LauncherSkeletonAnimation.h"
#include "game/Plugins/SpineAnimationPlugin/Scripts/Core/Launcher/SkeletonSpace.h"

namespace engine {
class Engine;
}

namespace game {

// One animated object as the scenes build it, every part on one object: the skeleton, a data provider whose table
// lists every animation of the skeleton data under its own name, a skin provider, and a launcher wired to both.
// The pointers stay valid while the object lives.
struct SkeletonRig {
    engine::GameObject* Object = nullptr;
    LauncherSkeletonAnimation* Launcher = nullptr;
    // A SpineAnimationDataProvider and a SkinAnimationProvider in the world, their Graphic forms in a canvas.
    AbstractSpineDataProvider* Data = nullptr;
    AbstractSkinProvider* Skins = nullptr;
    // The skeleton: World in the world, Graphic in a canvas; the other stays null.
    engine::SkeletonAnimation* World = nullptr;
    engine::SkeletonGraphic* Graphic = nullptr;

    // Adds the event table T (one of the per-skeleton tables) to the object, playing on this launcher and bound to
    // every animation the launcher starts from now on.
    template <class T>
    T& AddEventTable() const {
        T& table = Object->AddComponent<T>();
        table.Launcher = Launcher;
        Launcher->EventProvider = &table;
        return table;
    }
};

// Builds a rig on a new object `name` under `parent` (a root when null) from the skeleton data
// `<assets>/skeletons/<skeleton>.json`. A UI rig's object carries a RectTransform and belongs inside a canvas.
// Loading comes first: a skeleton that cannot be loaded throws engine::SkeletonError and builds nothing.
SkeletonRig BuildSkeletonRig(engine::Engine& engine, const std::string& name, engine::Transform* parent,
                             const std::string& skeleton, SkeletonSpace space = SkeletonSpace::World);

}  // namespace game
