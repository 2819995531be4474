#pragma once

#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/Core/Vec.h"
#include "game/Plugins/SpineAnimationPlugin/Scripts/Core/Launcher/SkeletonRig.h"
#include "game/SystemCore/Scripts/Core/Module/SubModuleProvider.h"
#include "game/stations/mechanical/MechanicalBuilding.h"
#include "game/stations/mechanical/kit/ChestLid.h"
#include "game/stations/mechanical/kit/ChestSlide.h"

namespace engine {
class Engine;
}

namespace game {

// Where a scrap chest works, in world positions.
struct ScrapChestLayout {
    engine::Vec3 Work;
    engine::Vec3 Away;
    // The trigger the dragged parts enter, and the drop point inside the chest (local).
    engine::Vec2 TriggerSize{2.4f, 1.8f};
    engine::Vec3 Drop{0, 0.1f, 0};
    float Scale = 1;
    bool SlideUsed = true;
    bool LidUsed = true;
};

// A scrap chest's objects under `parent`: "ScrapChest" (hidden, away) with its trigger collider and its "Chest"
// skeleton (animations "Open" and "Close"), the drop point "ScrapChest/Drop", and the points "ChestWork" and
// "ChestAway". The references live as long as the objects.
struct ScrapChestObjects {
    engine::GameObject& Chest;
    SkeletonRig Rig;
    engine::Transform& Drop;
    engine::Transform& Work;
    engine::Transform& Away;
};
ScrapChestObjects BuildScrapChestObjects(engine::Engine& engine, engine::Transform& parent,
                                         const ScrapChestLayout& layout);
// Points a lid (on the chest object) and a slide at the chest's objects; the chest rests at the lid's low order.
void WireScrapChest(ChestLid& lid, ChestSlide& slide, const ScrapChestObjects& objects);

// A scrap chest with its slide and lid, both listed in `provider`: Slide and Lid are the wheel's
// (SubRemoveChestMoveComponent, SubRemoveChestOpenComponent) or the gears' (SubChestMoveComponent,
// SubChestOpenComponent).
template <class Slide, class Lid>
struct ScrapChest {
    Slide& Move;
    Lid& Open;
    ScrapChestObjects Objects;
};

template <class Slide, class Lid>
ScrapChest<Slide, Lid> BuildScrapChest(engine::Engine& engine, engine::GameObject& host, SubModuleProvider& provider,
                                       const ScrapChestLayout& layout = {}) {
    ScrapChestObjects objects = BuildScrapChestObjects(engine, host.GetTransform(), layout);
    auto& slide = MechanicalBuilding::Part<Slide>(host, provider, layout.SlideUsed);
    auto& lid = MechanicalBuilding::Part<Lid>(objects.Chest, provider, layout.LidUsed);
    WireScrapChest(lid, slide, objects);
    return {slide, lid, objects};
}

}  // namespace game
